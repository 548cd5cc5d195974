#include "WizardFixture.h"
#include "WizardTests.h"

// The "Settings" tab: re-initializing the settings.
class TestSettingsTab : public QObject, protected WizardFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }

    void reinitialiseButtonKeepsWhatItMust() {
        write(K::kButtonCount, K::kAmount, QStringLiteral("12"));
        storeQuickPassword(QStringLiteral("right"));
        const QString hash = read(K::kPassword, K::kHash);
        write(K::kToolName, "101", QStringLiteral("Beyond"));
        write(K::kToolName, "100", QStringLiteral("Last"));
        write(K::kVersion, K::kFirstKey, QStringLiteral("locked 1.0"));
        write(K::kCompanyInfo, "1", QStringLiteral("Acme"));
        m_locks->lock(QStringLiteral("Version"), QStringLiteral("1"));
        const auto wizard = startWizard();
        m_env->dialogs.messages.clear();

        child<QPushButton>(*wizard, "Command20")->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QVERIFY(m_env->dialogs.messages.first().startsWith(
            QStringLiteral("The settings have been reinitialized.")));
        QCOMPARE(read(K::kButtonCount, K::kAmount), QStringLiteral("12"));
        QCOMPARE(read(K::kPassword, K::kHash), hash);
        QCOMPARE(read(K::kToolName, "101"), QStringLiteral("Beyond"));
        QCOMPARE(read(K::kVersion, K::kFirstKey), QStringLiteral("locked 1.0"));
        QCOMPARE(read(K::kToolName, "100"), QString());
        QCOMPARE(read(K::kCompanyInfo, "1"), QString());
        QCOMPARE(read(K::kHome, K::kFirstKey),
                 AppPaths::withPagesInside(m_env->appPath()).vendorProblemPage());
    }
};

int runSettingsTabTests(int argc, char** argv) {
    TestSettingsTab tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_settingstab.moc"
