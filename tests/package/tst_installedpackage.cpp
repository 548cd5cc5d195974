#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "LocalHttpServer.h"

namespace {

constexpr int kInstallMs = 600000;
constexpr int kVisitMs = 120000;
const QString kInstalledProgram = QStringLiteral("/usr/bin/zelvo-browser");
const QString kPackage = QStringLiteral("zelvo-browser");

// Runs a command to its end; its output goes into the test's log when it fails.
bool run(const QString& program, const QStringList& arguments, int timeoutMs = 120000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(timeoutMs) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << program << arguments.join(QLatin1Char(' ')) << "failed:\n"
                             << QString::fromLocal8Bit(process.readAll());
    return ok;
}

bool packageInstalled() {
    QProcess query;
    query.start(QStringLiteral("dpkg-query"),
                {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), kPackage});
    query.waitForFinished();
    return query.readAll().contains("install ok installed");
}

// The addresses in a visit log, read as the administrator's log view reads them.
QStringList loggedVisits(const QString& databaseFile) {
    QStringList visits;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "installed");
        db.setDatabaseName(databaseFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT * FROM Visited")))
                while (query.next()) visits << query.value(1).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("installed"));
    return visits;
}

// The user's web engine processes: whether the sandbox was switched off for one, and
// whether one is confined by the sandbox's system-call filter (seccomp mode 2), as a page
// process forked from the sandboxed zygote is.
struct EngineProcesses {
    int count = 0;
    bool sandboxSwitchedOff = false;
    bool pageConfined = false;
};

EngineProcesses engineProcesses(uid_t user) {
    EngineProcesses found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!commandLine.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> command = commandLine.readAll().split('\0');
        if (!command.value(0).endsWith("QtWebEngineProcess")) continue;
        bool ownedByUser = false;
        int seccomp = -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.value(0) == "Uid:") ownedByUser = fields.value(1).toUInt() == user;
            if (fields.value(0) == "Seccomp:") seccomp = fields.value(1).toInt();
        }
        if (!ownedByUser) continue;
        ++found.count;
        found.sandboxSwitchedOff |= command.contains("--no-sandbox");
        found.pageConfined |= seccomp == 2;
    }
    return found;
}

}  // namespace

// The Debian package as an administrator uses it: installed with apt, started by an
// ordinary user with the engine's sandbox on, and removed again.
class InstalledPackageTest : public QObject {
    Q_OBJECT

    QString m_user;
    QString m_home;
    bool m_installedHere = false;

    // A process as the test user, with a clean environment: nothing of the test run's
    // (in particular no QTWEBENGINE_DISABLE_SANDBOX) reaches the program.
    void startAsUser(QProcess& process, const QStringList& command) {
        QStringList arguments{
            QStringLiteral("--reuid=") + m_user, QStringLiteral("--regid=") + m_user,
            QStringLiteral("--init-groups"), QStringLiteral("env"), QStringLiteral("-i"),
            QStringLiteral("HOME=") + m_home, QStringLiteral("USER=") + m_user,
            QStringLiteral("PATH=/usr/bin:/bin"),
            // Inside the home, so that removing the user removes it.
            QStringLiteral("XDG_RUNTIME_DIR=") + m_home + QStringLiteral("/.runtime"),
            QStringLiteral("QT_QPA_PLATFORM=offscreen"),
            QStringLiteral("QT_QPA_OFFSCREEN_NO_GLX=1"),
            QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu "
                           "--disable-background-networking "
                           "--disable-component-update --no-first-run")};
        process.setWorkingDirectory(m_home);
        process.start(QStringLiteral("setpriv"), arguments + command);
    }

private slots:
    void initTestCase() {
        if (geteuid() != 0)
            QSKIP("Installing the package needs root; this test runs in CI (as root) only.");
        QVERIFY2(QFileInfo::exists(QStringLiteral(ZELVO_PACKAGE_FILE)),
                 "No package: bash scripts/package.sh makes " ZELVO_PACKAGE_FILE);
        m_installedHere = !packageInstalled();
        QVERIFY(run(QStringLiteral("apt-get"),
                    {QStringLiteral("install"), QStringLiteral("-y"), QStringLiteral("-o"),
                     QStringLiteral("DPkg::Lock::Timeout=600"), QStringLiteral(ZELVO_PACKAGE_FILE)},
                    kInstallMs));
        QVERIFY(QFileInfo(kInstalledProgram).isExecutable());

        m_user = QStringLiteral("zelvotest%1").arg(QCoreApplication::applicationPid());
        QVERIFY(run(QStringLiteral("useradd"),
                    {QStringLiteral("--create-home"), QStringLiteral("--shell"),
                     QStringLiteral("/usr/sbin/nologin"), m_user}));
        m_home = QStringLiteral("/home/") + m_user;
    }

    void cleanupTestCase() {
        if (!m_user.isEmpty())
            QVERIFY(run(QStringLiteral("userdel"), {QStringLiteral("--remove"), m_user}));
        if (m_installedHere && packageInstalled()) {
            QVERIFY(run(QStringLiteral("apt-get"),
                        {QStringLiteral("remove"), QStringLiteral("-y"), QStringLiteral("-o"),
                         QStringLiteral("DPkg::Lock::Timeout=600"), kPackage},
                        kInstallMs));
            QVERIFY(!QFileInfo::exists(kInstalledProgram));
        }
    }

    // The user's first start fills their own folder from the package and logs there.
    void ordinaryUserLogsVisitInOwnFolder() {
        LocalHttpServer server;
        server.setPage(QStringLiteral("/welcome.html"),
                       QStringLiteral("<html><body>Installed start page</body></html>"));
        const QString startPage = server.url(QStringLiteral("/welcome.html"));

        const QString config = m_home + QStringLiteral("/.config/Zelvo");
        QVERIFY(QDir().mkpath(config));
        QFile settings(config + QStringLiteral("/Browser.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Home]\n1=" + startPage.toUtf8() + "\n");
        settings.close();
        QVERIFY(
            run(QStringLiteral("chown"), {QStringLiteral("-R"), m_user + QLatin1Char(':') + m_user,
                                          m_home + QStringLiteral("/.config")}));

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        startAsUser(program, {kInstalledProgram});
        QVERIFY(program.waitForStarted());

        const QString dataDir = m_home + QStringLiteral("/.local/share/Zelvo");
        const QString database = dataDir + QStringLiteral("/Links.mdb");
        QTRY_VERIFY_WITH_TIMEOUT(loggedVisits(database).contains(startPage), kVisitMs);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(server.requested.contains(QStringLiteral("/welcome.html")));
        // The page ran in the engine's sandbox.
        const passwd* account = getpwnam(qPrintable(m_user));
        QVERIFY(account);
        const EngineProcesses engine = engineProcesses(account->pw_uid);
        QVERIFY(engine.count > 0);
        QVERIFY(!engine.sandboxSwitchedOff);
        QVERIFY(engine.pageConfined);

        program.terminate();
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);

        // Copied for the user, owned by the user; the package's copy stays empty.
        for (const QString& name : {QStringLiteral("Links.mdb"), QStringLiteral("T34.txt")}) {
            const QFileInfo copy(dataDir + QLatin1Char('/') + name);
            QVERIFY2(copy.isFile(), qPrintable(copy.filePath()));
            QCOMPARE(copy.owner(), m_user);
        }
        QVERIFY(loggedVisits(QStringLiteral("/usr/share/zelvo-browser/Links.mdb")).isEmpty());
    }

    // As root without the switch, the engine's sandbox cannot run: the program says why.
    void rootWithoutSandboxSwitchIsToldWhy() {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(kInstalledProgram, {});
        // The reason goes to standard error before the message box waits for its OK.
        QByteArray error;
        QTRY_VERIFY_WITH_TIMEOUT(
            (error += program.readAllStandardError()).contains("cannot run as root") ||
                program.state() == QProcess::NotRunning,
            60000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(InstalledPackageTest)
#include "tst_installedpackage.moc"
