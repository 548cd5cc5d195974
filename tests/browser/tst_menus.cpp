/*
 * Tests the browser window's menu bar against a scripted web component and recording services.
 * Each test opens a window and triggers actions by object name. It then compares what the fakes
 * recorded: forms opened, capacities written, messages, password prompts, launched programs,
 * component calls and dialog uses. init points PATH at a private temporary directory, so only
 * programs a test installs there can be found; cleanup restores PATH and empties that directory.
 * Several tests run once per profile kind, with rows made by addKinds or by their own data
 * functions.
 */
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "FakeWindowFixture.h"
#include "QuickPassword.h"
#include "browser/MenuCommands.h"
#include "state/SettingsKeys.h"

using namespace SettingsKeys;
using Status = WebComponent::CommandStatus;
using Command = WebComponent::Command;

// Registers ProfileKind with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(ProfileKind)

// The menu bar of a browser window and the commands it runs, against the scripted component
// and recording services.
class TestMenus : public QObject, private FakeWindowFixture {
    Q_OBJECT

    QTemporaryDir m_bin;
    // PATH as it was before init replaced it, kept so cleanup can put it back.
    QByteArray m_path;

    // Looks up the window's QAction child by object name, for example "OL" or "ViewLog", and
    // triggers it as the menu would.
    static void trigger(BrowserWindow* window, const char* item) {
        child<QAction>(window, item)->trigger();
    }
    // A program of this name on PATH, alone there.
    void installProgram(const QString& name) {
        // Writes a shebang-only script named after the program into the private PATH directory. It
        // need only exist and be executable; its output is never used.
        QFile program(m_bin.path() + QLatin1Char('/') + name);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // Sets read and execute permission for the owner, so the file counts as an executable
        // program on PATH.
        QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    // One row per profile kind, for tests whose only column is the kind.
    static void addKinds() {
        QTest::addColumn<ProfileKind>("kind");
        QTest::newRow("ZD2") << ProfileKind::ZD2;
        QTest::newRow("ZD") << ProfileKind::ZD;
        QTest::newRow("ZD3") << ProfileKind::ZD3;
    }

private slots:
    // Swaps PATH for the private directory after begin. Programs installed by installProgram are
    // then the only ones found.
    void init() {
        begin();
        m_path = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toUtf8());
    }
    // Restores PATH, then removes the directory and makes it again. removeRecursively deletes the
    // directory itself, and the next test's installProgram must still be able to write into it.
    void cleanup() {
        qputenv("PATH", m_path);
        QDir(m_bin.path()).removeRecursively();
        QDir().mkpath(m_bin.path());
        end();
    }

    void menuTree_data() { addKinds(); }

    // Menus ("M"), their items ("I") and commands on the bar itself ("B"), in bar order.
    void menuTree() {
        // The same expected tree must hold for all three kinds. Each row is the level, then the
        // object name, then the action text with its "&" mnemonic, then " checked" when checked.
        QFETCH(ProfileKind, kind);
        const QStringList expected = {
            "M File &File",
            "I NewBrowser &New Browser",
            "I OpenFile &Open File",
            "I SaveAs &Save As",
            "I PageSetup Pa&ge Setup",
            "I Print &Print",
            "I ShowAddress &Address Book",
            "I Tip &Tip of the Day",
            "M ED &Edit",
            "I CP &Copy",
            "I PM &Paste",
            "I SelectAll &Select All",
            "I ScreenCapture Scree&n Capture",
            "M Info &Info",
            "I About &About",
            "I CompanyProfile &Company Profile",
            "I ViewLog &View Log File",
            "M Email &Email",
            "I OL &Open Mail Client",
            "B Wizard W&izard",
            "M BookMarks &BookMarks",
            "I LoadBookMark &Open Book Mark",
            "I AddBookMark &Add Book Mark",
            "M Screen &ToolBars",
            "I Main &Main checked",
            "I Custom &Custom checked",
            "I StatusBar &StatusBar checked",
            "M window &Window",
            "I Cascade &Cascade",
            "I Tile &Tile Horizontally",
            "I TileV Tile &Vertically",
        };
        // A menu row names the menu object with the bar entry's text. An item or bar-command row
        // uses the action for both.
        const auto describe = [](const char* level, QObject* named, QAction* action) {
            QString row = QLatin1String(level) + QLatin1Char(' ') + named->objectName() +
                          QLatin1Char(' ') + action->text();
            if (action->isChecked()) row += QStringLiteral(" checked");
            return row;
        };
        BrowserWindow* window = open(kind);
        QStringList tree;
        // Walks the bar in order. An entry with a menu adds its items right after it; one without
        // a menu, such as Wizard, is a "B" row.
        for (QAction* entry : window->menuBarActions()) {
            if (QMenu* menu = entry->menu()) {
                tree << describe("M", menu, entry);
                for (QAction* item : menu->actions()) tree << describe("I", item, item);
            } else {
                tree << describe("B", entry, entry);
            }
        }
        QCOMPARE(tree, expected);
    }

    // Each kind writes its own capacity, recorded as text: 14, 19 or 24.
    void wizardWritesTheLayoutsCapacity_data() {
        QTest::addColumn<ProfileKind>("kind");
        QTest::addColumn<QString>("capacity");
        QTest::newRow("ZD2") << ProfileKind::ZD2 << "14";
        QTest::newRow("ZD") << ProfileKind::ZD << "19";
        QTest::newRow("ZD3") << ProfileKind::ZD3 << "24";
    }

    void wizardWritesTheLayoutsCapacity() {
        QFETCH(ProfileKind, kind);
        QFETCH(QString, capacity);
        BrowserWindow* window = open(kind);
        // Wizard opens Form1 and records that kind's capacity.
        trigger(window, "Wizard");
        QCOMPARE(m_env->forms.opened, QStringList{"Form1"});
        QCOMPARE(m_env->forms.capacities, QStringList{capacity});
    }

    // The wording depends on the kind: "email client" for two kinds, "mail client" for the third.
    void mailClientMissing_data() {
        QTest::addColumn<ProfileKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("ZD2") << ProfileKind::ZD2
                             << "The wizard needs a selection for the email client.";
        QTest::newRow("ZD") << ProfileKind::ZD
                            << "The wizard needs a selection for the mail client.";
        QTest::newRow("ZD3") << ProfileKind::ZD3
                             << "The wizard needs a selection for the email client.";
    }

    // The message, then the wizard, with no capacity to write.
    void mailClientMissing() {
        QFETCH(ProfileKind, kind);
        QFETCH(QString, message);
        BrowserWindow* window = open(kind);
        trigger(window, "OL");
        // With no mail client selected, Open Mail Client shows the message and opens Form1. Form1
        // records an empty capacity, and nothing is launched.
        QCOMPARE(m_env->dialogs.messages, QStringList{message});
        QCOMPARE(m_env->forms.opened, QStringList{"Form1"});
        QCOMPARE(m_env->forms.capacities, QStringList{QString()});
        QVERIFY(m_env->launcher.launched.isEmpty());
    }

    void mailClientLaunched() {
        // The selection is one string, a quoted path with a space followed by an argument. The
        // launcher must receive it unchanged.
        m_env->settings->write(kEMail, kSelection, QStringLiteral("\"/opt/mail app/run\" -c"));
        BrowserWindow* window = open();
        trigger(window, "OL");
        QCOMPARE(m_env->launcher.launched, QStringList{"\"/opt/mail app/run\" -c"});
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QVERIFY(m_env->forms.opened.isEmpty());
    }

    // Only in the largest layout does opening the Email menu run the mail client first.
    void emailTitle_data() {
        QTest::addColumn<ProfileKind>("kind");
        QTest::addColumn<int>("launches");
        QTest::newRow("ZD2") << ProfileKind::ZD2 << 0;
        QTest::newRow("ZD") << ProfileKind::ZD << 0;
        QTest::newRow("ZD3") << ProfileKind::ZD3 << 1;
    }

    void emailTitle() {
        QFETCH(ProfileKind, kind);
        QFETCH(int, launches);
        // A mail client is selected, so any launch on opening the menu can be counted.
        m_env->settings->write(kEMail, kSelection, QStringLiteral("mailer"));
        BrowserWindow* window = open(kind);
        auto* email = child<QMenu>(window, "Email");
        // Pops the menu up for real so its opening is handled, then waits until it shows.
        email->popup(QPoint(0, 0));
        QTRY_VERIFY(email->isVisible());
        QCOMPARE(m_env->launcher.launched.size(), launches);
        // Closes the menu so it does not stay open into the next test.
        email->close();
    }

    void formsOpen_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        // Maps each item's object name to the form it opens; none of these forms writes a
        // capacity.
        QTest::newRow("About") << "About"
                               << "frmAbout";
        QTest::newRow("Company Profile") << "CompanyProfile"
                                         << "company";
        QTest::newRow("View Log File") << "ViewLog"
                                       << "frmTip1";
        QTest::newRow("Tip of the Day") << "Tip"
                                        << "frmTip";
    }

    void formsOpen() {
        QFETCH(QString, item);
        QFETCH(QString, form);
        BrowserWindow* window = open();
        trigger(window, qPrintable(item));
        QCOMPARE(m_env->forms.opened, QStringList{form});
        QVERIFY(m_env->forms.capacities.isEmpty());
    }

    // The visit log holds every visitor's addresses: with a password set it asks first, as
    // the wizard does (three tries, a cancel ends at once).
    void viewLogAsksForThePassword_data() {
        QTest::addColumn<bool>("password");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("opened");
        // Without a stored password the log opens with no prompt.
        QTest::newRow("no password") << false << QStringList{} << 0 << true;
        QTest::newRow("right") << true << QStringList{"right"} << 1 << true;
        QTest::newRow("right at the third try")
            << true << QStringList{"a", "b", "right"} << 3 << true;
        // Three wrong answers end the attempts; the fourth answer, "right", is never asked for.
        QTest::newRow("wrong three times")
            << true << QStringList{"a", "b", "c", "right"} << 3 << false;
        // No answer is queued, so the single prompt gets none and the log stays closed.
        QTest::newRow("cancel") << true << QStringList{} << 1 << false;
    }

    void viewLogAsksForThePassword() {
        QFETCH(bool, password);
        QFETCH(QStringList, answers);
        QFETCH(int, prompts);
        QFETCH(bool, opened);
        // The password is stored before the window opens.
        if (password) QVERIFY(storeQuickPassword(*m_env->settings, QStringLiteral("right")));
        BrowserWindow* window = open();
        // Queues the answers the fake dialogs give to successive password prompts.
        for (const QString& answer : answers) m_env->dialogs.passwords << answer;
        trigger(window, "ViewLog");
        QCOMPARE(m_env->dialogs.passwordPrompts.size(), prompts);
        if (prompts > 0)
            QCOMPARE(m_env->dialogs.passwordPrompts.first(),
                     QStringLiteral("Enter the administrator password."));
        // Only a successful check, or having no password at all, opens frmTip1.
        QCOMPARE(m_env->forms.opened, opened ? QStringList{"frmTip1"} : QStringList{});
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // Hidden, the administrator's commands leave the menus; every other command stays.
    void adminCommandsHidden_data() {
        QTest::addColumn<QString>("hidden");
        QTest::newRow("hidden") << "1";
        QTest::newRow("shown") << "0";
    }

    void adminCommandsHidden() {
        QFETCH(QString, hidden);
        m_env->settings->write(kKiosk, kHideAdminCommands, hidden);
        BrowserWindow* window = open();
        // Only the exact value "1" hides; "0" and any other value leave the commands visible.
        const bool shown = hidden != QLatin1String("1");
        QStringList visible;
        // Collects the object names of visible bar entries and of visible items in every menu.
        // Menu entries such as Info and Email are checked under their own names.
        for (QAction* action : window->menuBarActions()) {
            if (action->isVisible()) visible << action->objectName();
            if (QMenu* menu = action->menu()) {
                for (QAction* item : menu->actions())
                    if (item->isVisible()) visible << item->objectName();
            }
        }
        QCOMPARE(visible.contains(QStringLiteral("Wizard")), shown);
        QCOMPARE(visible.contains(QStringLiteral("ViewLog")), shown);
        for (const char* kept : {"About", "CompanyProfile", "OL", "Tip", "Info", "Email"})
            QVERIFY2(visible.contains(QLatin1String(kept)), kept);
        // Open Mail Client without a mail client still leads to the wizard, behind its password.
        trigger(window, "OL");
        // Even with admin commands hidden, Open Mail Client without a selection still opens Form1.
        QCOMPARE(m_env->forms.opened, QStringList{"Form1"});
    }

    void openFile() {
        BrowserWindow* window = open();
        // No file is queued, so the open dialog ends with no choice and nothing reaches the
        // component.
        trigger(window, "OpenFile");
        QCOMPARE(fake(window)->calls, QStringList{});
        // The filter is in pipe-separated form: description, then pattern, in pairs.
        QCOMPARE(m_env->dialogs.filters,
                 QStringList{"Html-Htm (*.html *.htm)|*.html;*.htm|Pictures(*.jpg *.gif)|*.jpg;"
                             "*.gif|Text & Doc Files(*.doc *.txt *.rtf)|*.doc;*.txt;*.rtf|All "
                             "Files(*.*)|*.*"});
        // The dialog is given an empty start directory.
        QCOMPARE(m_env->dialogs.directories, QStringList{QString()});
        // Activates the window so that focus can move to the web widget after navigating.
        window->activateWindow();
        m_env->dialogs.files << QStringLiteral("/home/pupil/My Page.html");
        trigger(window, "OpenFile");
        // The chosen path, with its space, goes to Navigate exactly as returned.
        QCOMPARE(fake(window)->calls, QStringList{"Navigate /home/pupil/My Page.html"});
        QTRY_VERIFY(window->webComponent()->widget()->hasFocus());
    }

    // What each web command does in each status: "call" is what reaches the component,
    // "message" what the user reads. A hidden (refused) page counts as not enabled for the
    // commands that act on the whole page.
    void webCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("pageShown");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("message");
        const QString print = QStringLiteral("The Print command is currently disabled.");
        // Statuses are stored as int, the column type used here.
        const int failed = int(Status::QueryFailed), off = int(Status::NotEnabled),
                  on = int(Status::Enabled);
        QTest::newRow("Save As") << "SaveAs" << on << true << "ExecWB SaveAs /dl/page.html"
                                 << "";
        // QueryFailed (no page) gives neither a call nor a message.
        QTest::newRow("Save As, no page") << "SaveAs" << failed << true << ""
                                          << "";
        QTest::newRow("Save As, off") << "SaveAs" << off << true << ""
                                      << "The SaveAs command is currently disabled.";
        QTest::newRow("Save As, hidden page") << "SaveAs" << on << false << ""
                                              << "The SaveAs command is currently disabled.";
        QTest::newRow("Page Setup") << "PageSetup" << on << true << ""
                                    << "";
        // Page Setup, when off, reuses the Print wording.
        QTest::newRow("Page Setup, off") << "PageSetup" << off << true << "" << print;
        QTest::newRow("Print") << "Print" << on << true << "Print"
                               << "";
        QTest::newRow("Print, no page") << "Print" << failed << true << ""
                                        << "";
        QTest::newRow("Print, hidden page") << "Print" << on << false << "" << print;
        QTest::newRow("Copy") << "CP" << on << true << "ExecWB Copy"
                              << "";
        QTest::newRow("Copy, no selection") << "CP" << off << true << ""
                                            << "Select the text before utilizing this option.";
        QTest::newRow("Select All") << "SelectAll" << on << true << "ExecWB SelectAll"
                                    << "";
        QTest::newRow("Select All, off")
            << "SelectAll" << off << true << ""
            << "Click on the screen to set the focus to the screen before utilizing this "
               "feature.";
        QTest::newRow("Paste") << "PM" << on << true << "ExecWB Paste"
                               << "";
        // Paste is never announced: when off or on a hidden page it does nothing and shows no
        // message.
        QTest::newRow("Paste, off") << "PM" << off << true << ""
                                    << "";
        QTest::newRow("Paste, hidden page") << "PM" << on << false << ""
                                            << "";
    }

    void webCommands() {
        QFETCH(QString, item);
        QFETCH(int, status);
        QFETCH(bool, pageShown);
        QFETCH(QString, call);
        QFETCH(QString, message);
        BrowserWindow* window = open();
        // Reports a printer as present, so Print takes the print-dialog path rather than writing a
        // PDF.
        window->menuCommands().webCommands().setPrinterInstalled([] { return true; });
        // Completes a navigation so a page exists. The row may then hide it, as a refusal does.
        fake(window)->completeNavigation(QStringLiteral("http://page.example/"));
        if (!pageShown) window->webComponent()->hide();
        // Drops the navigation's calls, so only the command's own call is compared.
        fake(window)->calls.clear();
        // Every command gets the row's status, so the outcome depends only on which item is
        // triggered.
        for (Command command : {Command::SaveAs, Command::PageSetup, Command::Print, Command::Copy,
                                Command::Paste, Command::SelectAll}) {
            fake(window)->statuses[command] = Status(status);
        }
        // Queues a save file and a yes to the print dialog, so enabled rows do not stop at a
        // dialog.
        m_env->dialogs.files << QStringLiteral("/dl/page.html");
        m_env->dialogs.printAnswers << true;
        trigger(window, qPrintable(item));
        QCOMPARE(fake(window)->calls, call.isEmpty() ? QStringList{} : QStringList{call});
        QCOMPARE(m_env->dialogs.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        // The page setup dialog opens only for Page Setup, with status Enabled and the page shown.
        const bool dialogExpected = status == int(Status::Enabled) && pageShown;
        QCOMPARE(m_env->dialogs.pageSetupDialogs, item == "PageSetup" && dialogExpected ? 1 : 0);
    }

    // Without a printer, Print writes a PDF file chosen in the save dialog.
    void printWithoutPrinterWritesPdf() {
        BrowserWindow* window = open();
        window->menuCommands().webCommands().setPrinterInstalled([] { return false; });
        fake(window)->completeNavigation(QStringLiteral("http://page.example/"));
        fake(window)->calls.clear();
        // No file is queued yet, so the save dialog ends with no choice and nothing is printed.
        trigger(window, "Print");
        QCOMPARE(fake(window)->calls, QStringList{});
        m_env->dialogs.files << QStringLiteral("/dl/page.pdf");
        trigger(window, "Print");
        QCOMPARE(fake(window)->calls, QStringList{"PrintToPdf /dl/page.pdf"});
        // The PDF filter is recorded once for each of the two save dialogs. No print dialog ever
        // opens.
        QCOMPARE(m_env->dialogs.filters,
                 (QStringList{"PDF Files (*.pdf)|*.pdf", "PDF Files (*.pdf)|*.pdf"}));
        QCOMPARE(m_env->dialogs.printDialogs, 0);
    }

    // With typing forbidden, Paste still goes only to the page, even from the address box,
    // so it cannot type an address.
    void pasteNeverReachesTheAddressBox() {
        // With this setting the address box is hidden, as asserted at the end.
        m_env->settings->write(kManualBrowsing, kAllowed, QStringLiteral("1"));
        BrowserWindow* window = open();
        fake(window)->completeNavigation(QStringLiteral("http://page.example/"));
        fake(window)->calls.clear();
        auto* address = child<QComboBox>(window, "cboAddress");
        const QString before = address->currentText();
        // Focus sits in the address box and the clipboard holds an address. Paste must still reach
        // only the page.
        QGuiApplication::clipboard()->setText(QStringLiteral("http://elsewhere.example/"));
        address->setFocus();
        trigger(window, "PM");
        QCOMPARE(fake(window)->calls, QStringList{"ExecWB Paste"});
        QCOMPARE(address->currentText(), before);
        QVERIFY(address->isHidden());
    }

    // Page Setup's choices hold for the window's next Print, to a printer or to a PDF file.
    void pageSetupKeptForPrint() {
        BrowserWindow* window = open();
        bool printer = true;
        // The lambda captures printer by reference, so the test can switch between printer and PDF
        // between prints.
        window->menuCommands().webCommands().setPrinterInstalled([&printer] { return printer; });
        fake(window)->completeNavigation(QStringLiteral("http://page.example/"));
        // The fake page setup dialog answers with landscape.
        m_env->dialogs.pageSetupLandscape = true;
        trigger(window, "PageSetup");
        trigger(window, "Print");
        QCOMPARE(m_env->dialogs.printOrientations, QList{QPageLayout::Landscape});
        printer = false;
        m_env->dialogs.files << QStringLiteral("/dl/page.pdf");
        trigger(window, "Print");
        // The PDF path uses the same page layout chosen in Page Setup.
        QCOMPARE(fake(window)->pdfLayout.orientation(), QPageLayout::Landscape);
        // Another window keeps its own choices.
        BrowserWindow* other = m_host->openBrowserWindow(ProfileKind::ZD);
        fake(other)->completeNavigation(QStringLiteral("http://page.example/"));
        other->menuCommands().webCommands().setPrinterInstalled([] { return true; });
        trigger(other, "Print");
        QCOMPARE(m_env->dialogs.printOrientations,
                 (QList{QPageLayout::Landscape, QPageLayout::Portrait}));
    }

    void addressBook_data() {
        QTest::addColumn<ProfileKind>("kind");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("launched");
        QTest::addColumn<bool>("message");
        // installed is a space-separated list of programs put on PATH. launched is the expected
        // name inside the private directory, or empty for no launch. message says whether the "not
        // available" text appears.
        QTest::newRow("ZD2 first of list") << ProfileKind::ZD2 << "gnome-contacts kaddressbook"
                                           << ""
                                           << "gnome-contacts" << false;
        // evolution is launched with an argument that opens its contacts part.
        QTest::newRow("ZD evolution") << ProfileKind::ZD << "evolution"
                                      << ""
                                      << "evolution --component=contacts" << false;
        // With nothing installed, only one kind shows the message; the other two stay silent.
        QTest::newRow("ZD2 none") << ProfileKind::ZD2 << ""
                                  << ""
                                  << "" << true;
        QTest::newRow("ZD none") << ProfileKind::ZD << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("ZD3 none") << ProfileKind::ZD3 << ""
                                  << ""
                                  << "" << false;
        // The family-only or restricted policy stops the launch even though kaddressbook is
        // installed.
        QTest::newRow("ZD2 family site") << ProfileKind::ZD2 << "kaddressbook"
                                         << "family"
                                         << "" << true;
        QTest::newRow("ZD3 restricted") << ProfileKind::ZD3 << "kaddressbook"
                                        << "restricted"
                                        << "" << false;
    }

    void addressBook() {
        QFETCH(ProfileKind, kind);
        QFETCH(QString, installed);
        QFETCH(QString, policy);
        QFETCH(QString, launched);
        QFETCH(bool, message);
        // SkipEmptyParts keeps an empty list from installing a program with an empty name.
        for (const QString& name : installed.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            installProgram(name);
        if (policy == "family") m_env->settings->write(kDisney, kOnly, QStringLiteral("1"));
        if (policy == "restricted")
            m_env->settings->write(kRestriction, kAllowed, QStringLiteral("Yes"));
        BrowserWindow* window = open(kind);
        trigger(window, "ShowAddress");
        // The launch names the program by its full path in the private directory.
        QCOMPARE(m_env->launcher.launched,
                 launched.isEmpty() ? QStringList{}
                                    : QStringList{m_bin.path() + QLatin1Char('/') + launched});
        const QString text = QStringLiteral(
            "This option is only available if the IE Address Book is on your system.  If the "
            "file is present but not appearing in this application, make sure the file wab.exe "
            "is in the Outlook Directory.  Future Zelvo Browser release will allow for Address "
            "Book assignments.");
        QCOMPARE(m_env->dialogs.messages, message ? QStringList{text} : QStringList{});
    }

    // The window hands each arrangement to the host, which records them in trigger order.
    void arrangementsGoToTheHost() {
        BrowserWindow* window = open();
        trigger(window, "Cascade");
        trigger(window, "Tile");
        trigger(window, "TileV");
        QCOMPARE(m_host->arrangements,
                 (QList<WindowArrangement>{WindowArrangement::Cascade,
                                           WindowArrangement::TileHorizontally,
                                           WindowArrangement::TileVertically}));
    }

    // Without a form opener the form commands do nothing, rather than crash.
    void noFormOpener() {
        // Builds a separate host whose context has no form opener, using the scripted component.
        BrowserContext context = m_env->context(FakeWebComponent::factory());
        context.forms = nullptr;
        TestHost host(context);
        BrowserWindow* window = host.openBrowserWindow(ProfileKind::ZD);
        // Triggers every form command; none may crash. The only result left is the mail-client
        // message, in the wording for this window's kind.
        for (const char* item : {"Wizard", "OL", "About", "CompanyProfile", "ViewLog", "Tip"})
            trigger(window, item);
        QCOMPARE(m_env->dialogs.messages,
                 QStringList{"The wizard needs a selection for the mail client."});
    }
};

// Provides main(), which builds the application and runs every private slot as a test.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
