/*
 * Runs the built program as a separate process in a throwaway application directory and home, then
 * checks how it ends. Each test builds a Run, prepares the database, settings and lock files, and
 * starts the program. It waits for a sign that the program reached the state under test: a
 * settings marker, a visit row or a "ready" line on standard output. It then ends the program with
 * a signal or a "quit" line and checks the exit status, the lock files and the database. The XDG
 * variables set in start() point the program's settings, data and cache into the temporary home,
 * which is why settingsFile() finds what the program wrote. createLockFiles and lockFilesLeft both
 * walk kLockFiles, so every file made before the ending is one that is looked for afterwards.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "LocalHttpServer.h"
#include "QuickPassword.h"
#include "VisitLog.h"
#include "state/AppSettings.h"
#include "state/LinksDatabase.h"
#include "state/SessionFiles.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"

namespace {

// Sixty seconds: the wait for each read in readyLine and for the process to finish in the later
// tests; the earlier tests use a fixed 30000 ms instead.
constexpr int kPatienceMs = 60000;
// The names differ only in case, so on a case-sensitive file system they are four separate files,
// and each must be gone after the ending.
const QStringList kLockFiles{"links.ldb", "Links.ldb", "crush.ldb", "CRUSH.ldb"};

// How the program is asked to end: a signal, or the session manager's quit at logout.
enum class Ending { Terminate, Interrupt, HangUp, Logout };

// What the application directory holds when the program starts.
enum class Database { Missing, NotADatabase, WithoutDomainTable };

}  // namespace

// Registering both enums lets them travel through QTest data columns; addColumn<Ending> and QFETCH
// need a declared metatype.
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Database)

// The whole program, started as users start it, closed by the signals a logout sends.
class TestProgram : public QObject {
    Q_OBJECT

    // One run of a program copied into a fresh application directory, with a fresh home.
    struct Run {
        // The executable is copied here, so this is the folder the program treats as its own,
        // where Links.mdb and the lock files are looked for.
        QTemporaryDir appDir;
        QTemporaryDir home;
        // Declared after both folders, so it is destroyed first; QProcess's destructor kills a
        // program still running before its folders are deleted.
        QProcess process;

        QString appFile(const QString& name) const { return appDir.filePath(name); }
        QString settingsFile() const {
            // Follows from XDG_CONFIG_HOME set in start(): the program's settings file lands under
            // the temporary home's config folder.
            return home.filePath(QStringLiteral("config/Zelvo/Browser.ini"));
        }

        // Returns false, without starting anything, if copying the executable, making the pages
        // folder or copying the home page fails.
        bool start(const QString& executable) {
            const QString exe = appFile(QStringLiteral("zelvo-browser"));
            // The || chain stops at the first failing step, so later copies are skipped once one
            // fails.
            if (!QFile::copy(executable, exe) || !QDir().mkpath(appFile(QStringLiteral("pages"))) ||
                !QFile::copy(QStringLiteral(ZELVO_PAGES_DIR "/home.html"),
                             appFile(QStringLiteral("pages/home.html")))) {
                return false;
            }
            // Starts from the test's own environment so the display and paths carry over, and
            // overrides only the three XDG folders.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
            env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
            process.setProcessEnvironment(env);
            process.start(exe, {});
            // Only proves that the process launched, not that it is ready; each caller waits for
            // its own marker afterwards.
            return process.waitForStarted();
        }

        // The text of the first "ready" line the program writes, or a null text.
        QString readyLine() {
            // Keeps going while a whole line is buffered or more output arrives within
            // kPatienceMs. A silence that long ends the loop with a null text. Lines without the
            // prefix are read and dropped; for example "ready Enter the administrator password."
            // yields "Enter the administrator password.".
            while (process.canReadLine() || process.waitForReadyRead(kPatienceMs)) {
                while (process.canReadLine()) {
                    const QString line = QString::fromUtf8(process.readLine()).trimmed();
                    // mid(6) skips the six characters of "ready ".
                    if (line.startsWith(QLatin1String("ready "))) return line.mid(6);
                }
            }
            return QString();
        }

        // The three signals go by kill() to the process ID; Logout is delivered as a "quit" line
        // on the program's standard input instead.
        void end(Ending ending) {
            switch (ending) {
                case Ending::Terminate:
                    ::kill(process.processId(), SIGTERM);
                    break;
                case Ending::Interrupt:
                    ::kill(process.processId(), SIGINT);
                    break;
                case Ending::HangUp:
                    ::kill(process.processId(), SIGHUP);
                    break;
                case Ending::Logout:
                    process.write("quit\n");
                    break;
            }
        }
    };

    // Opening WriteOnly creates an empty file, or empties an existing one. Returns false at the
    // first name that cannot be opened. mkpath's result is ignored, so a folder that cannot be
    // made shows up as that open failure.
    static bool createLockFiles(const QString& folder) {
        QDir().mkpath(folder);
        for (const QString& name : kLockFiles) {
            QFile file(folder + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly)) return false;
        }
        return true;
    }

    // Gives the names still present, in kLockFiles order; an empty list means the program removed
    // every one.
    static QStringList lockFilesLeft(const QString& folder) {
        QStringList left;
        for (const QString& name : kLockFiles) {
            if (QFile::exists(folder + QLatin1Char('/') + name)) left << name;
        }
        return left;
    }

    // A database whose domain list cannot be read: the window's set-up says so in a box.
    static bool createDatabaseWithoutDomainTable(const QString& file) {
        // Starts from a complete empty database; createEmpty reports success with an empty text.
        if (!LinksDatabase::createEmpty(file).isEmpty()) return false;
        bool dropped = false;
        {
            // A named connection leaves the default one alone. The inner block ends before
            // removeDatabase, so no QSqlDatabase object still uses the connection when it is
            // removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "drop");
            db.setDatabaseName(file);
            // dropped is true only if the file opens and the DROP succeeds; open failing skips the
            // query.
            dropped = db.open() && QSqlQuery(db).exec(QStringLiteral("DROP TABLE Domains"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("drop"));
        return dropped;
    }

private slots:
    // Only these two signals are tried here; SIGHUP appears in endingWithABoxOpen instead.
    void terminationSignalClosesLikeTheUser_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    // The database starts with one visit, and the start page's visit makes two before the signal.
    // The signal must give exit code 0, no lock files, no crush.mdb, the same two rows and the
    // earlier visit still first.
    void terminationSignalClosesLikeTheUser() {
        QFETCH(int, signalNumber);
        Run run;
        // Placed beside the copied executable, so the program works in the application directory.
        const QString db = run.appFile(QStringLiteral("Links.mdb"));
        QVERIFY(LinksDatabase::createEmpty(db).isEmpty());
        QVERIFY(LinksDatabase(db).appendVisit(QStringLiteral("http://kept.example/")).isEmpty());
        QVERIFY(run.start(QStringLiteral(ZELVO_EXECUTABLE)));

        // The first start's marker shows that the frame has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(run.settingsFile()), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(SettingsStore(run.settingsFile())
                                      .read(SettingsKeys::kInstall, SettingsKeys::kFirstStartDone),
                                  QStringLiteral("1"), 30000);
        // The start page's visit is in before the signal, so the count below does not race it.
        QTRY_COMPARE_WITH_TIMEOUT(LinksDatabase(db).count(LinksDatabase::Table::Visited).value, 2,
                                  30000);
        // Made only once the program is up, so their absence afterwards shows that the ending
        // removed them.
        QVERIFY(createLockFiles(run.appDir.path()));

        ::kill(run.process.processId(), signalNumber);
        QVERIFY(run.process.waitForFinished(30000));
        // NormalExit means the program returned from main rather than being killed by the signal.
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(lockFilesLeft(run.appDir.path()), QStringList());
        QVERIFY(!QFile::exists(run.appFile(QStringLiteral("crush.mdb"))));
        // Still 2: the ending adds no row and drops none.
        QCOMPARE(LinksDatabase(db).count(LinksDatabase::Table::Visited).value, 2);
        QCOMPARE(LinksDatabase(db).listInKeyOrder(LinksDatabase::Table::Visited).value.first(),
                 QStringLiteral("http://kept.example/"));
    }

    // A fresh session cut short (the program killed, the power cut) left its saved files
    // listed: the next start deletes them before the first window, and nothing else.
    void resetLeftDueRunsAtTheNextStart() {
        Run run;
        // A folder outside the application directory, where the two files stand in for the user's
        // own saved files.
        QTemporaryDir downloads;
        const QString left = downloads.filePath(QStringLiteral("page.html"));
        const QString kept = downloads.filePath(QStringLiteral("own.pdf"));
        for (const QString& file : {left, kept}) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        // Built from the same folder the program is copied into, so SessionFiles writes its list
        // where the program will read it.
        const AppPaths paths = AppPaths::withPagesInside(run.appDir.path());
        // Only left is recorded; kept is never listed, so it must survive the reset.
        QVERIFY(SessionFiles(paths).record(left));
        QVERIFY(LinksDatabase::createEmpty(run.appFile(QStringLiteral("Links.mdb"))).isEmpty());
        // Fresh sessions are switched on before the start, so the recorded list counts as a reset
        // that is due.
        QVERIFY(
            SettingsStore(run.settingsFile())
                .write(SettingsKeys::kKiosk, SettingsKeys::kFreshSessions, QStringLiteral("1")));
        QVERIFY(run.start(QStringLiteral(ZELVO_EXECUTABLE)));

        // The first-start marker is the point by which the reset has had to run, so the file
        // checks below follow it.
        QTRY_COMPARE_WITH_TIMEOUT(SettingsStore(run.settingsFile())
                                      .read(SettingsKeys::kInstall, SettingsKeys::kFirstStartDone),
                                  QStringLiteral("1"), 30000);
        QVERIFY(!QFile::exists(left));
        QVERIFY(QFile::exists(kept));
        // After the reset the list is empty, so no reset is due any more.
        QVERIFY(!SessionFiles(paths).resetDue());

        run.end(Ending::Terminate);
        QVERIFY(run.process.waitForFinished(30000));
        QCOMPARE(run.process.exitCode(), 0);
    }

    // The first page comes before anything its window does not need: neither the print
    // system's plugin (printer discovery) nor a speech engine is loaded when it is logged.
    void firstPageLoadsNoPrintingNorSpeech() {
        // Serves one page over local HTTP so the start page is a real network address.
        LocalHttpServer server;
        server.setPage(QStringLiteral("/start.html"),
                       QStringLiteral("<html><body>Start</body></html>"));
        const QString address = server.url(QStringLiteral("/start.html"));
        Run run;
        const QString db = run.appFile(QStringLiteral("Links.mdb"));
        QVERIFY(LinksDatabase::createEmpty(db).isEmpty());
        {
            SettingsStore settings(run.settingsFile());
            // Runs before setStartPage, so the start page is written on top of the first-start
            // settings rather than beneath them.
            SettingsKeys::runFirstStartIfNeeded(settings);
            QVERIFY(AppSettings(settings).setStartPage(address));
        }
        QVERIFY(run.start(QStringLiteral(ZELVO_EXECUTABLE)));

        // The start page's visit row marks the moment the program's mapped files are inspected.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db), QStringList{address}, kPatienceMs);
        // Linux lists each file mapped into the process here, shared libraries and plugins
        // included.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(run.process.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        // The engine library must be mapped, otherwise the two absence checks below would prove
        // nothing.
        QVERIFY(mapped.contains("libQt6WebEngineCore"));
        // Matched as a piece of the plugin folder path, so any print plugin counts.
        QVERIFY2(!mapped.contains("printsupport/"), "a print-support plugin is loaded");
        QVERIFY2(!mapped.contains("texttospeech/"), "a speech engine is loaded");

        run.end(Ending::Terminate);
        QVERIFY(run.process.waitForFinished(kPatienceMs));
        QCOMPARE(run.process.exitCode(), 0);
    }

    // A modal box is open when the program is asked to end: the box goes, the program ends
    // as after a close, and the database keeps what it held.
    void endingWithABoxOpen_data() {
        QTest::addColumn<Database>("database");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<Ending>("ending");
        // Fragments of the expected box text; each row checks that the shown text contains its
        // fragment.
        const QString missing = QStringLiteral("The database file \"LINKS.MDB\" is missing");
        const QString notADatabase = QStringLiteral("file is not a database");
        const QString noDomains = QStringLiteral("no such table");
        QTest::newRow("start-up's database missing, SIGTERM")
            << Database::Missing << missing << Ending::Terminate;
        QTest::newRow("start-up's database missing, SIGINT")
            << Database::Missing << missing << Ending::Interrupt;
        QTest::newRow("start-up's database missing, logout")
            << Database::Missing << missing << Ending::Logout;
        QTest::newRow("window's database message, SIGTERM")
            << Database::NotADatabase << notADatabase << Ending::Terminate;
        QTest::newRow("window's database message, logout")
            << Database::NotADatabase << notADatabase << Ending::Logout;
        QTest::newRow("window's domain list message, SIGHUP")
            << Database::WithoutDomainTable << noDomains << Ending::HangUp;
    }

    // Prepares a database state that makes the program show a modal box, waits for the box's text
    // on a "ready" line and then ends the program. It checks the exit, the lock files, that no
    // crush.mdb appeared, and that the database kept what it held.
    void endingWithABoxOpen() {
        QFETCH(Database, database);
        QFETCH(QString, boxText);
        QFETCH(Ending, ending);
        Run run;
        const QString db = run.appFile(QStringLiteral("Links.mdb"));
        switch (database) {
            // Nothing is created, so the program finds no database beside it.
            case Database::Missing:
                break;
            case Database::NotADatabase: {
                QFile file(db);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // Bytes that are not SQLite, giving the "not a database" message.
                file.write("not a database");
                break;
            }
            case Database::WithoutDomainTable: {
                // Beyond the missing table, this case adds one visit, marks first start done and
                // sets restriction to Yes before the start.
                QVERIFY(createDatabaseWithoutDomainTable(db));
                QVERIFY(LinksDatabase(db)
                            .appendVisit(QStringLiteral("http://kept.example/"))
                            .isEmpty());
                SettingsStore settings(run.settingsFile());
                settings.write(SettingsKeys::kInstall, SettingsKeys::kFirstStartDone, "1");
                settings.write(SettingsKeys::kRestriction, SettingsKeys::kAllowed, "Yes");
                break;
            }
        }
        // A snapshot of the file's bytes; a missing file gives an empty array.
        const QByteArray before = [&] {
            QFile file(db);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Without a database beside it, the program works in the user's data folder.
        const QString workFolder = database == Database::Missing
                                       ? run.home.filePath(QStringLiteral("data/Zelvo"))
                                       : run.appDir.path();
        // Made before the start, in the folder the program will work in; they must be gone once
        // the ending has dismissed the box.
        QVERIFY(createLockFiles(workFolder));
        // The reporting build of the program writes the "ready" lines read below.
        QVERIFY(run.start(QStringLiteral(ZELVO_REPORTING_PROGRAM)));

        // Waits up to kPatienceMs per read for the box's text.
        const QString shown = run.readyLine();
        QVERIFY2(shown.contains(boxText), qPrintable(shown));
        // Only the missing-database message names the folder, and it must name the user's data
        // folder worked in.
        if (database == Database::Missing)
            QVERIFY2(shown.contains(QStringLiteral(" is missing from the ") + workFolder +
                                    QStringLiteral(" subdirectory.")),
                     qPrintable(shown));
        run.end(ending);

        QVERIFY(run.process.waitForFinished(kPatienceMs));
        // On failure, the program's standard error is printed as the message.
        QVERIFY2(run.process.exitStatus() == QProcess::NormalExit,
                 run.process.readAllStandardError().constData());
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(lockFilesLeft(workFolder), QStringList());
        QVERIFY(!QFile::exists(run.appFile(QStringLiteral("crush.mdb"))));
        // In this case the file may be written, so the rows are compared instead of the bytes:
        // only the earlier visit, with no new one logged.
        if (database == Database::WithoutDomainTable) {
            QCOMPARE(visitRows(db), QStringList{"http://kept.example/"});
        } else {
            QFile file(db);
            QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), before);
            // A missing database must stay missing, and an existing one must stay in place.
            QCOMPARE(QFile::exists(db), database != Database::Missing);
        }
    }

    // The user closes the locked frame and the password box is up when the program is asked
    // to end: the box goes without an answer and the program ends as after a close.
    void endingWhileThePasswordIsAsked_data() {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("SIGTERM") << Ending::Terminate;
        QTest::newRow("logout") << Ending::Logout;
    }

    // With the exit locked, closing the frame asks for the administrator password. Ending the
    // program at that prompt must still exit with 0, remove the lock files and keep the earlier
    // visit first.
    void endingWhileThePasswordIsAsked() {
        QFETCH(Ending, ending);
        Run run;
        const QString db = run.appFile(QStringLiteral("Links.mdb"));
        QVERIFY(LinksDatabase::createEmpty(db).isEmpty());
        QVERIFY(LinksDatabase(db).appendVisit(QStringLiteral("http://kept.example/")).isEmpty());
        {
            SettingsStore settings(run.settingsFile());
            // Any password works here; it only has to exist for the locked exit to ask for it.
            QVERIFY(storeQuickPassword(settings, QStringLiteral("right")));
            QVERIFY(settings.write(SettingsKeys::kKiosk, SettingsKeys::kExitLocked, "1"));
        }
        QVERIFY(run.start(QStringLiteral(ZELVO_REPORTING_PROGRAM)));
        // The first start's marker shows that the frame has loaded.
        QTRY_COMPARE_WITH_TIMEOUT(SettingsStore(run.settingsFile())
                                      .read(SettingsKeys::kInstall, SettingsKeys::kFirstStartDone),
                                  QStringLiteral("1"), 30000);
        QVERIFY(createLockFiles(run.appDir.path()));

        // The reporting program takes "close" as the user closing the frame.
        run.process.write("close\n");
        // The exact prompt text, reported once the password box is up.
        QCOMPARE(run.readyLine(), QStringLiteral("Enter the administrator password."));
        run.end(ending);

        QVERIFY(run.process.waitForFinished(kPatienceMs));
        QVERIFY2(run.process.exitStatus() == QProcess::NormalExit,
                 run.process.readAllStandardError().constData());
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(lockFilesLeft(run.appDir.path()), QStringList());
        // The start page may have been logged after the earlier visit, which stays.
        QCOMPARE(visitRows(db).value(0), QStringLiteral("http://kept.example/"));
    }
};

// The test process itself needs no GUI; the program under test runs on its own.
QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
