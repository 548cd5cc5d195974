/*
 * Checks the wizard dialog as a whole on a WizardFixture. It covers each named control's fixed
 * class, text, tool tip and starting state from a data table, the tab order and screen fit, the
 * log-size warning at start-up, and the closing message. It also covers the wizard password with
 * WizardEntry::admit and the keys locked by the system settings file. Most slots seed settings
 * with write, lock keys through m_locks, open the dialog with startWizard and act on controls
 * found by object name. They then compare the recorded messages and password prompts and the
 * values read back. Password answers are queued on the fixture's dialogs before the click or call
 * that asks for them.
 */
#include <QLineEdit>

#include "FormTexts.h"
#include "ScreenFit.h"
#include "WizardFixture.h"
#include "WizardTests.h"
#include "platform/AdminPasswordPrompt.h"
#include "widgets/LockedControls.h"
#include "wizard/WizardEntry.h"
#include "wizard/WizardPassword.h"

// The wizard dialog as a whole: its fixed texts and tabs, its size, the start-up
// sequence, the closing message, the password and the entry, and keys locked across tabs.
class TestWizardDialog : public QObject, protected WizardFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }

    // Each row gives an object name, a class name, a text and an optional tool tip, with {} for an
    // empty value; a trailing false appears on controls, such as IconName, that the editors enable
    // only later.
    void fixedTexts_data() {
        FormTexts::addColumns();
        using FormTexts::row;
        row("Form1", "WizardDialog", "Zelvo Browser Wizard");
        row("SSTab1", "QTabWidget", {});
        row("HomePageFrame", "QGroupBox",
            "Default Startup Page - Double Click for find file - (Enter to Save)");
        row("Text2", "QLineEdit", "http://",
            "Default start page. Web Address or double click to search.");
        row("IconFrame", "QGroupBox", "Icon File Location  (Auto Save)");
        row("Image6", "QLabel", {}, "Icon image here when selected.");
        row("icontext", "QLineEdit", "No Icon selected.  Default Icon On Display",
            "This field will be populated with the icons path and file description after "
            "selecting an icon from the adjacent icon selection box.");
        row("SafeOptionsFrame", "QGroupBox", "Safe Options");
        row("ManualBrowsing", "QCheckBox", "Dis-Allow Manual Browsing",
            "Enable or disable manual browsing with the keyboard.");
        row("Password", "QCheckBox", "Password Protected", "Forces a password at Wizard start up.");
        row("Disney", "QCheckBox", "Keep'em at Disney!",
            "This option will allow browser to visit Disney sites even though domain "
            "restrictions may exist.");
        row("Command16", "QPushButton", "&HELP", "Password Entry");
        row("Command11", "QPushButton", "&Reminders",
            "Have a text or voice message played at a certain time.  Gotta love it!");
        row("Command15", "QPushButton", "&Edit Tips", "Edit the Tips file here");
        row("Command14", "QPushButton", "&Domains",
            "Click Here to add/edit domains allowed by this browser.");
        row("Command2", "QPushButton", "Clear &Log", "Clear the user log file.");
        row("Command4", "QPushButton", "&Read Log",
            "Text file with all sites visited from browser.");
        row("Command13", "QPushButton", "&Daily Tips", "Enter a new daily tip.");
        row("cmdAdminLog", "QPushButton", "Visit Lo&g...",
            "When each site was visited, what was refused, visits per day, and export.");
        row("Command10", "QPushButton", "&Set Limit",
            "Set the time limit browser is allowed to operate per 24 hours.");
        row("Command1", "QPushButton", "&Ignore Domian Restrictions",
            "Click this button to enable or disable the domain restriction option.");
        row("MatchHost", "QCheckBox", "Match whole site names (recommended)",
            "An allowed domain allows its site and the names under it, not every address that "
            "contains its text.");
        row("EMailFrame", "QGroupBox", "EMail Client");
        row("Command67", "QPushButton", "&Mail Client Selection");
        row("InternetFrame", "QGroupBox", "Internet Settings");
        row("but", "QPushButton", "Con&figure Settings", "Click here to view Internet settings.");
        row("Command12", "QPushButton", "&Close");
        row("Command9", "QPushButton", "C&lose");
        row("LinkList", "QListWidget", {},
            "Single click the item to view the associated Link Name and URL.  Dbl Click for "
            "edit mode.");
        row("LinkNameFrame", "QGroupBox", "Link Name/Description (All fields saved automatically)");
        row("LinkName", "QLineEdit", {}, "Enter a name for the hyperlink.");
        row("URLFrame", "QGroupBox", "World Wide Web URL - (http:// not required)");
        row("URL", "QLineEdit", {}, "Web Address here.");
        row("NewRec", "QPushButton", "&New Record");
        row("AddRec", "QPushButton", "&Add To List", {}, false);
        row("DeleteRec", "QPushButton", "&Delete From List");
        row("SaveEdit", "QPushButton", "&Save Edited Record", {}, false);
        row("CancelAddNew", "QPushButton", "&Cancel Add New", {}, false);
        row("BackToReg", "QPushButton", "&Stop Edit Mode", {}, false);
        row("VersionFrame", "QGroupBox", "Version # (Auto save)");
        row("MiscFrame", "QGroupBox", "Misc. Information (Auto save)");
        row("AboutPictureFrame", "QGroupBox", "About Picture (Dbl Click to Search)");
        row("Search", "QPushButton", "&Find Image");
        row("Command7", "QPushButton", "&Close");
        row("IconList", "QListWidget", {},
            "Single click the list box item do view the associated Link Name and URL.");
        row("IconSettingsFrame", "QGroupBox",
            "Icon Settings - Note: Tab or Enter to toggle between controls after entering valid "
            "data");
        row("IconNameLabel", "QLabel", "Button Name");
        row("IconName", "QLineEdit", {}, {}, false);
        row("IconPathLabel", "QLabel", "Icon or Bitmap Location");
        row("IconPath", "QLineEdit", {}, {}, false);
        row("SearchPath", "QPushButton", "Search", {}, false);
        row("IconCommandLineLabel", "QLabel",
            "Command Line - Ex: c:\\windows\\calc.exe or http://www.example.com");
        row("IconCommandLine", "QLineEdit", {}, {}, false);
        row("CommandLineSearch", "QPushButton", "Search", {}, false);
        row("IconListLabel", "QLabel", "Single Click on Item to View Properties and/or Delete");
        row("AddNewIcon", "QPushButton", "&Add New Button");
        row("CancelNewButton", "QPushButton", "&Cancel Add New", {}, false);
        row("AddToToolBar", "QPushButton", "Add To &ToolBar", {}, false);
        row("DeleteFromToolbar1", "QPushButton", "&Delete From Toolbar", {}, false);
        row("CloseMe", "QPushButton", "&Close");
        row("CompanyFrame", "QGroupBox", "Company Info (Saved Automatically)");
        row("c1", "QLineEdit", {}, "General Info");
        row("c9", "QLineEdit", {}, "General Info");
        row("Command17", "QPushButton", "&Close");
        row("ReinitFrame", "QGroupBox", "Re-Initialize Registry Settings");
        row("ReinitLabel", "QLabel",
            "If you are experiencing errors from missing files that may have been relocated or "
            "deleted, click the initialize button.  This will erase all registry files and "
            "thereby remove all button pics and personal information settings.  These features "
            "will have to be re-configured.  It may take a while but in most cases, this fix "
            "will take care of all error messages.  If you have an error message that will not "
            "behave, PLEASE LET US KNOW!   We want you to enjoy Zelvo Browser.  Feedback on bugs "
            "(should they arise) enables The Zelvo Browser Team the ability to zoom in on a "
            "patch file.");
        row("Command20", "QPushButton", "&Re-Initialize Settings",
            "Link Lists from the Main Menu as well as Domain and Log Information will not be "
            "deleted.  Most seetings being erased are quick to set up again.  :>");
        row("KioskFrame", "QGroupBox", "Kiosk");
        row("KioskExitLocked", "QCheckBox", "Ask for the password to close");
        row("KioskFullScreen", "QCheckBox", "Full screen");
        row("KioskHideAdmin", "QCheckBox", "Hide Wizard and View Log File");
        row("CloseIt", "QPushButton", "&Close");
    }

    // The dialog is built directly from the services, so only its construction is checked and no
    // start-up messages occur.
    void fixedTexts() {
        WizardDialog wizard(services());
        FormTexts::check(&wizard);
    }

    void tabsInOrder() {
        WizardDialog wizard(services());
        const auto* tabs = child<QTabWidget>(wizard, "SSTab1");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Home Page", "Links", "About Box", "ToolBar",
                                        "Company Profile", "Settings"}));
    }

    void fitsTheSmallestScreen() {
        WizardDialog wizard(services());
        // With its title bar on the screen as well.
        QVERIFY2(ScreenFit::fits(wizard.sizeHint()),
                 qPrintable(ScreenFit::describe(wizard.objectName(), wizard.sizeHint())));
    }

    // 1000 rows give no warning and 1001 do, so the warning starts strictly above a thousand.
    void logWarningAboveAThousand_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("1000") << 1000 << QStringList();
        QTest::newRow("1001") << 1001
                              << QStringList{
                                     "The Log File has over 1001 records.  It is a good "
                                     "idea (but not necessary) to empty the log file "
                                     "when it gets this large."};
    }

    void logWarningAboveAThousand() {
        QFETCH(int, rows);
        QFETCH(QStringList, messages);
        // The visits must be in the database before start-up, because the warning is shown while
        // the wizard starts.
        fillVisits(rows);
        const auto wizard = startWizard();
        QCOMPARE(m_env->dialogs.messages, messages);
    }

    void missingDatabaseCountsAsEmptyLog() {
        // With the database removed, exactly one message may appear, and it must not be a log
        // warning.
        QVERIFY(QFile::remove(database()));
        const auto wizard = startWizard();
        // Only the quick-link list reports the missing file; no log warning.
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QVERIFY(!m_env->dialogs.messages.first().contains(QStringLiteral("Log File")));
    }

    // Lists every Close button by object name, plus an empty name that stands for the window's own
    // close; that row gets a readable name because the empty string cannot name it.
    void closingMessageOnEveryClose_data() {
        QTest::addColumn<QString>("button");
        for (const char* name :
             {"Command12", "Command9", "Command7", "CloseMe", "Command17", "CloseIt", ""})
            QTest::newRow(*name ? name : "window close") << QString::fromLatin1(name);
    }

    void closingMessageOnEveryClose() {
        QFETCH(QString, button);
        const auto wizard = startWizard();
        // The dialog is shown first, so that being invisible afterwards shows that each close
        // really closed it.
        wizard->show();
        if (button.isEmpty())
            wizard->close();
        else
            child<QPushButton>(*wizard, qPrintable(button))->click();
        QCOMPARE(m_env->dialogs.messages,
                 QStringList{"The Zelvo Browser must be restarted to reflect changes made in the "
                             "Customization Wizard."});
        QVERIFY(!wizard->isVisible());
    }

    // The password.

    void settingAPasswordStoresOnlyAHash() {
        const auto wizard = startWizard();
        // Two matching answers for the new and repeat prompts set the password. Only a
        // pbkdf2-sha256 hash with the configured iteration count is stored, and neither the plain
        // text nor its Base64 form appears in the ini file.
        m_env->dialogs.passwords << QStringLiteral("Kiosk-42") << QStringLiteral("Kiosk-42");
        child<QCheckBox>(*wizard, "Password")->click();
        QVERIFY(child<QCheckBox>(*wizard, "Password")->isChecked());
        QCOMPARE(m_env->dialogs.passwordPrompts,
                 (QStringList{WizardPassword::newPrompt(), WizardPassword::repeatPrompt()}));
        const QString stored = read(K::kPassword, K::kHash);
        QVERIFY(
            stored.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(AdminPassword::kIterations)));
        QFile file(m_env->iniFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains("Kiosk-42"));
        QVERIFY(!text.contains(QByteArray("Kiosk-42").toBase64()));

        // The next opening asks for it before anything else.
        m_env->dialogs.passwordPrompts.clear();
        // The first answer differs only in case, so admit shows the retry prompt and accepts the
        // second answer; the count 19 passed to admit is stored once admission succeeds.
        m_env->dialogs.passwords << QStringLiteral("kiosk-42") << QStringLiteral("Kiosk-42");
        QVERIFY(WizardEntry::admit(services(), nullptr, QStringLiteral("19")));
        QCOMPARE(m_env->dialogs.passwordPrompts, (QStringList{AdminPasswordPrompt::askPrompt(),
                                                              AdminPasswordPrompt::retryPrompt()}));
        QCOMPARE(read(K::kButtonCount, K::kAmount), QStringLiteral("19"));
    }

    // Mismatched answers and an empty first answer each give their message. An empty queue cancels
    // the prompt without a message. In all three rows the box stays unchecked and no hash is
    // stored.
    void unsetPasswords_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        QTest::newRow("different")
            << QStringList{"one", "two"} << WizardPassword::mismatchMessage();
        QTest::newRow("empty") << QStringList{""} << WizardPassword::emptyMessage();
        QTest::newRow("cancelled") << QStringList{} << QString();
    }

    void unsetPasswords() {
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        const auto wizard = startWizard();
        for (const QString& answer : answers) m_env->dialogs.passwords << answer;
        child<QCheckBox>(*wizard, "Password")->click();
        QCOMPARE(m_env->dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!child<QCheckBox>(*wizard, "Password")->isChecked());
        QCOMPARE(read(K::kPassword, K::kHash), QString());
    }

    // Three wrong answers end admission after three prompts, so the queued correct fourth answer
    // is never asked for; an empty queue cancels at the first prompt.
    void wrongAnswersKeepTheWizardClosed_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("prompts");
        QTest::newRow("three wrong") << QStringList{"a", "b", "c", "right"} << 3;
        QTest::newRow("cancel") << QStringList{} << 1;
    }

    void wrongAnswersKeepTheWizardClosed() {
        QFETCH(QStringList, answers);
        QFETCH(int, prompts);
        storeQuickPassword(QStringLiteral("right"));
        write(K::kButtonCount, K::kAmount, QStringLiteral("14"));
        for (const QString& answer : answers) m_env->dialogs.passwords << answer;
        // Refused admission leaves the count at 14 instead of storing the 24 passed to admit.
        QVERIFY(!WizardEntry::admit(services(), nullptr, QStringLiteral("24")));
        QCOMPARE(m_env->dialogs.passwordPrompts.size(), prompts);
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(read(K::kButtonCount, K::kAmount), QStringLiteral("14"));
    }

    void noPasswordNoQuestion() {
        // With no hash stored, admit asks nothing, and the second call stores 24.
        QVERIFY(WizardEntry::admit(services(), nullptr, QString()));
        QVERIFY(WizardEntry::admit(services(), nullptr, QStringLiteral("24")));
        QVERIFY(m_env->dialogs.passwordPrompts.isEmpty());
        QCOMPARE(read(K::kButtonCount, K::kAmount), QStringLiteral("24"));
    }

    void clearingTheBox() {
        storeQuickPassword(QStringLiteral("right"));
        const auto wizard = startWizard();
        auto* box = child<QCheckBox>(*wizard, "Password");
        // A stored hash shows the box checked at start-up without asking for the password.
        QVERIFY(box->isChecked());
        QVERIFY(m_env->dialogs.passwordPrompts.isEmpty());

        // Three wrong answers to the uncheck leave the box checked and the hash in place; the
        // correct answer on the next click clears both.
        m_env->dialogs.passwords << "x"
                                 << "y"
                                 << "z";
        box->click();
        QVERIFY(box->isChecked());
        QVERIFY(!read(K::kPassword, K::kHash).isEmpty());

        m_env->dialogs.passwords << QStringLiteral("right");
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(read(K::kPassword, K::kHash), QString());
    }

    void reinitialiseKeepsThePassword() {
        storeQuickPassword(QStringLiteral("right"));
        const QString stored = read(K::kPassword, K::kHash);
        // K::reinitialise resets many keys, but the password hash must come through unchanged.
        K::reinitialise(*m_env->settings, QStringLiteral("http://problem.example/"));
        QCOMPARE(read(K::kPassword, K::kHash), stored);
    }

    // Keys the system settings file locks.

    void lockedKeysShowDisabledAndAreNeverWritten() {
        write(K::kManualBrowsing, K::kAllowed, QStringLiteral("1"));
        write(K::kDisney, K::kOnly, QStringLiteral("1"));
        write(K::kHome, K::kFirstKey, QStringLiteral("http://fixed.example/"));
        // The ButtonCount lock stops admit from storing 24, and the home and Restriction locks
        // keep the stored start page and disable the controls for them.
        m_locks->lock(QStringLiteral("ManualBrowsing"), QStringLiteral("Allowed"));
        m_locks->lock(QStringLiteral("home"), QStringLiteral("1"));
        m_locks->lock(QStringLiteral("Restriction"), QStringLiteral("Allowed"));
        m_locks->lock(QStringLiteral("ButtonCount"), QStringLiteral("Amount"));
        QVERIFY(WizardEntry::admit(services(), nullptr, QStringLiteral("24")));
        QCOMPARE(read(K::kButtonCount, K::kAmount), QString());

        const auto wizard = startWizard();
        // Disney is not locked and runs its action, but the locked start page stays.
        QCOMPARE(m_env->dialogs.messages, (QStringList{kDisneyActive, kDisneyLong}));
        QCOMPARE(read(K::kHome, K::kFirstKey), QStringLiteral("http://fixed.example/"));
        // Each control for a locked key is disabled and carries the shared locked tool tip, while
        // ManualBrowsing still shows its stored checked value.
        for (const char* name : {"ManualBrowsing", "Text2", "Command1"}) {
            auto* control = child<QWidget>(*wizard, name);
            QVERIFY2(!control->isEnabled(), name);
            QCOMPARE(control->toolTip(), LockedControls::toolTip());
        }
        QVERIFY(child<QCheckBox>(*wizard, "ManualBrowsing")->isChecked());
        // The unlocked check boxes stay enabled, so the locks apply only to their own keys.
        QVERIFY(child<QWidget>(*wizard, "Disney")->isEnabled());
        QVERIFY(child<QWidget>(*wizard, "Password")->isEnabled());
    }

    // Six locks disable these eight controls, while c2, whose key is not locked, stays enabled.
    void lockedAppearanceFieldsAreDisabledAndNeverWritten() {
        write(K::kCompanyInfo, "3", QStringLiteral("555-0100"));
        m_locks->lock(QStringLiteral("Icontext"), QStringLiteral("1"));
        m_locks->lock(QStringLiteral("AboutImage"), QStringLiteral("1"));
        m_locks->lock(QStringLiteral("Version"), QStringLiteral("1"));
        m_locks->lock(QStringLiteral("Disclaimer"), QStringLiteral("1"));
        m_locks->lock(QStringLiteral("CompanyInfo"), QStringLiteral("3"));
        m_locks->lock(QStringLiteral("EMail"), QStringLiteral("Selection"));
        const auto wizard = startWizard();
        for (const char* name : {"Image6", "icontext", "AboutPicture", "Search", "Text4", "Text3",
                                 "c3", "Command67"}) {
            auto* control = child<QWidget>(*wizard, name);
            QVERIFY2(!control->isEnabled(), name);
            QCOMPARE(control->toolTip(), LockedControls::toolTip());
        }
        QVERIFY(child<QWidget>(*wizard, "c2")->isEnabled());
        // Clicking and tabbing out of the locked controls does nothing: no file dialog opens, no
        // message appears, and the changed c3 text is not saved.
        click(child<QWidget>(*wizard, "Image6"));
        click(child<QWidget>(*wizard, "AboutPicture"));
        loseFocus(child<QWidget>(*wizard, "Text4"), Qt::TabFocusReason);
        child<QLineEdit>(*wizard, "c3")->setText(QStringLiteral("changed"));
        loseFocus(child<QWidget>(*wizard, "c3"), Qt::TabFocusReason);
        QVERIFY(m_env->dialogs.filters.isEmpty());
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(read(K::kCompanyInfo, "3"), QStringLiteral("555-0100"));
    }
};

// Runs the class with QTest::qExec for the combined wizard program.
int runWizardDialogTests(int argc, char** argv) {
    TestWizardDialog tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_wizarddialog.moc"
