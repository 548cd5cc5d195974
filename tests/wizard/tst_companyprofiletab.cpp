/*
 * Drives the company-profile fields with real keyboard focus changes, then reads the INI file
 * directly. It checks that each of the nine fields writes its own key as it loses the focus,
 * whether or not anything was typed, and that no message is shown.
 */
#include <QLineEdit>
#include <QSettings>

#include "WizardFixture.h"
#include "WizardTests.h"

// The "Company Profile" tab: nine fields saved as they lose the focus.
class TestCompanyProfileTab : public QObject, protected WizardFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }

    void tabbingThroughTheCompanyFieldsWritesNineKeys() {
        const auto wizard = startWizard();
        // Index 4 is selected before the window is shown and activated, so c1 is on a visible page
        // and can take the focus that the loop depends on.
        child<QTabWidget>(*wizard, "SSTab1")->setCurrentIndex(4);
        wizard->show();
        QApplication::setActiveWindow(wizard.get());
        QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
        auto* first = child<QLineEdit>(*wizard, "c1");
        first->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (int field = 1; field <= 9; ++field) {
            auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), QStringLiteral("c%1").arg(field));
            // Only the odd fields (1, 3, 5, 7, 9) get text. The even ones are tabbed past
            // untouched, which shows that an untouched field still writes its key, with an empty
            // value.
            if (field % 2) QTest::keyClicks(focused, QStringLiteral("field %1").arg(field));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command17"));

        // Reading the file through QSettings lists the keys that really exist; read() alone could
        // not tell an empty stored value from a missing key.
        QSettings file(m_env->iniFile(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("CompanyInfo"));
        QStringList keys = file.childKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        for (int field = 1; field <= 9; ++field)
            QCOMPARE(read(K::kCompanyInfo, qPrintable(QString::number(field))),
                     field % 2 ? QStringLiteral("field %1").arg(field) : QString());
        QVERIFY(m_env->dialogs.messages.isEmpty());
        wizard->hide();
    }
};

int runCompanyProfileTabTests(int argc, char** argv) {
    TestCompanyProfileTab tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_companyprofiletab.moc"
