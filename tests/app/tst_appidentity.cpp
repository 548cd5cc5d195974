#include <QApplication>
#include <QDialog>
#include <QtTest>

#include "app/AppIdentity.h"

// The application's names: the engine's folder name, and no display name that the desktop
// would append to every window's title.
class TestAppIdentity : public QObject {
    Q_OBJECT

private slots:
    void namesWithoutADisplayName() {
        AppIdentity::apply();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Zelvo"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Browser"));
        // Unset, Qt falls back to the application name.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Browser"));
        QDialog window;
        window.setWindowTitle(QStringLiteral("Zelvo Browser Wizard"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("Zelvo Browser Wizard"));
    }
};

QTEST_MAIN(TestAppIdentity)
#include "tst_appidentity.moc"
