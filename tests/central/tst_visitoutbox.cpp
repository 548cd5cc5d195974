/*
 * Exercises the visit queue kept inside the links database. Visits are logged through TestMachine
 * or LinksDatabase, then read back with CentralOutbox::claim, which takes a row count, a machine
 * name and a sequence counter passed by reference. Claimed rows keep their sequence numbers until
 * markDelivered. Later tests check that the queue survives a schema install on an older file,
 * clearing the log and compaction. A data-driven case checks the host and refusal that VisitText
 * derives from a visit's text.
 */
#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include "CentralFixture.h"
#include "DatabaseFixture.h"
#include "state/AppPaths.h"
#include "state/DatabaseCompactor.h"
#include "state/VisitText.h"

namespace {

// Flattens claimed rows to their texts, in claim order, so a whole claim can be compared with one
// QCOMPARE.
QStringList textsOf(const QList<CentralOutbox::Row>& rows) {
    QStringList texts;
    for (const CentralOutbox::Row& row : rows) texts << row.text;
    return texts;
}

// Flattens claimed rows to their sequence numbers, in claim order.
QList<qint64> seqsOf(const QList<CentralOutbox::Row>& rows) {
    QList<qint64> seqs;
    for (const CentralOutbox::Row& row : rows) seqs << row.seq;
    return seqs;
}

}  // namespace

class TestVisitOutbox : public QObject {
    Q_OBJECT

private slots:
    // Every visit row is queued with its exact text, the time it was logged and the user.
    void visitsAreQueuedAsLogged() {
        TestMachine machine;
        const QStringList texts{QStringLiteral("https://a.example/"),
                                QStringLiteral("https://b.example/ RESTRICTION ATTEMPT"),
                                QStringLiteral("")};
        // The two clock readings bracket the logging call, so each row's time must fall between
        // them. The one-millisecond slack on each side allows for rounding.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        machine.log(texts);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        qint64 next = 1;
        const auto claimed = CentralOutbox(machine.file()).claim(10, QStringLiteral("m"), next);
        QVERIFY2(claimed.ok(), qPrintable(claimed.error));
        QCOMPARE(textsOf(claimed.value), texts);
        for (const CentralOutbox::Row& row : claimed.value) {
            QCOMPARE(row.user, QStringLiteral("pupil"));
            // visitedAtMs is optional. It must be present for rows logged with a time.
            QVERIFY(row.visitedAtMs);
            QVERIFY(*row.visitedAtMs >= before - 1 && *row.visitedAtMs <= after + 1);
        }
    }

    // A database made before the queue gets it at start-up, holding the rows already logged.
    void olderDatabaseQueuesItsLog() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Links.mdb"));
        QVERIFY(TestDatabase::makeOlderDatabase(
            file, {QStringLiteral("https://old/1"), QStringLiteral("https://old/2")}));
        // An empty string means success. Rows already in the older file get no time and an empty
        // user, while later visits carry the user given here.
        QCOMPARE(OutboxSchema::install(file, QStringLiteral("ann")), QString());
        // Installing again at the next start queues nothing twice.
        QCOMPARE(OutboxSchema::install(file, QStringLiteral("ann")), QString());
        QCOMPARE(LinksDatabase(file).appendVisit(QStringLiteral("https://new/")), QString());

        qint64 next = 1;
        const auto claimed = CentralOutbox(file).claim(10, QStringLiteral("m"), next);
        QVERIFY2(claimed.ok(), qPrintable(claimed.error));
        QCOMPARE(textsOf(claimed.value),
                 (QStringList{"https://old/1", "https://old/2", "https://new/"}));
        // Row 0 is a pre-existing row, so it has no logged time.
        QVERIFY(!claimed.value.at(0).visitedAtMs);
        QCOMPARE(claimed.value.at(0).user, QString());
        QCOMPARE(claimed.value.at(2).user, QStringLiteral("ann"));
    }

    // A row keeps the number it was given until it is delivered; new rows number on.
    void claimedRowsKeepTheirNumbers() {
        TestMachine machine;
        machine.log(addresses(QStringLiteral("k"), 5));
        const CentralOutbox outbox(machine.file());

        // Claiming numbers fresh rows from this counter and advances it. With 41 and two rows, the
        // rows get 41 and 42 and the counter ends at 43.
        qint64 next = 41;
        auto claimed = outbox.claim(2, QStringLiteral("lab-1"), next);
        QCOMPARE(seqsOf(claimed.value), (QList<qint64>{41, 42}));
        QCOMPARE(next, 43);
        // A resend after a failure: same rows, same machine and numbers, whatever is asked.
        qint64 other = 900;
        // The two undelivered rows come back first, still numbered 41 and 42 and tagged lab-1.
        // Only the one new row takes 900 from the second counter, which leaves it at 901.
        claimed = outbox.claim(3, QStringLiteral("lab-2"), other);
        QCOMPARE(seqsOf(claimed.value), (QList<qint64>{41, 42, 900}));
        QCOMPARE(claimed.value.at(1).machine, QStringLiteral("lab-1"));
        QCOMPARE(outbox.highestSeq(QStringLiteral("lab-1")).value, 42);

        // Delivering the row numbered 42 also drops the row numbered 41 before it. Of five rows, 3
        // stay queued: row 900 and two unclaimed rows.
        QCOMPARE(outbox.markDelivered(claimed.value.at(1).id), QString());
        QCOMPARE(machine.queued(), 3);
        claimed = outbox.claim(10, QStringLiteral("lab-2"), other);
        // Row 900 keeps its number, and the two unclaimed rows take 901 and 902 from the counter.
        QCOMPARE(seqsOf(claimed.value), (QList<qint64>{900, 901, 902}));
    }

    // Clearing the log and compacting the file keep every queued row and its number.
    void clearLogAndCompactionKeepTheQueue() {
        TestMachine machine;
        machine.log(addresses(QStringLiteral("m"), 400));
        const CentralOutbox outbox(machine.file());
        qint64 next = 1;
        // After delivering the 390th row, 10 rows remain. Three of them are then claimed as 391 to
        // 393, leaving the counter at 394.
        const auto delivered = outbox.claim(390, QStringLiteral("lab"), next);
        QCOMPARE(outbox.markDelivered(delivered.value.last().id), QString());
        QCOMPARE(outbox.claim(3, QStringLiteral("lab"), next).value.size(), 3);

        QCOMPARE(LinksDatabase(machine.file()).clearLog(), QString());
        // Clearing the visit log leaves all 10 undelivered queue rows in place.
        QCOMPARE(machine.queued(), 10);
        QCOMPARE(DatabaseCompactor(AppPaths::withPagesInside(QFileInfo(machine.file()).path()))
                     .compact(),
                 DatabaseCompactor::Outcome::Compacted);

        machine.log({QStringLiteral("https://after.example/")});
        const auto queued = outbox.claim(20, QStringLiteral("lab"), next);
        QCOMPARE(textsOf(queued.value), addresses(QStringLiteral("m"), 400).mid(390)
                                            << "https://after.example/");
        // Rows 391 to 393 keep their numbers through clearing and compaction. The first unclaimed
        // row takes 394 from the counter.
        QCOMPARE(seqsOf(queued.value).mid(0, 4), (QList<qint64>{391, 392, 393, 394}));
    }

    void derivedFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("refused");
        QTest::newRow("page") << "https://WWW.Example.ORG/a?b=c"
                              << "www.example.org" << false;
        // The port is dropped from the host, and the refusal suffix does not stop the host being
        // read.
        QTest::newRow("refused") << "http://games.example:8080/x RESTRICTION ATTEMPT"
                                 << "games.example" << true;
        // An international name comes back in its ASCII-compatible encoded form.
        QTest::newRow("international") << "https://bücher.example/"
                                       << "xn--bcher-kva.example" << false;
        QTest::newRow("file") << "file:///home/pupil/a.html"
                              << "" << false;
        // A text that is only the suffix counts as refused but has no host.
        QTest::newRow("suffix only") << " RESTRICTION ATTEMPT"
                                     << "" << true;
        // The suffix counts only at the end of the text, so this row is not refused.
        QTest::newRow("suffix inside") << "https://a.example/ RESTRICTION ATTEMPT/x"
                                       << "a.example" << false;
    }

    void derivedFields() {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(bool, refused);
        QCOMPARE(VisitText::host(text), host);
        QCOMPARE(VisitText::isRefused(text), refused);
    }
};

QTEST_GUILESS_MAIN(TestVisitOutbox)
#include "tst_visitoutbox.moc"
