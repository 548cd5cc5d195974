/*
 * Shrinks Qt's page setup dialog: hides the "Page Layout" group and sets every layout's spacing to
 * 4.
 */
#include "platform/CompactPageSetup.h"

#include <QGroupBox>
#include <QLayout>
#include <QPageSetupDialog>

namespace CompactPageSetup {

void fit(QPageSetupDialog& dialog) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        // Mnemonic ampersands are stripped before the title is compared.
        if (group->title().remove(QLatin1Char('&')) == QLatin1String("Page Layout")) group->hide();
    }
    for (QLayout* layout : dialog.findChildren<QLayout*>()) layout->setSpacing(4);
    dialog.adjustSize();
}

}  // namespace CompactPageSetup
