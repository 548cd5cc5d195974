/*
 * Tests CentralDelivery end to end against the PostgreSQL cluster that PgTestServer drives. Rows
 * logged in a TestMachine's links database are queued, then delivered in batches by a writer login
 * whose password comes from a libpq password file, and read back from the central visits table
 * through psql. initTestCase() creates the writer and the password file once, and init() gives
 * each test a database of its own, so one test's seq numbers never meet another's. Tests stop the
 * server, kill a child delivery program or hold the uploader inside a batch through batchStepHook,
 * then check that every row arrives once and in order. The writer's rights and CentralLogReader
 * are checked on the same cluster.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <csignal>

#include "CentralFixture.h"
#include "PgTestServer.h"
#include "central/CentralDelivery.h"
#include "central/CentralLogReader.h"

namespace {

// Bound, in milliseconds, on each wait for the cluster, the delivery thread or the child program.
constexpr int kPatienceMs = 60'000;
// Written into the password file; wrongPasswordKeepsRowsQueued() swaps it for a wrong one and
// back.
const QString kWriterPassword = QStringLiteral("right horse battery");

// The central log's rows of `machine` as "seq|user|address|host|refused|has time", in order.
QStringList centralRows(const PgTestServer& server, const QString& database,
                        const QString& machine) {
    // psql joins the columns with '|' and prints booleans as t or f, which is the form
    // expectedRows() builds.
    return server.sql(database,
                      QStringLiteral("SELECT seq, user_name, address, COALESCE(host, ''), refused, "
                                     "visited_at IS NOT NULL FROM visits WHERE machine = '%1' "
                                     "ORDER BY seq")
                          .arg(machine));
}

// What centralRows() holds after `texts` were delivered in order from seq `firstSeq` on.
QStringList expectedRows(const QStringList& texts, qint64 firstSeq = 1) {
    QStringList rows;
    for (const QString& text : texts) {
        const bool refused = text.endsWith(QLatin1String(" RESTRICTION ATTEMPT"));
        static const QRegularExpression hostPart(QStringLiteral("^https?://([^/]+)/"));
        const QString host = hostPart.match(text).captured(1).toLower();
        rows << QStringLiteral("%1|pupil|%2|%3|%4|t")
                    .arg(firstSeq++)
                    .arg(text, host, refused ? QStringLiteral("t") : QStringLiteral("f"));
    }
    return rows;
}

}  // namespace

class TestCentralDelivery : public QObject {
    Q_OBJECT

private slots:
    // The first database's name is dropped, because init() makes a fresh one per test.
    // writePasswordFile() sets PGPASSFILE for the whole process, so every CentralDelivery here
    // logs in through that file.
    void initTestCase() {
        if (!m_server.available()) {
            if (PgTestServer::required()) QFAIL("No PostgreSQL cluster in the environment.");
            QSKIP("Needs a PostgreSQL cluster: run through scripts/with-postgres.sh.");
        }
        // The first database brings the writers' group along.
        QVERIFY(!m_server.createDatabase(QStringLiteral(ZELVO_CENTRAL_SQL)).isEmpty());
        m_writer = m_server.createWriter(kWriterPassword);
        QVERIFY(!m_writer.isEmpty());
        QVERIFY(writePasswordFile(m_passwords.filePath(QStringLiteral("pgpass")), m_server.port(),
                                  m_writer, kWriterPassword));
    }

    void init() {
        // A fresh database per test, so each machine name's seq count starts empty.
        m_database = m_server.createDatabase(QStringLiteral(ZELVO_CENTRAL_SQL));
        QVERIFY(!m_database.isEmpty());
    }

    // Rows logged before delivery started, and rows logged while it runs, each arrive once,
    // in order, numbered from 1 per machine, with the user, host and refusal derived.
    void twoMachinesDeliverEveryRowOnce() {
        // Two machines share the writer login and database under different machine names; the
        // first also logs a refused visit and a file address.
        TestMachine first, second;
        const QStringList firstEarly =
            addresses(QStringLiteral("a"), 4)
            << QStringLiteral("https://Blocked.Example/x RESTRICTION ATTEMPT")
            << QStringLiteral("file:///home/pupil/page.html");
        const QStringList secondEarly = addresses(QStringLiteral("b"), 5);
        first.log(firstEarly);
        second.log(secondEarly);

        CentralDelivery deliverFirst(
            first.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-1")));
        CentralDelivery deliverSecond(
            second.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-2")));
        // The late rows are logged after both deliveries have started, so they join the queue
        // while sending is already under way.
        deliverFirst.start();
        deliverSecond.start();
        const QStringList firstLate = addresses(QStringLiteral("c"), 4);
        first.log(firstLate);

        // Polled until both local queues are empty.
        QTRY_COMPARE_WITH_TIMEOUT(first.queued() + second.queued(), 0, kPatienceMs);
        QVERIFY(deliverFirst.stop());
        QVERIFY(deliverSecond.stop());
        // lab-1 must hold the early then the late texts in logging order, numbered 1 to 10.
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-1")),
                 expectedRows(firstEarly + firstLate));
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-2")),
                 expectedRows(secondEarly));
        // A clean run leaves no error behind.
        QCOMPARE(deliverFirst.deliveryStatus().lastError, QString());
    }

    // Sent holds a batch after its rows went out but before commit; Committed holds it after
    // commit while the rows are still queued locally.
    void serverStoppedInBatch_data() {
        QTest::addColumn<CentralUploader::BatchStep>("step");
        QTest::newRow("sent, not committed") << CentralUploader::BatchStep::Sent;
        QTest::newRow("committed, still queued") << CentralUploader::BatchStep::Committed;
    }

    // The server goes down inside the second batch and comes back: nothing lost or doubled.
    void serverStoppedInBatch() {
        QFETCH(CentralUploader::BatchStep, step);
        TestMachine machine;
        const QStringList texts = addresses(QStringLiteral("d"), 10);
        machine.log(texts);
        CentralUploader::Options options =
            machine.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-3"));
        // The hook runs on the delivery thread, hence the atomics read by the polls here. With
        // batchSize 3 and 10 rows, the second batch holds seqs 4 to 6, so the stop hits that batch
        // either uncommitted or committed but still queued.
        std::atomic<int> batches{0};
        std::atomic<bool> stopped{false};
        const PgTestServer& server = m_server;
        options.batchStepHook = [&, step](CentralUploader::BatchStep at) {
            // Only the chosen step counts, and server.stop() runs inside the hook, before the
            // batch can go on.
            if (at == step && ++batches == 2) stopped = server.stop();
        };
        CentralDelivery delivery(options);
        delivery.start();

        QTRY_VERIFY_WITH_TIMEOUT(stopped, kPatienceMs);
        // The broken batch must show up as an error while rows are still queued.
        QTRY_VERIFY_WITH_TIMEOUT(!delivery.deliveryStatus().lastError.isEmpty(), kPatienceMs);
        QVERIFY(machine.queued() > 0);
        // After the restart, the retries, 50 to 400 ms apart in TestMachine's options, empty the
        // queue. The central rows must then be exactly seqs 1 to 10, whether or not the second
        // batch was committed before the stop.
        QVERIFY(m_server.start());
        QTRY_COMPARE_WITH_TIMEOUT(machine.queued(), 0, kPatienceMs);
        QVERIFY(delivery.stop());
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-3")), expectedRows(texts));
    }

    // The same two steps as serverStoppedInBatch().
    void killedProgramDeliversAtNextStart_data() { serverStoppedInBatch_data(); }

    // A program killed inside a batch leaves its rows queued; the next start sends them once.
    void killedProgramDeliversAtNextStart() {
        QFETCH(CentralUploader::BatchStep, step);
        TestMachine machine;
        const QStringList texts = addresses(QStringLiteral("e"), 8);
        machine.log(texts);

        // delivery_child prints 'in batch' at the chosen step of its first batch and then blocks
        // reading its input.
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(ZELVO_DELIVERY_CHILD),
                    {machine.file(), m_server.port(), m_database, m_writer, QStringLiteral("lab-4"),
                     step == CentralUploader::BatchStep::Sent ? QStringLiteral("sent")
                                                              : QStringLiteral("committed")});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        // Output is gathered across reads, since the line may arrive in pieces.
        QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains("in batch"),
                                 kPatienceMs);
        // kill() ends the child at once, before its held batch can go on.
        child.kill();
        QVERIFY(child.waitForFinished(kPatienceMs));
        // The killed batch's rows must still be in the local queue.
        QVERIFY(machine.queued() > 0);

        // Same machine name lab-4, so a batch the child had already committed must not be stored
        // twice.
        CentralDelivery delivery(
            machine.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-4")));
        delivery.start();
        QTRY_COMPARE_WITH_TIMEOUT(machine.queued(), 0, kPatienceMs);
        QVERIFY(delivery.stop());
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-4")), expectedRows(texts));
    }

    // Stopping inside a batch that does not end waits a bounded time and leaves the thread
    // running; once the batch ends, it is rolled back, not committed, and the thread ends.
    void stopInsideABatchLeavesItUncommitted() {
        TestMachine machine;
        const QStringList texts = addresses(QStringLiteral("s"), 4);
        machine.log(texts);
        CentralUploader::Options options =
            machine.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-9"));
        // inBatch tells this thread the first batch has been sent; release keeps the delivery
        // thread inside the hook until the test lets it go.
        QSemaphore inBatch, release;
        options.batchStepHook = [&](CentralUploader::BatchStep step) {
            if (step != CentralUploader::BatchStep::Sent) return;
            inBatch.release();
            release.acquire();
        };
        CentralDelivery delivery(options);
        delivery.start();
        QVERIFY(inBatch.tryAcquire(1, kPatienceMs));
        // A 50 ms stop fails while the thread is held in the hook, and running() already reports
        // false afterwards.
        QVERIFY(!delivery.stop(std::chrono::milliseconds(50)));
        QVERIFY(!delivery.running());
        // Letting the hook return ends the batch, which must roll back rather than commit.
        release.release();

        // The delivery's session ends with its thread.
        const QString sessions =
            QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1'")
                .arg(m_writer);
        // Once the writer has no session left, no row may have reached lab-9 and all 4 rows must
        // still be queued locally.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sql(m_database, sessions), QStringList{"0"},
                                  kPatienceMs);
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-9")), QStringList());
        QCOMPARE(machine.queued(), qint64(texts.size()));
    }

    // A new Links.mdb starts its own count at 1, but delivery numbers on from the server's.
    void replacedDatabaseDoesNotReuseNumbers() {
        // f1 to f3 go out as seqs 1 to 3; the scoped delivery is destroyed before reset().
        TestMachine machine;
        const QStringList before = addresses(QStringLiteral("f"), 3);
        machine.log(before);
        {
            CentralDelivery delivery(
                machine.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-5")));
            delivery.start();
            QTRY_COMPARE_WITH_TIMEOUT(machine.queued(), 0, kPatienceMs);
        }
        // After reset(), the next delivery must number g1 and g2 as 4 and 5, following the
        // server's seqs for lab-5.
        machine.reset();
        const QStringList after = addresses(QStringLiteral("g"), 2);
        machine.log(after);
        CentralDelivery delivery(
            machine.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-5")));
        delivery.start();
        QTRY_COMPARE_WITH_TIMEOUT(machine.queued(), 0, kPatienceMs);
        QVERIFY(delivery.stop());
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-5")),
                 expectedRows(before + after));
    }

    // The server refuses the login: rows stay queued and the status says why; once the
    // password file is right, they go.
    void wrongPasswordKeepsRowsQueued() {
        TestMachine machine;
        const QStringList texts = addresses(QStringLiteral("h"), 4);
        machine.log(texts);
        // This is the file PGPASSFILE already names, so overwriting it changes the password every
        // delivery reads.
        const QString passwordFile = m_passwords.filePath(QStringLiteral("pgpass"));
        QVERIFY(
            writePasswordFile(passwordFile, m_server.port(), m_writer, QStringLiteral("wrong")));

        CentralDelivery delivery(
            machine.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-6")));
        delivery.start();
        QTRY_VERIFY_WITH_TIMEOUT(delivery.deliveryStatus().lastError.contains(
                                     QLatin1String("password authentication failed")),
                                 kPatienceMs);
        // While refused: delivery stays enabled, all 4 rows stay queued, no delivery time is set
        // and nothing reaches the server.
        const DeliveryStatus status = delivery.deliveryStatus();
        QVERIFY(status.enabled);
        QCOMPARE(status.queued, qint64(texts.size()));
        QCOMPARE(status.lastDeliveryAt, QDateTime());
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-6")), QStringList());

        // Writing the right password back is enough; the running delivery succeeds on a later
        // retry without a restart.
        QVERIFY(writePasswordFile(passwordFile, m_server.port(), m_writer, kWriterPassword));
        QTRY_COMPARE_WITH_TIMEOUT(machine.queued(), 0, kPatienceMs);
        QVERIFY(delivery.stop());
        QCOMPARE(centralRows(m_server, m_database, QStringLiteral("lab-6")), expectedRows(texts));
    }

    // The writer may insert and may read only the key columns machine and seq; every other read or
    // change must be refused.
    void writerRights_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("insert") << "INSERT INTO visits (machine, seq, address, refused) VALUES "
                                   "('x', 1, 'https://a.example/', false) ON CONFLICT "
                                   "(machine, seq) DO NOTHING"
                                << true;
        QTest::newRow("read keys") << "SELECT machine, seq FROM visits" << true;
        QTest::newRow("read addresses") << "SELECT address FROM visits" << false;
        QTest::newRow("read users") << "SELECT user_name FROM visits" << false;
        QTest::newRow("read all") << "SELECT * FROM visits" << false;
        QTest::newRow("change") << "UPDATE visits SET refused = true" << false;
        QTest::newRow("delete") << "DELETE FROM visits" << false;
        QTest::newRow("empty") << "TRUNCATE visits" << false;
    }

    // psql() drops PGPASSFILE and passes the writer's password directly, so the password file
    // plays no part here.
    void writerRights() {
        QFETCH(QString, statement);
        QFETCH(bool, allowed);
        QString error;
        m_server.psql(m_database, {QStringLiteral("-c"), statement}, &error, m_writer,
                      kWriterPassword);
        if (allowed)
            QCOMPARE(error, QString());
        else
            QVERIFY2(error.contains(QLatin1String("permission denied")), qPrintable(error));
    }

    // The administrator, with a login of their own, reads every machine's rows, filtered by
    // machine or by user; the answers come back as signals.
    void administratorReadsTheCentralLog() {
        // lab-7 logs two rows as pupil; lab-8's outbox is installed again under bob, so its one
        // refused row is sent as bob.
        TestMachine first, second;
        first.log(addresses(QStringLiteral("r"), 2));
        QCOMPARE(OutboxSchema::install(second.file(), QStringLiteral("bob")), QString());
        second.log({QStringLiteral("https://S.example/1 RESTRICTION ATTEMPT")});
        {
            CentralDelivery deliverFirst(
                first.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-7")));
            CentralDelivery deliverSecond(
                second.options(m_server.port(), m_database, m_writer, QStringLiteral("lab-8")));
            deliverFirst.start();
            deliverSecond.start();
            QTRY_COMPARE_WITH_TIMEOUT(first.queued() + second.queued(), 0, kPatienceMs);
        }
        // A reader login, as the administrator's dialog would use.
        const QString admin = m_server.createReader(m_database, QStringLiteral("teacher"));
        CentralSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = m_server.port();
        settings.database = m_database;
        // The settings carry no user; the reader takes its login and password as arguments.
        settings.machine = QStringLiteral("this machine");

        CentralLogReader reader(settings, admin, QStringLiteral("teacher"));
        QSignalSpy names(&reader, &CentralLogReader::namesRead);
        reader.readNames();
        QVERIFY(names.wait(kPatienceMs));
        // Machine and user names come back sorted; the third argument is the error, empty on
        // success.
        QCOMPARE(names.at(0).at(0).toStringList(), (QStringList{"lab-7", "lab-8"}));
        QCOMPARE(names.at(0).at(1).toStringList(), (QStringList{"bob", "pupil"}));
        QCOMPARE(names.at(0).at(2).toString(), QString());

        QSignalSpy visits(&reader, &CentralLogReader::visitsRead);
        CentralLogReader::Filter byMachine;
        byMachine.machine = QStringLiteral("lab-8");
        reader.readVisits(byMachine);
        QVERIFY(visits.wait(kPatienceMs));
        auto rows = visits.at(0).at(0).value<QList<CentralLogReader::Visit>>();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).address, QStringLiteral("https://S.example/1 RESTRICTION ATTEMPT"));
        // The stored host is the lower-cased host of the address.
        QCOMPARE(rows.at(0).host, QStringLiteral("s.example"));
        QCOMPARE(rows.at(0).user, QStringLiteral("bob"));
        QVERIFY(rows.at(0).refused);
        QVERIFY(rows.at(0).visitedAt.isValid());

        CentralLogReader::Filter byUser;
        byUser.user = QStringLiteral("pupil");
        reader.readVisits(byUser);
        QVERIFY(visits.wait(kPatienceMs));
        // The second visitsRead; both pupil rows come from lab-7.
        rows = visits.at(1).at(0).value<QList<CentralLogReader::Visit>>();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).machine, QStringLiteral("lab-7"));

        // A wrong password is answered through the same signal: an empty list of visits, with the
        // server's refusal as the second argument.
        CentralLogReader wrong(settings, admin, QStringLiteral("not the password"));
        QSignalSpy refused(&wrong, &CentralLogReader::visitsRead);
        wrong.readVisits({});
        QVERIFY(refused.wait(kPatienceMs));
        QVERIFY(refused.at(0).at(0).value<QList<CentralLogReader::Visit>>().isEmpty());
        QVERIFY(refused.at(0).at(1).toString().contains(
            QLatin1String("password authentication failed")));
    }

private:
    PgTestServer m_server;
    QTemporaryDir m_passwords;
    QString m_writer;
    QString m_database;
};

// No GUI is needed: delivery and reading use only the event loop for signals and timers.
QTEST_GUILESS_MAIN(TestCentralDelivery)
#include "tst_centraldelivery.moc"
