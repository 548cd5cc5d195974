/*
 * Drives the wizard's Settings tab through its widgets on a WizardFixture. setUp in init gives
 * each slot fresh settings and locks. write seeds keys before startWizard or shownOnTab builds the
 * dialog, and read checks what the widgets stored. The slots cover the re-initialize button, the
 * kiosk check boxes and idle-minutes spin box, keys locked by the system settings file, and
 * whether the tab fits the smallest screen. runSettingsTabTests runs the class inside the combined
 * wizard test program.
 */
#include <QSpinBox>

#include "ScreenFit.h"
#include "WizardFixture.h"
#include "WizardTests.h"
#include "state/AppSettings.h"

// The "Settings" tab: re-initializing the settings, and the kiosk's options.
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
        // The version is among the reset keys, but this lock keeps its stored value through the
        // reinitialize.
        m_locks->lock(QStringLiteral("Version"), QStringLiteral("1"));
        const auto wizard = startWizard();
        // Start-up messages are dropped, so the count checked after the click covers only the
        // button's own message.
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

    // Pairs each check box's object name with the Kiosk key it stores.
    void kioskBoxesStoreTheirKeyWhenClicked_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("exit") << "KioskExitLocked"
                              << "ExitLocked";
        QTest::newRow("full screen") << "KioskFullScreen"
                                     << "FullScreen";
        QTest::newRow("admin commands") << "KioskHideAdmin"
                                        << "HideAdminCommands";
        QTest::newRow("fresh sessions") << "KioskFreshSessions"
                                        << "FreshSessions";
    }

    void kioskBoxesStoreTheirKeyWhenClicked() {
        QFETCH(QString, box);
        QFETCH(QString, key);
        // The key is kept as Latin-1 bytes because write and read take the key as a const char*.
        const QByteArray keyName = key.toLatin1();
        write(K::kKiosk, keyName.constData(), QStringLiteral("1"));
        const auto wizard = shownOnTab("Settings");
        auto* check = child<QCheckBox>(*wizard, box.toLatin1().constData());
        // A seeded 1 shows the box checked and enabled. Each click then stores the new state
        // immediately, first 0 and then 1, without any dialog.
        QVERIFY(check->isChecked());
        QVERIFY(check->isEnabled());
        check->click();
        QCOMPARE(read(K::kKiosk, keyName.constData()), QStringLiteral("0"));
        check->click();
        QCOMPARE(read(K::kKiosk, keyName.constData()), QStringLiteral("1"));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // A locked key shows disabled with the lock tool tip. A click changes neither the box nor the
    // stored value, while the other boxes stay enabled, so the lock applies only to its own key.
    void lockedKioskKeyShowsDisabledAndStaysAsStored() {
        write(K::kKiosk, K::kFullScreen, QStringLiteral("1"));
        m_locks->lock(QStringLiteral("Kiosk"), QStringLiteral("FullScreen"));
        const auto wizard = shownOnTab("Settings");
        auto* locked = child<QCheckBox>(*wizard, "KioskFullScreen");
        QVERIFY(locked->isChecked());
        QVERIFY(!locked->isEnabled());
        QCOMPARE(locked->toolTip(),
                 QStringLiteral("Set by the system settings file; it cannot be changed here."));
        locked->click();
        QVERIFY(locked->isChecked());
        QCOMPARE(read(K::kKiosk, K::kFullScreen), QStringLiteral("1"));
        QVERIFY(child<QCheckBox>(*wizard, "KioskExitLocked")->isEnabled());
        QVERIFY(child<QCheckBox>(*wizard, "KioskHideAdmin")->isEnabled());
    }

    // A stored idle time of 5 makes freshSessions true even though no FreshSessions value is
    // stored. Setting the box to 0 stores "0" and turns fresh sessions off. The AppSettings
    // object, built before these changes, reflects each one, as the read-back of 12 shows.
    void idleMinutesStoreAndTurnFreshSessionsOn() {
        write(K::kKiosk, K::kIdleMinutes, QStringLiteral("5"));
        const auto wizard = shownOnTab("Settings");
        auto* idle = child<QSpinBox>(*wizard, "KioskIdleMinutes");
        QCOMPARE(idle->value(), 5);
        AppSettings settings(*m_locks);
        QVERIFY(!settings.freshSessionsStored());
        QVERIFY(settings.freshSessions());
        idle->setValue(0);
        QCOMPARE(read(K::kKiosk, K::kIdleMinutes), QStringLiteral("0"));
        QVERIFY(!settings.freshSessions());
        idle->setValue(12);
        QCOMPARE(settings.idleMinutes(), 12);
    }

    // A programmatic setValue on the locked spin box neither writes the key nor leaves 9 shown:
    // both the stored value and the box read 3 afterwards.
    void lockedIdleMinutesStayAsStored() {
        write(K::kKiosk, K::kIdleMinutes, QStringLiteral("3"));
        m_locks->lock(QStringLiteral("Kiosk"), QStringLiteral("IdleMinutes"));
        const auto wizard = shownOnTab("Settings");
        auto* idle = child<QSpinBox>(*wizard, "KioskIdleMinutes");
        QVERIFY(!idle->isEnabled());
        idle->setValue(9);
        QCOMPARE(read(K::kKiosk, K::kIdleMinutes), QStringLiteral("3"));
        QCOMPARE(idle->value(), 3);
    }

    // Settings is the last tab. The size needed is the larger of the minimum and preferred size
    // hints in each direction.
    void settingsTabFitsTheSmallestScreen() {
        const auto wizard = startWizard();
        auto* tabs = child<QTabWidget>(*wizard, "SSTab1");
        tabs->setCurrentIndex(tabs->count() - 1);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Settings"));
        const QSize needed = wizard->minimumSizeHint().expandedTo(wizard->sizeHint());
        QVERIFY2(ScreenFit::fits(needed),
                 qPrintable(ScreenFit::describe(wizard->objectName(), needed)));
    }
};

// Runs the class with QTest::qExec; the result is nonzero when any slot fails, which the combined
// main counts.
int runSettingsTabTests(int argc, char** argv) {
    TestSettingsTab tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_settingstab.moc"
