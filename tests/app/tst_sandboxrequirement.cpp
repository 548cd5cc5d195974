/*
 * Checks SandboxRequirement::refusal over a table of cases: a non-empty text means refusal, and a
 * refusal must say that root cannot run the program and point to an ordinary user.
 */
#include <QtTest>

#include "app/SandboxRequirement.h"

// When the program refuses to start: only as root with the engine's sandbox left on.
class SandboxRequirementTest : public QObject {
    Q_OBJECT

private slots:
    // As root, one of three things avoids refusal: the disable variable, a whole "--no-sandbox"
    // word among the engine flags, or that word as an argument after the program name.
    // "--no-sandboxes" is a different word and does not count. arguments[0] is the program's own
    // name, so a program named like the flag is still refused.
    void refusesOnlyRootWithTheSandboxOn_data() {
        QTest::addColumn<bool>("root");
        QTest::addColumn<bool>("disableVariable");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");
        const QStringList plain{"zelvo-browser"};
        QTest::newRow("ordinary user") << false << false << QByteArray() << plain << false;
        QTest::newRow("ordinary user, sandbox off")
            << false << true << QByteArray() << plain << false;
        QTest::newRow("root") << true << false << QByteArray() << plain << true;
        QTest::newRow("root, other engine flags")
            << true << false << QByteArray("--disable-gpu --no-sandboxes") << plain << true;
        QTest::newRow("root, variable set") << true << true << QByteArray() << plain << false;
        // Two spaces between the flags still leave "--no-sandbox" as a separate word.
        QTest::newRow("root, flag among the engine flags")
            << true << false << QByteArray("--disable-gpu  --no-sandbox") << plain << false;
        QTest::newRow("root, flag as an argument")
            << true << false << QByteArray() << QStringList{"zelvo-browser", "--no-sandbox"}
            << false;
        QTest::newRow("root, program itself named like the flag")
            << true << false << QByteArray() << QStringList{"--no-sandbox"} << true;
    }

    void refusesOnlyRootWithTheSandboxOn() {
        QFETCH(bool, root);
        QFETCH(bool, disableVariable);
        QFETCH(QByteArray, flags);
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        const QString reason = SandboxRequirement::refusal(root, disableVariable, flags, arguments);
        // Only whether a reason was given is compared; the text is checked below, and only for
        // refusals.
        QCOMPARE(!reason.isEmpty(), refused);
        if (refused) {
            QVERIFY2(reason.contains(QStringLiteral("cannot run as root")), qPrintable(reason));
            QVERIFY2(reason.contains(QStringLiteral("ordinary user")), qPrintable(reason));
        }
    }
};

QTEST_GUILESS_MAIN(SandboxRequirementTest)
#include "tst_sandboxrequirement.moc"
