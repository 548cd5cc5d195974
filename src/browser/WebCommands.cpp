/*
 * Runs the page commands of a window's menus. Each command goes through the component's status
 * query, is treated as not enabled when it needs a shown page and none is shown, and then either
 * shows the command's message or runs its dialog and component call. Save As and Print's PDF path
 * ask for a file name built from the page title. Page Setup and Print share one printer made on
 * first use, so Page Setup's choices carry into the next Print.
 */
#include "browser/WebCommands.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "services/DialogService.h"

WebCommands::WebCommands(QWidget* window, WebComponent& web, DialogService& dialogs,
                         std::function<bool()> pageShown)
    : m_window(window),
      m_web(web),
      m_dialogs(dialogs),
      m_pageShown(std::move(pageShown)),
      m_printerInstalled([] { return !QPrinterInfo::availablePrinterNames().isEmpty(); }) {}

WebCommands::~WebCommands() = default;

// Made at the first Page Setup or Print: a printer asks the print system for its default
// printer, which no window needs before then.
QPrinter& WebCommands::printer() {
    if (!m_printer) m_printer = std::make_shared<QPrinter>();
    return *m_printer;
}

QString WebCommands::disabledMessage(Command command) {
    switch (command) {
        case Command::SaveAs:
            return QStringLiteral("The SaveAs command is currently disabled.");
        case Command::PageSetup:
        case Command::Print:
            return QStringLiteral("The Print command is currently disabled.");
        case Command::Copy:
            return QStringLiteral("Select the text before utilizing this option.");
        case Command::SelectAll:
            return QStringLiteral(
                "Click on the screen to set the focus to the screen before utilizing this "
                "feature.");
        // Paste falls through to the empty message, so run() returns without a dialog when Paste
        // is refused.
        case Command::Paste:
            break;
    }
    return {};
}

void WebCommands::run(Command command) {
    // Focus moves to the web widget before the status query, so Select All is asked about the
    // focused page.
    if (command == Command::SelectAll) m_web.widget()->setFocus();
    WebComponent::CommandStatus status = m_web.QueryStatusWB(command);
    // A failed query ends the command with no message at all, unlike a refusal.
    if (status == WebComponent::CommandStatus::QueryFailed) return;
    const bool needsShownPage =
        command == Command::SaveAs || command == Command::PageSetup || command == Command::Print;
    // Pasting into a hidden, refused page would be typing blind into it.
    if ((needsShownPage || command == Command::Paste) && !m_pageShown()) {
        // This overrides the engine's Enabled, so a missing page gets the same message as an
        // engine refusal. Copy and Select All are never checked against the shown page.
        status = WebComponent::CommandStatus::NotEnabled;
    }
    if (status != WebComponent::CommandStatus::Enabled) {
        const QString message = disabledMessage(command);
        if (!message.isEmpty()) m_dialogs.message(m_window, message);
        return;
    }
    switch (command) {
        case Command::SaveAs:
            saveAs();
            return;
        case Command::PageSetup:
            m_dialogs.choosePageSetup(m_window, printer());
            return;
        case Command::Print:
            print();
            return;
        case Command::Copy:
        case Command::Paste:
        case Command::SelectAll:
            m_web.ExecWB(command);
            return;
    }
}

void WebCommands::saveAs() {
    const QString file = m_dialogs.saveFileName(m_window, QStringLiteral("Save As"), kSaveAsFilter,
                                                suggestedFileName("html"));
    if (!file.isEmpty()) m_web.ExecWB(Command::SaveAs, file);
}

void WebCommands::print() {
    if (m_printerInstalled()) {
        // printer() in the condition has already made m_printer, so Print receives the shared
        // printer that carries the dialog's choices.
        if (m_dialogs.choosePrinter(m_window, printer())) m_web.Print(m_printer);
        return;
    }
    const QString file = m_dialogs.saveFileName(m_window, QStringLiteral("Print"), kPdfFilter,
                                                suggestedFileName("pdf"));
    // Even without a printer, the page layout comes from the printer object, so Page Setup's paper
    // and margins shape the PDF.
    if (!file.isEmpty()) m_web.PrintToPdf(file, printer().pageLayout());
}

// The page's title, without the characters a file name cannot hold.
QString WebCommands::suggestedFileName(const QString& suffix) const {
    QString name = m_web.LocationName().simplified();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    // Example: the title "  My / Page " becomes "My _ Page.html". An empty title, or one starting
    // with a dot, gives "page.html" or "page.pdf".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name = QStringLiteral("page");
    return name + QLatin1Char('.') + suffix;
}
