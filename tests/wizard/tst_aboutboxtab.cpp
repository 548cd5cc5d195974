#include <QLineEdit>

#include "WizardFixture.h"
#include "WizardTests.h"

// The "About Box" tab: version, notes and picture.
class TestAboutBoxTab : public QObject, protected WizardFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }

    void aboutPictureCancelCases() {
        const QString stored = bitmap(QStringLiteral("stored.bmp"));
        const QString chosen = bitmap(QStringLiteral("chosen.bmp"));
        write(K::kAboutImage, K::kFirstKey, stored);
        const auto wizard = startWizard();
        auto* picture = child<QLabel>(*wizard, "AboutPicture");
        auto* findImage = child<QPushButton>(*wizard, "Search");
        QVERIFY(showsPicture(picture));

        // "&Find Image" cancelled with nothing chosen before: the preview empties, the
        // stored picture stays for the about box.
        findImage->click();
        QVERIFY(!showsPicture(picture));
        QCOMPARE(read(K::kAboutImage, K::kFirstKey), stored);
        QVERIFY(m_env->dialogs.messages.isEmpty());

        // A click cancelled with nothing chosen before erases the stored picture.
        click(picture);
        QCOMPARE(read(K::kAboutImage, K::kFirstKey), QString());
        QCOMPARE(m_env->dialogs.messages, QStringList{kImageErased});

        // A click choosing a picture, then "&Find Image" cancelled: the earlier file
        // comes back and is written again.
        m_env->dialogs.files << chosen;
        click(picture);
        QVERIFY(showsPicture(picture));
        write(K::kAboutImage, K::kFirstKey, QStringLiteral("changed meanwhile"));
        findImage->click();
        QVERIFY(showsPicture(picture));
        QCOMPARE(read(K::kAboutImage, K::kFirstKey), chosen);
        QCOMPARE(m_env->dialogs.messages, (QStringList{kImageErased, kImageShown}));
        QCOMPARE(m_env->dialogs.filters,
                 (QStringList{"Pictures (*.bmp)|*.bmp", "Custom Image (*.bmp)|*.bmp",
                              "Custom Image (*.bmp)|*.bmp", "Pictures (*.bmp)|*.bmp"}));
        // "&Find Image" sets no folder: it starts where the click left the dialog.
        QCOMPARE(m_env->dialogs.directories,
                 (QStringList{QString(), m_env->appPath(), m_env->appPath(), m_env->appPath()}));

        // The mail-client selection shares the dialog: its filter and its last file.
        m_env->dialogs.messages.clear();
        child<QPushButton>(*wizard, "Command67")->click();
        QCOMPARE(m_env->dialogs.filters.last(), QStringLiteral("Pictures (*.bmp)|*.bmp"));
        QCOMPARE(m_env->dialogs.directories.last(), QStringLiteral("/usr/bin"));
        QCOMPARE(read(K::kEMail, K::kSelection), chosen);
        QCOMPARE(m_env->dialogs.messages.last(), QStringLiteral("EMail selection active."));
    }

    void versionAndNotesSayEveryFocusLoss_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("message");
        QTest::newRow("version") << "Text4" << QString(K::kVersion) << kVersionSaved;
        QTest::newRow("notes") << "Text3" << QString(K::kDisclaimer) << kNotesSaved;
    }

    void versionAndNotesSayEveryFocusLoss() {
        QFETCH(QString, field);
        QFETCH(QString, section);
        QFETCH(QString, message);
        write(qPrintable(section), K::kFirstKey, QStringLiteral("Release 7\nsecond line"));
        const auto wizard = startWizard();
        auto* control = child<QWidget>(*wizard, qPrintable(field));
        const QString shown = field == QLatin1String("Text4")
                                  ? child<QLineEdit>(*wizard, "Text4")->text()
                                  : child<QPlainTextEdit>(*wizard, "Text3")->toPlainText();

        // Another window or a message box taking the focus is no focus loss.
        loseFocus(control, Qt::ActiveWindowFocusReason);
        loseFocus(control, Qt::PopupFocusReason);
        QVERIFY(m_env->dialogs.messages.isEmpty());

        write(qPrintable(section), K::kFirstKey, QStringLiteral("changed elsewhere"));
        loseFocus(control, Qt::TabFocusReason);
        loseFocus(control, Qt::MouseFocusReason);
        QCOMPARE(m_env->dialogs.messages, QStringList(2, message));
        QCOMPARE(m_env->settings->read(section, QStringLiteral("1")), shown);
    }
};

int runAboutBoxTabTests(int argc, char** argv) {
    TestAboutBoxTab tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_aboutboxtab.moc"
