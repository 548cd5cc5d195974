/*
 * End-to-end test that fills the wizard's ToolBar and Links tabs by clicks and keys, then opens a
 * browser window through FakeWindowFixture. It checks that the toolbar button and the quick-link
 * combo show the entries and navigate to them. init and cleanup bracket each test with begin/end
 * and point XDG_DATA_HOME into the application directory for the test's duration.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "FakeWindowFixture.h"
#include "browser/CustomToolbar.h"
#include "state/SettingsKeys.h"
#include "wizard/WizardDialog.h"

// What the administrator enters on the wizard's "ToolBar" and "Links" tabs is what a browser
// window created afterwards shows and runs.
class TestWizardToBrowser : public QObject, private FakeWindowFixture {
    Q_OBJECT

    template <typename T>
    static T* control(const WizardDialog& wizard, const char* name) {
        // Finds a child recursively by objectName; a missing name stops the whole run.
        T* found = wizard.findChild<T*>(QLatin1String(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

private slots:
    void init() {
        begin();
        qputenv("XDG_DATA_HOME", m_env->appPath().toUtf8() + "/data");
    }
    void cleanup() {
        end();
        qunsetenv("XDG_DATA_HOME");
    }

    void buttonAndLinkReachANewWindow() {
        QPixmap picture(32, 32);
        picture.fill(Qt::darkBlue);
        const QString ico = m_env->appPath() + QStringLiteral("/school.ico");
        QVERIFY(picture.save(ico, "ICO"));
        m_env->settings->write(SettingsKeys::kButtonCount, SettingsKeys::kAmount,
                               QStringLiteral("19"));
        WizardDialog wizard(m_env->services());
        wizard.startUp();

        control<QPushButton>(wizard, "AddNewIcon")->click();
        auto* name = control<QLineEdit>(wizard, "IconName");
        QTest::keyClicks(name, QStringLiteral("School"));
        QTest::keyClick(name, Qt::Key_Return);
        // The file is queued before SearchPath is clicked, so the fake file dialog answers with
        // the icon just saved.
        m_env->dialogs.files << ico;
        control<QPushButton>(wizard, "SearchPath")->click();
        auto* command = control<QLineEdit>(wizard, "IconCommandLine");
        QTest::keyClicks(command, QStringLiteral("http://school.example/"));
        QTest::keyClick(command, Qt::Key_Return);
        control<QPushButton>(wizard, "AddToToolBar")->click();

        control<QPushButton>(wizard, "NewRec")->click();
        QTest::keyClicks(control<QLineEdit>(wizard, "LinkName"), QStringLiteral("Library"));
        QTest::keyClicks(control<QLineEdit>(wizard, "URL"), QStringLiteral("library.example"));
        control<QPushButton>(wizard, "AddRec")->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        BrowserWindow* window = open();
        QToolButton* button = window->customToolbar().buttons().first();
        QCOMPARE(button->toolTip(), QStringLiteral("School"));
        QVERIFY(!button->icon().isNull());
        auto* quickLinks = child<QComboBox>(window, "Combo1");
        QCOMPARE(quickLinks->count(), 1);
        QCOMPARE(quickLinks->itemText(0), QStringLiteral("Library"));
        button->click();
        // Emitting activated directly stands in for a user's choice, since setCurrentIndex would
        // not emit activated.
        emit quickLinks->activated(0);
        // The order of calls matches the order of the clicks: the toolbar button first, then the
        // quick link.
        QCOMPARE(fake(window)->calls,
                 (QStringList{"Navigate http://school.example/", "Navigate library.example"}));
    }
};

QTEST_MAIN(TestWizardToBrowser)
#include "tst_wizardtobrowser.moc"
