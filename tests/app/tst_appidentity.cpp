#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QtTest>

#include "app/AppIdentity.h"

// The application's names: the engine's folder name, and no display name that the desktop
// would append to every window's title.
class TestAppIdentity : public QObject {
    Q_OBJECT

    // The title the X server holds for a window, which is what a desktop's title bar shows.
    static QString titleOnTheDisplay(const QWidget& window) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()),
                     QStringLiteral("_NET_WM_NAME")});
        if (!xprop.waitForFinished() || xprop.exitCode() != 0) return QStringLiteral("(no xprop)");
        // _NET_WM_NAME(UTF8_STRING) = "the title"
        const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
        const qsizetype first = line.indexOf(QLatin1Char('"'));
        return line.mid(first + 1, line.lastIndexOf(QLatin1Char('"')) - first - 1);
    }

private slots:
    void initTestCase() { AppIdentity::apply(); }

    void namesWithoutADisplayName() {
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

    // On a real X display (CTest runs this program a second time under Xvfb), each title
    // reaches the title bar as it is, and a window without one shows the application name.
    void titleBarsOnTheDisplay_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wizard") << "Zelvo Browser Wizard"
                                << "Zelvo Browser Wizard";
        QTest::newRow("company name") << "Greenfield  School"
                                      << "Greenfield  School";
        QTest::newRow("untitled") << QString() << "Browser";
    }
    void titleBarsOnTheDisplay() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Needs an X display: the Xvfb run checks the title bars.");
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QDialog window;
        window.setWindowTitle(title);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(titleOnTheDisplay(window), shown);
    }
};

QTEST_MAIN(TestAppIdentity)
#include "tst_appidentity.moc"
