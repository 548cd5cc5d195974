/*
 * Implements the dialog service with modal Qt Widgets dialogs. Message and input boxes take the
 * program's name as title when none is given. File dialogs get their filter converted from the
 * program's "description|pattern" form. Open and save dialogs return the first selected path, or
 * empty on cancel.
 */
#include "platform/QtDialogService.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QStandardPaths>

#include "platform/DialogFilters.h"
#include "platform/FileDialogs.h"
#include "platform/PrintDialogs.h"
#include "state/ProductName.h"

namespace {

// Runs the dialog modally; a cancel, or an accept with no selection, gives an empty string.
QString firstChosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString QtDialogService::boxTitle(const QString& title) {
    return title.isEmpty() ? ProductName::title() : title;
}

void QtDialogService::message(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), text, QMessageBox::Ok, parent);
    box.exec();
}

DialogService::Answer QtDialogService::question(QWidget* parent, const QString& text,
                                                const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Any result other than Yes counts as No.
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<QString> QtDialogService::inputText(QWidget* parent, const QString& prompt,
                                                  const QString& title, const QString& initial) {
    bool accepted = false;
    const QString text = QInputDialog::getText(parent, boxTitle(title), prompt, QLineEdit::Normal,
                                               initial, &accepted);
    // nullopt tells a cancel apart from an accepted empty text.
    if (!accepted) return std::nullopt;
    return text;
}

std::optional<QString> QtDialogService::inputPassword(QWidget* parent, const QString& prompt,
                                                      const QString& title) {
    bool accepted = false;
    // Password echo mode masks the typing; the field always starts empty.
    const QString text = QInputDialog::getText(parent, boxTitle(title), prompt, QLineEdit::Password,
                                               QString(), &accepted);
    if (!accepted) return std::nullopt;
    return text;
}

QString QtDialogService::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& directory) {
    QFileDialog dialog(parent, title, directory, DialogFilters::toQtFilter(filter));
    FileDialogs::makeReadOnly(dialog);
    // ExistingFile lets only a file that exists be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return firstChosen(dialog);
}

QString QtDialogService::openFileInFolder(QWidget* parent, const QString& title,
                                          const QString& filter, const QString& folder) {
    // The folder goes to ConfinedFileDialog with the Open purpose; the filter is converted as for
    // openFileName.
    ConfinedFileDialog dialog(parent, ConfinedFileDialog::Purpose::Open, folder, title,
                              DialogFilters::toQtFilter(filter));
    return firstChosen(dialog);
}

bool QtDialogService::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // prepare takes the print-to-file option away, so only printers are offered.
    PrintDialogs::prepare(dialog);
    // Accepting writes the chosen printer and its settings into `printer`.
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogService::choosePageSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    // fit hides the page-layout group so the dialog fits a small screen.
    PrintDialogs::fit(dialog);
    return dialog.exec() == QDialog::Accepted;
}

QString QtDialogService::downloadFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // mkpath creates the folder and any missing parents, and succeeds when it already exists.
    QDir().mkpath(folder);
    return folder;
}

QString QtDialogService::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& suggestedName) {
    // Saving starts in downloadFolder(), created there if missing.
    ConfinedFileDialog dialog(parent, ConfinedFileDialog::Purpose::Save, downloadFolder(), title,
                              DialogFilters::toQtFilter(filter));
    // Only the name part of the suggestion is preselected: "/tmp/page.html" becomes "page.html" in
    // the download folder.
    if (!suggestedName.isEmpty()) dialog.selectFile(QFileInfo(suggestedName).fileName());
    return firstChosen(dialog);
}
