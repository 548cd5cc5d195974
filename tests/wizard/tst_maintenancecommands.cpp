/*
 * Exercises the wizard's maintenance commands against a throw-away DialogsFixture. Each slot
 * builds a fresh MaintenanceCommands from the fixture's services and calls one command. It then
 * checks what the recording dialogs showed, which URLs the opener received, and what ended up in
 * the database, tip file or settings store. init makes a new fixture for every slot and cleanup
 * destroys it, so no file, setting or recorded message carries over between slots. URLs are opened
 * through a lambda that only records them, so no real program starts.
 */
#include <QDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "DatabaseFixture.h"
#include "DialogsFixture.h"
#include "platform/FileChooser.h"
#include "state/AppPaths.h"
#include "state/FixedAddresses.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"
#include "state/TipFile.h"
#include "wizard/MaintenanceCommands.h"

using namespace SettingsKeys;

class MaintenanceCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogsFixture> m_fx;
    // Every URL the commands asked to open, in call order; init clears it so each slot sees only
    // its own calls.
    QList<QUrl> m_opened;

    // A new command object per call means anything that must persist between calls lives in the
    // fixture's files and settings. The opener appends to m_opened and returns true, reporting
    // every open as successful.
    MaintenanceCommands commands() {
        return MaintenanceCommands(m_fx->services(), nullptr, [this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }
    // Path of the links database in the fixture's application directory; the file need not exist,
    // which the missing-database slot relies on.
    QString database() const { return m_fx->appFile(QStringLiteral("Links.mdb")); }
    // Tip file path as AppPaths derives it for this application directory, so the test checks the
    // same place the commands write to.
    QString tipFile() const { return AppPaths::withPagesInside(m_fx->appDir.path()).tipFile(); }

private slots:
    void init() {
        // A fresh fixture per slot gives new directories, settings and empty recorded dialogs.
        m_fx = std::make_unique<DialogsFixture>();
        m_opened.clear();
    }
    // Destroys the fixture before the next init builds another.
    void cleanup() { m_fx.reset(); }

    // Runs with no visits and with 500, so clearing is checked both with nothing to remove and
    // with many rows.
    void clearLogRemovesEveryVisitAndKeepsTheLists_data() {
        QTest::addColumn<int>("visits");
        QTest::newRow("empty log") << 0;
        QTest::newRow("full log") << 500;
    }
    void clearLogRemovesEveryVisitAndKeepsTheLists() {
        QFETCH(int, visits);
        // createEmpty, addLink and addDomain return an error text that is empty on success, hence
        // isEmpty as the pass condition.
        QVERIFY(LinksDatabase::createEmpty(database()).isEmpty());
        const LinksDatabase db(database());
        QVERIFY(
            db.addLink(QStringLiteral("News"), QStringLiteral("https://news.example/")).isEmpty());
        QVERIFY(db.addDomain(QStringLiteral("example.org")).isEmpty());
        // Inserts one numbered address per visit into the Visited table; with 0 visits nothing is
        // inserted.
        QVERIFY(TestDatabase::insertEach(
            database(), QStringLiteral("INSERT INTO Visited (Visited) VALUES (?)"),
            TestDatabase::numbered("https://site%1.example/", visits)));

        // After the clear, the dump lists every remaining row: Visited is empty and only the one
        // link and the one domain are left, each with id 1.
        QVERIFY(commands().clearLog());
        QCOMPARE(m_fx->dialogs.messages, QStringList{"The Log File has been cleared."});
        QCOMPARE(TestDatabase::dump(database()),
                 (QStringList{"Links|1|News|https://news.example/", "Domains|1|example.org"}));
    }

    // This slot never creates the database, so clearLog fails, names the missing file in its
    // message, and must not create the file while failing.
    void clearLogOnAMissingDatabaseShowsTheFailure() {
        QVERIFY(!commands().clearLog());
        QCOMPARE(m_fx->dialogs.messages,
                 QStringList{QStringLiteral("Could not find file '%1'.").arg(database())});
        QVERIFY(!QFile::exists(database()));
    }

    // Each answer drives one addDailyTip call. A cancelled box still appends an empty quoted line,
    // so two calls give two CRLF-terminated lines.
    void dailyTipAppendsTheQuotedLine_data() {
        QTest::addColumn<QStringList>("answers");  // "<cancel>" cancels the box
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Hello") << QStringList{"Hello"} << QByteArray("\"Hello\"\r\n");
        QTest::newRow("cancelled") << QStringList{"<cancel>"} << QByteArray("\"\"\r\n");
        QTest::newRow("Hello, then cancelled")
            << QStringList{"Hello", "<cancel>"} << QByteArray("\"Hello\"\r\n\"\"\r\n");
    }
    void dailyTipAppendsTheQuotedLine() {
        QFETCH(QStringList, answers);
        QFETCH(QByteArray, bytes);
        for (const QString& answer : answers) {
            // A cancel is simulated by queuing no answer, so the input box for that call finds the
            // queue empty.
            if (answer != "<cancel>") m_fx->dialogs.inputs.enqueue(answer);
            commands().addDailyTip();
        }
        // Trace for "Hello, then cancelled": the first call writes "Hello" in quotes plus CRLF,
        // the second writes two quotes plus CRLF, giving the two-line byte string.
        QCOMPARE(TestDatabase::readBytes(tipFile()), bytes);
        // Only the first prompt is checked, because every call asks with the same text; no message
        // box may appear in any row.
        QCOMPARE(m_fx->dialogs.prompts.first(),
                 QStringLiteral("Please enter a new tip of the day."));
        QCOMPARE(m_fx->dialogs.messages, QStringList());
    }

    // On the first call no tip file exists, so editTips creates an empty one before passing its
    // URL to the opener. The second call leaves the existing content as it is and opens the file
    // again, so m_opened grows to two.
    void editTipsOpensTheTipFile() {
        commands().editTips();
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(tipFile())});
        QCOMPARE(TestDatabase::readBytes(tipFile()), QByteArray());
        QVERIFY(QFile::exists(tipFile()));

        QVERIFY(TestDatabase::writeBytes(tipFile(), "kept\r\n"));
        commands().editTips();
        QCOMPARE(TestDatabase::readBytes(tipFile()), QByteArray("kept\r\n"));
        QCOMPARE(m_opened.size(), 2);
    }

    // The expected text is built with FixedAddresses::vendorHelp, so the address is compared
    // exactly as the code supplies it.
    void helpNamesTheHelpAddress() {
        commands().showHelp();
        QCOMPARE(m_fx->dialogs.messages,
                 QStringList{"Zelvo Browser provides On-Line help for Administration of this web "
                             "browser.  Please visit " +
                             FixedAddresses::vendorHelp() +
                             ".  Future versions of zelvo browser will include both on-line and "
                             "off-line help documentation."});
    }

    // With one settings program installed, the first call launches it by its bare path. Once a
    // program earlier in the search order is installed as well, the second call picks that one
    // instead and adds the network argument.
    void configureSettingsLaunchesTheFirstSettingsProgram() {
        const QString editor = m_fx->installProgram(QStringLiteral("nm-connection-editor"));
        commands().configureSettings(m_fx->programsDir.path());
        const QString gnome = m_fx->installProgram(QStringLiteral("gnome-control-center"));
        commands().configureSettings(m_fx->programsDir.path());
        QCOMPARE(m_fx->launcher.launched, (QStringList{editor, gnome + " network"}));
        QCOMPARE(m_fx->dialogs.messages, QStringList());
    }

    // Both rows expect the same message: one installs no program at all, the other installs one
    // whose launch fails.
    void configureSettingsWithoutAProgramSaysSo_data() {
        QTest::addColumn<bool>("foundButFails");
        QTest::newRow("none found") << false;
        QTest::newRow("launch failed") << true;
    }
    void configureSettingsWithoutAProgramSaysSo() {
        QFETCH(bool, foundButFails);
        // Launcher that reports every launch as failed; it is swapped in only for the row that
        // installs a program.
        struct FailingLauncher : ProcessLauncher {
            bool launch(const QString&) override { return false; }
        } failing;
        AppServices services = m_fx->services();
        if (foundButFails) {
            m_fx->installProgram(QStringLiteral("kcmshell5"));
            // The launcher is replaced only in this copy of the services, so the fixture's
            // recording launcher is never called and its launched list stays empty in both rows.
            services.launcher = &failing;
        }
        MaintenanceCommands(services, nullptr).configureSettings(m_fx->programsDir.path());
        QCOMPARE(m_fx->launcher.launched, QStringList());
        QCOMPARE(
            m_fx->dialogs.messages,
            QStringList{"Internet settings cannot be opened from here: none of these programs was "
                        "found: gnome-control-center, kcmshell5, cinnamon-settings, "
                        "mate-network-properties, nm-connection-editor.  Open the network or proxy "
                        "settings from your desktop's own settings."});
    }

    // The mail-client selection shares the about-picture dialog of the wizard.
    void mailClientSelection() {
        // The hint is shown before every selection, whether or not a file is then chosen.
        const QString hint = QStringLiteral(
            "The Mail address for OUTLOOK usually appears with this command line:  "
            "\"MSIMN.EXE\".  Netscapes Messenger usually appears with this command line: "
            "\"NETSCAPE.EXE -MAIL\"  Note the SPACE after \".EXE\" then the dash.  Netscape "
            "requires the space.");
        // One chooser is shared by all four selections, with a filter and directory that
        // selectMailClient leaves as they are, as the recorded filters show.
        FileChooser shared(m_fx->dialogs);
        shared.setFilter(QStringLiteral("Custom Image (*.bmp)|*.bmp"));

        // No file is queued, so the chooser is cancelled; nothing has been chosen before, so the
        // selection stays empty and the status message says it is not active.
        commands().selectMailClient(shared);  // cancelled, nothing chosen before
        QCOMPARE(m_fx->settings->read(QStringLiteral("Email"), kSelection), QString());

        m_fx->dialogs.files.enqueue(QStringLiteral("/usr/bin/thunderbird"));
        commands().selectMailClient(shared);
        QCOMPARE(m_fx->settings->read(QStringLiteral("Email"), kSelection),
                 QStringLiteral("/usr/bin/thunderbird"));

        // The setting is overwritten directly. The cancelled call that follows writes back the
        // file the shared chooser last returned instead of keeping this value.
        m_fx->settings->write(kEMail, kSelection, QStringLiteral("changed elsewhere"));
        commands().selectMailClient(shared);  // cancelled: the earlier file again
        QCOMPARE(m_fx->settings->read(kEMail, kSelection), QStringLiteral("/usr/bin/thunderbird"));

        // A path containing a space is stored wrapped in double quotes, while the earlier path
        // without spaces was stored bare.
        m_fx->dialogs.files.enqueue(QStringLiteral("/opt/Mail Tools/mailer"));
        commands().selectMailClient(shared);
        QCOMPARE(m_fx->settings->read(kEMail, kSelection),
                 QStringLiteral("\"/opt/Mail Tools/mailer\""));

        // Each of the four calls shows the hint followed by a status; only the first, made before
        // anything was ever chosen, reports the selection as not active.
        QCOMPARE(
            m_fx->dialogs.messages,
            (QStringList{hint, "EMail selection is not active.", hint, "EMail selection active.",
                         hint, "EMail selection active.", hint, "EMail selection active."}));
        // Every chooser opened in the same directory, and the shared filter was used unchanged
        // each time.
        QCOMPARE(m_fx->dialogs.directories, QStringList(4, QStringLiteral("/usr/bin")));
        QCOMPARE(m_fx->dialogs.filters,
                 QStringList(4, QStringLiteral("Custom Image (*.bmp)|*.bmp")));
    }

    // Seeds two groups of entries: those reinitialiseSettings must leave alone, including toolbar
    // slot 101 just past the cleared slots and the first-start flag, and those it resets.
    void reinitialiseWritesTheResetValuesOnly() {
        SettingsStore& s = *m_fx->settings;
        const std::vector<SettingsStore::Entry> untouched{
            {kButtonCount, kAmount, "19"},
            {"Password", "Hash", "5eb0e44d336ba0dd888ff4d2b0742f36597f4b23"},
            {"TimeLimit", "Minutes", "90"},
            {kToolName, "101", "Beyond the cleared slots"},
            {kToolImage, "101", "/pics/101.png"},
            {kToolFileName, "101", "xterm"},
            {kInstall, kFirstStartDone, "1"}};
        s.writeAll(untouched);
        // The keys the command resets, including toolbar slots 0 and 100, the version, the about
        // image and the mail selection.
        s.writeAll({{kCompanyInfo, "1", "Zelvo Ltd"},
                    {kCompanyInfo, "9", "https://zelvo.example/"},
                    {kHome, kFirstKey, "https://school.example/"},
                    {kDisney, kOnly, "1"},
                    {kRestriction, kAllowed, "Yes"},
                    {kToolName, "0", "Mail"},
                    {kToolFileName, "100", "last slot"},
                    {kVersion, kFirstKey, "2.0"},
                    {kAboutImage, kFirstKey, "/pics/about.bmp"},
                    {kEMail, kSelection, "mutt"}});

        commands().reinitialiseSettings();

        QCOMPARE(m_fx->dialogs.messages,
                 QStringList{"The settings have been reinitialized.  Restart the browser before "
                             "attempting a re-configuration of ANY settings."});
        // Reopens the store from its file, so the checks see what was written to disk rather than
        // what the old object holds.
        m_fx->settings = std::make_unique<SettingsStore>(s.fileName());
        for (const SettingsStore::Entry& e : untouched)
            QCOMPARE(m_fx->settings->read(e.section, e.key), e.value);
        // The home page is not cleared but set to the vendor problem page under this application
        // directory.
        QCOMPARE(m_fx->settings->read(kHome, kFirstKey),
                 AppPaths::withPagesInside(m_fx->appDir.path()).vendorProblemPage());
        // reinitialiseEntries lists every key the command writes. Each one must now read empty,
        // except the home entry, whose value depends on the page path.
        for (const SettingsStore::Entry& e : reinitialiseEntries(QString())) {
            if (e.section == kHome) continue;
            QCOMPARE(m_fx->settings->read(e.section, e.key), QString());
        }
    }
};

QTEST_MAIN(MaintenanceCommandsTest)
#include "tst_maintenancecommands.moc"
