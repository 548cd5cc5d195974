// Delivery to the central log, measured against a throwaway PostgreSQL cluster (run it through
// scripts/with-postgres.sh):
// - a browser window's own work per navigation (policy, visit row, history) with delivery
//   off, on with the server up, and on with the server down, in interleaved rounds; and with
//   the queue's trigger dropped, for the cost of queueing itself;
// - the delivery rate of a backlog, beside psql's \copy of the same rows into the same
//   server as the floor.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "PgTestServer.h"
#include "browser/BrowserWindow.h"
#include "central/CentralDelivery.h"
#include "central/CentralOutbox.h"
#include "state/LinksDatabase.h"
#include "state/OutboxSchema.h"
#include "state/VisitText.h"
#include "support/BenchLog.h"
#include "support/StubWebComponent.h"
#include "support/Timing.h"
#include "support/WindowBench.h"

namespace {

using Timing::median;

// Each mode is measured this many times, each time in a fresh window and database.
constexpr int kRounds = 8;
// Navigations timed per round; the round's result is their mean.
constexpr int kNavigationsPerRound = 1000;

// NoQueue drops the queueing trigger, Off keeps it but starts no delivery, and ServerUp and
// ServerDown start delivery against the live server or against a port that refuses.
enum class Mode { NoQueue, Off, ServerUp, ServerDown };

const char* nameOf(Mode mode) {
    switch (mode) {
        case Mode::NoQueue:
            return "queue trigger dropped, delivery off";
        case Mode::Off:
            return "delivery off (queue filled)";
        case Mode::ServerUp:
            return "delivery on, server up";
        case Mode::ServerDown:
            return "delivery on, server down";
    }
    // Reached only for a value outside the four listed modes.
    return "";
}

// The test cluster, the database made from the central schema, and the writer role that delivery
// logs in as.
struct Server {
    PgTestServer pg;
    QString database;
    QString writer;
};

// Builds delivery options for one file: the loopback host, the cluster's database and writer, and
// `machine` as the label the rows are sent under; only the port depends on mode.
CentralUploader::Options optionsFor(const Server& server, const QString& file, Mode mode,
                                    const QString& machine) {
    CentralUploader::Options options;
    options.databaseFile = file;
    options.settings.host = QStringLiteral("127.0.0.1");
    // Nothing listens on port 1 of the loopback: every connect is refused at once.
    options.settings.port = mode == Mode::ServerDown ? QStringLiteral("1") : server.pg.port();
    options.settings.database = server.database;
    options.settings.user = server.writer;
    options.settings.machine = machine;
    return options;
}

// Mean microseconds per navigation of one round in a fresh window and database.
double navigationRound(const Server& server, Mode mode, int round) {
    // Each round gets a new scratch folder, database and window, so no round sees the history or
    // queue left by another.
    QTemporaryDir dir(scratchParent() + QStringLiteral("/bench_central-XXXXXX"));
    const QString file = dir.filePath(QStringLiteral("Links.mdb"));
    Services services(dir.path());
    OutboxSchema::install(file, QStringLiteral("bench"));
    // Without the CentralQueueVisit trigger a visit row adds nothing to the outbox, which isolates
    // the cost of queueing when compared with Off.
    if (mode == Mode::NoQueue)
        BenchLog::execute(file, {QStringLiteral("DROP TRIGGER CentralQueueVisit")});
    // InstantWebComponent completes each navigation at once, so the time is the window's own work
    // and not page loading.
    services.context.webComponents = [](QWidget* parent) {
        return std::make_unique<InstantWebComponent>(parent);
    };
    std::unique_ptr<CentralDelivery> delivery;
    // Delivery is started before the window is set up, so it runs through the whole timed loop.
    if (mode == Mode::ServerUp || mode == Mode::ServerDown) {
        delivery = std::make_unique<CentralDelivery>(
            optionsFor(server, file, mode, QStringLiteral("navigation")));
        delivery->start();
    }
    BrowserWindow window(ProfileKind::ZD, services.context);
    window.setUp();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kNavigationsPerRound; ++i) {
        window.webComponent()->Navigate(
            QStringLiteral("http://www.example.org/round%1/page/%2").arg(round).arg(i));
        // Events are handled after every navigation, so any work the navigation posts lands inside
        // the timed loop.
        QCoreApplication::processEvents();
    }
    // Nanoseconds divided by 1e3 and by 1000 navigations gives mean microseconds; for example,
    // 2.5e9 ns gives 2500 us.
    return timer.nsecsElapsed() / 1e3 / kNavigationsPerRound;
}

void navigation(const Server& server) {
    const std::vector<Mode> modes{Mode::NoQueue, Mode::Off, Mode::ServerUp, Mode::ServerDown};
    std::map<Mode, std::vector<double>> times;
    // Each round starts with another mode, so that no mode always follows the same one.
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < modes.size(); ++i) {
            // The start position rotates: round 0 runs NoQueue, Off, ServerUp, ServerDown, and
            // round 1 runs Off, ServerUp, ServerDown, NoQueue; over 8 rounds each mode takes every
            // position twice.
            const Mode mode = modes[(round + i) % modes.size()];
            times[mode].push_back(navigationRound(server, mode, round));
        }
    }
    // Each mode's median is shown with its ratio to Off, the cost of the queue without delivery.
    const double off = median(times[Mode::Off]);
    std::printf(
        "Browser window's own work per navigation, %d rounds of %d, median of the round "
        "means\n",
        kRounds, kNavigationsPerRound);
    for (Mode mode : modes) {
        const double value = median(times[mode]);
        std::printf("  %-40s %9.1f us  %5.3fx\n", nameOf(mode), value, value / off);
    }
}

// Seconds of psql's \copy of the backlog's rows, as delivery would send them.
double copyFloor(const Server& server, const QString& file, int rows) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("rows.csv"));
    {
        qint64 next = 1;
        // claim takes up to `rows` queued rows under the label "copy", numbering them from next =
        // 1; these are the rows delivery would take.
        const auto claimed = CentralOutbox(file).claim(rows, QStringLiteral("copy"), next);
        QFile out(csv);
        if (!claimed.ok() || !out.open(QIODevice::WriteOnly)) return -1;
        for (const CentralOutbox::Row& row : claimed.value) {
            // Writes one CSV line per row: label, sequence number, user, UTC visit time in ISO
            // form with milliseconds, quoted text, host, and t or f for refused.
            out.write(
                QStringLiteral("copy,%1,%2,%3,\"%4\",%5,%6\n")
                    .arg(row.seq)
                    .arg(row.user,
                         QDateTime::fromMSecsSinceEpoch(*row.visitedAtMs, Qt::UTC)
                             .toString(Qt::ISODateWithMs),
                         row.text, VisitText::host(row.text),
                         VisitText::isRefused(row.text) ? QStringLiteral("t") : QStringLiteral("f"))
                    .toUtf8());
        }
    }
    // Back in the queue as it was, for delivery to number them itself.
    BenchLog::execute(file,
                      {QStringLiteral("UPDATE CentralOutbox SET Machine = NULL, Seq = NULL")});
    QString error;
    // visits_copy is made LIKE visits INCLUDING ALL, so the copy writes into the same columns,
    // defaults and indexes as delivery does without touching visits.
    server.pg.psql(
        server.database,
        {QStringLiteral("-c"),
         QStringLiteral("DROP TABLE IF EXISTS visits_copy; CREATE TABLE visits_copy (LIKE visits "
                        "INCLUDING ALL)")},
        &error);
    // Only the \copy itself is timed; writing the CSV and setting up the table are not.
    QElapsedTimer timer;
    timer.start();
    server.pg.psql(
        server.database,
        {QStringLiteral("-c"), QStringLiteral("\\copy visits_copy FROM '%1' CSV").arg(csv)},
        &error);
    const double seconds = timer.nsecsElapsed() / 1e9;
    // An error is printed, but the measured time is still returned.
    if (!error.isEmpty()) std::fprintf(stderr, "copy: %s\n", qPrintable(error));
    return seconds;
}

void backlog(const Server& server, int rows, int batchSize) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Links.mdb"));
    LinksDatabase::createEmpty(file);
    OutboxSchema::install(file, QStringLiteral("bench"));
    BenchLog::fill(file, rows, BenchLog::kScatteredAddresses);

    // The floor is taken first and leaves the queue as it found it, so delivery then sends the
    // same rows.
    const double copySeconds = copyFloor(server, file, rows);

    // A machine label per batch size lets the count below pick out only this run's rows in visits.
    const QString machine = QStringLiteral("backlog-%1").arg(batchSize);
    CentralUploader::Options options = optionsFor(server, file, Mode::ServerUp, machine);
    options.batchSize = batchSize;
    CentralDelivery delivery(options);
    QElapsedTimer timer;
    // The timer starts before delivery.start(), so the rate includes delivery's own start.
    timer.start();
    delivery.start();
    const CentralOutbox outbox(file);
    while (outbox.queuedCount().value > 0) QThread::msleep(20);
    const double seconds = timer.nsecsElapsed() / 1e9;
    delivery.stop();
    // The count of delivered rows is printed beside the rate, so a short delivery shows up in the
    // output.
    const QStringList delivered = server.pg.sql(
        server.database,
        QStringLiteral("SELECT count(*) FROM visits WHERE machine = '%1'").arg(machine));

    std::printf("\nBacklog of %d rows (%s delivered)\n", rows, qPrintable(delivered.value(0)));
    std::printf("  delivery, batches of %-19d %9.2f s  %9.0f rows/s\n", batchSize, seconds,
                rows / seconds);
    std::printf("  %-40s %9.2f s  %9.0f rows/s\n", "psql \\copy of the same rows (floor)",
                copySeconds, rows / copySeconds);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Uses the offscreen platform unless one is already set, so the bench runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The backlog defaults to 100000 rows; an unparsable argument gives 0.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    Server server;
    // Nothing is measured without a reachable test cluster.
    if (!server.pg.available()) {
        std::fprintf(stderr, "bench_central: run it through scripts/with-postgres.sh\n");
        return 1;
    }
    server.database = server.pg.createDatabase(QStringLiteral(ZELVO_CENTRAL_SQL));
    server.writer = server.pg.createWriter(QStringLiteral("bench"));
    // The password file holds the writer's password for this cluster's port; `passwords` keeps it
    // on disk until main returns.
    QTemporaryDir passwords;
    writePasswordFile(passwords.filePath(QStringLiteral("pgpass")), server.pg.port(), server.writer,
                      QStringLiteral("bench"));

    navigation(server);
    // Each batch size gets its own freshly filled file and its own floor.
    for (const int batchSize : {500, 2000}) backlog(server, rows, batchSize);
    return 0;
}
