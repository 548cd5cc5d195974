/*
 * Adjusts Qt's print and page setup dialogs before they are shown.
 */
#include "platform/PrintDialogs.h"

#include <QGroupBox>
#include <QLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace PrintDialogs {

void prepare(QPrintDialog& dialog) {
    // Turning off PrintToFile removes the dialog's print-to-file choice.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
}

void fit(QPageSetupDialog& dialog) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        // Mnemonic ampersands are stripped before the title is compared.
        if (group->title().remove(QLatin1Char('&')) == QLatin1String("Page Layout")) group->hide();
    }
    for (QLayout* layout : dialog.findChildren<QLayout*>()) layout->setSpacing(4);
    dialog.adjustSize();
}

}  // namespace PrintDialogs
