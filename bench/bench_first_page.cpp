// Times the whole program from its process start to its first logged page, and reads the
// main process's peak memory then, side by side with bare_engine_window: one web view that
// logs the same row. Both load the same page from 127.0.0.1, in interleaved pairs (the order
// alternates), each run with a fresh empty database and, unless --kept-home is given, in a
// fresh home (a first start of the engine profile). The medians and
// their ratios show what the browser adds to the engine's own start.
//
//     bench_first_page [--kept-home] [pairs] [browser program]
//
// --kept-home keeps one home per program from run to run, as a user's stays from day to day:
// the untimed first pair makes the browser's engine profile on disk, later runs find it.
// 15 pairs unless told; the browser is build/zelvo-browser unless told (for example an
// earlier build, to compare).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "state/AppSettings.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"
#include "support/Timing.h"

namespace {

using Timing::median;

constexpr int kPatienceMs = 60000;
const QByteArray kPage =
    "<!DOCTYPE html><html><head><title>First page</title></head>"
    "<body><h1>First page</h1><p>Served from 127.0.0.1.</p></body></html>";

// Answers every request with the page; enough for one navigation per run.
class PageServer : public QTcpServer {
public:
    PageServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                        "Cache-Control: no-store\r\nConnection: close\r\n"
                        "Content-Length: " +
                        QByteArray::number(kPage.size()) + "\r\n\r\n" + kPage);
                    socket->disconnectFromHost();
                });
            }
        });
    }
};

struct Sample {
    double ms = -1;
    double peakMb = -1;
};

qint64 visitCount(const QString& file) {
    qint64 count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench-count");
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM Visited")) && query.next())
                count = query.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("bench-count");
    return count;
}

// The process's peak resident memory so far (VmHWM), in MB.
double peakMemoryMb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Starts `program` with `arguments` in `home`, waits for the first row in `database`,
// reads the peak memory and ends the program as a logout would.
Sample runOnce(const QString& program, const QStringList& arguments, const QString& database,
               const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    QProcess process;
    process.setProcessEnvironment(env);
    // The engine's start-up chatter would bury the table.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    Sample sample;
    QElapsedTimer clock;
    QDateTime seen;
    QTimer poll;
    // A stat every millisecond; the rows are counted only when the file has changed.
    poll.setInterval(1);
    QEventLoop loop;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const QFileInfo info(database);
        const QDateTime changed = info.lastModified();
        if (changed == seen && info.exists()) return;
        seen = changed;
        if (visitCount(database) < 1) return;
        sample.ms = double(clock.nsecsElapsed()) / 1e6;
        sample.peakMb = peakMemoryMb(process.processId());
        loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kPatienceMs, &loop, &QEventLoop::quit);
    clock.start();
    process.start(program, arguments);
    poll.start();
    loop.exec();
    poll.stop();
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    return sample;
}

bool freshDatabase(const QString& file) {
    QFile::remove(file);
    return LinksDatabase::createEmpty(file).isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool keptHome = arguments.removeAll(QStringLiteral("--kept-home")) > 0;
    const int pairs = arguments.size() > 0 ? std::max(1, arguments.at(0).toInt()) : 15;
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString browser = arguments.size() > 1
                                ? arguments.at(1)
                                : QDir(binDir).filePath(QStringLiteral("../zelvo-browser"));
    const QString bare = QDir(binDir).filePath(QStringLiteral("bare_engine_window"));

    PageServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "bench_first_page: cannot listen on 127.0.0.1\n");
        return 1;
    }
    const QString address =
        QStringLiteral("http://127.0.0.1:%1/first.html").arg(server.serverPort());

    // The browser's application directory is its program's folder: a copy in a folder of
    // its own keeps the build's database out of the runs.
    QTemporaryDir appDir;
    const QString browserCopy = appDir.filePath(QStringLiteral("zelvo-browser"));
    if (!QFile::copy(browser, browserCopy)) {
        std::fprintf(stderr, "bench_first_page: cannot copy %s\n", qPrintable(browser));
        return 1;
    }
    const QString browserDatabase = appDir.filePath(QStringLiteral("Links.mdb"));
    QTemporaryDir bareDir;
    const QString bareDatabase = bareDir.filePath(QStringLiteral("Links.mdb"));

    QTemporaryDir keptBrowserHome, keptBareHome;
    const auto runBrowser = [&] {
        QTemporaryDir freshHome;
        const QTemporaryDir& home = keptHome ? keptBrowserHome : freshHome;
        if (!freshDatabase(browserDatabase)) return Sample{};
        SettingsStore store(home.filePath(QStringLiteral("config/Zelvo/Browser.ini")));
        SettingsKeys::runFirstStartIfNeeded(store);
        AppSettings(store).setStartPage(address);
        return runOnce(browserCopy, {}, browserDatabase, home.path());
    };
    const auto runBare = [&] {
        QTemporaryDir freshHome;
        const QTemporaryDir& home = keptHome ? keptBareHome : freshHome;
        if (!freshDatabase(bareDatabase)) return Sample{};
        return runOnce(bare, {address, bareDatabase}, bareDatabase, home.path());
    };

    // One untimed pair brings both programs' files into the page cache.
    runBrowser();
    runBare();

    std::vector<double> browserMs, bareMs, browserMb, bareMb, timeRatios, memoryRatios;
    std::printf("%4s %12s %12s %12s %12s\n", "pair", "browser ms", "bare ms", "browser MB",
                "bare MB");
    for (int pair = 1; pair <= pairs; ++pair) {
        Sample ours, anchor;
        if (pair % 2) {
            ours = runBrowser();
            anchor = runBare();
        } else {
            anchor = runBare();
            ours = runBrowser();
        }
        if (ours.ms < 0 || anchor.ms < 0 || ours.peakMb < 0 || anchor.peakMb < 0) {
            std::fprintf(stderr, "bench_first_page: pair %d logged no page\n", pair);
            return 1;
        }
        std::printf("%4d %12.1f %12.1f %12.1f %12.1f\n", pair, ours.ms, anchor.ms, ours.peakMb,
                    anchor.peakMb);
        std::fflush(stdout);
        browserMs.push_back(ours.ms);
        bareMs.push_back(anchor.ms);
        browserMb.push_back(ours.peakMb);
        bareMb.push_back(anchor.peakMb);
        timeRatios.push_back(ours.ms / anchor.ms);
        memoryRatios.push_back(ours.peakMb / anchor.peakMb);
    }
    std::printf("\nmedians of %d pairs, process start to first logged page, %s\n", pairs,
                keptHome ? "homes kept from run to run" : "a fresh home for each run");
    std::printf("  time:        browser %.1f ms, bare %.1f ms, ratio %.3f (per-pair median %.3f)\n",
                median(browserMs), median(bareMs), median(browserMs) / median(bareMs),
                median(timeRatios));
    std::printf("  peak memory: browser %.1f MB, bare %.1f MB, ratio %.3f (per-pair median %.3f)\n",
                median(browserMb), median(bareMb), median(browserMb) / median(bareMb),
                median(memoryRatios));
    return 0;
}
