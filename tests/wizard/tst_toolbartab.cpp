/*
 * Drives the toolbar button editor on the ToolBar tab through key and button clicks on a
 * WizardFixture. Each slot seeds the button count and any Toolname, ToolImage and ToolFilename
 * slots, then opens the wizard. Add New Button enables the name field, each accepted entry moves
 * focus to the next field, and Add To ToolBar stores the three values in slot 0 and resets the
 * editor. Searches, Escape, list selection and deletion, and the capacity shown for the stored
 * count are checked through the recorded dialogs and the settings read back.
 */
#include <QLineEdit>

#include "WizardFixture.h"
#include "WizardTests.h"
#include "editors/ToolbarEntry.h"

// The toolbar button editor on the "ToolBar" tab, driven through its widgets.
class TestToolBarTab : public QObject, protected WizardFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }

    // A count of 3 gives a capacity of 2, so slot 3 is not listed, and the empty slot 1 is
    // skipped, leaving slots 0 and 2.
    void toolbarSlotsReadUpToTheCapacity() {
        write(K::kButtonCount, K::kAmount, QStringLiteral("3"));
        write(K::kToolName, "0", QStringLiteral("Calc"));
        write(K::kToolName, "2", QStringLiteral("News"));
        write(K::kToolName, "3", QStringLiteral("Beyond"));
        write(K::kToolFileName, "2", QStringLiteral("http://news.example/"));
        const auto wizard = startWizard();
        QCOMPARE(child<QLineEdit>(*wizard, "MaxButtons")->text(), QStringLiteral("2"));
        QStringList names;
        const auto* list = child<QListWidget>(*wizard, "IconList");
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        QCOMPARE(names, (QStringList{"Calc", "News"}));
    }

    void toolbarEntryThroughTheWidgets() {
        write(K::kButtonCount, K::kAmount, QStringLiteral("19"));
        // savedPicture writes a picture file in the application directory and returns its path.
        const QString ico = savedPicture(QStringLiteral("calc.ico"), "ICO");
        const auto wizard = shownOnTab("ToolBar");
        auto* name = child<QLineEdit>(*wizard, "IconName");
        auto* path = child<QLineEdit>(*wizard, "IconPath");
        auto* command = child<QLineEdit>(*wizard, "IconCommandLine");
        auto* preview = child<QLabel>(*wizard, "IconPic");
        auto* add = child<QPushButton>(*wizard, "AddToToolBar");

        // Add New Button focuses the name field with its prompt text selected, so typing replaces
        // the prompt.
        child<QPushButton>(*wizard, "AddNewIcon")->click();
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(name->selectedText(), QStringLiteral("Enter an Icon Name"));
        QTest::keyClicks(name, QStringLiteral("Calc"));
        QCOMPARE(name->text(), QStringLiteral("Calc"));
        // The entry takes Tab; the focus handling never moves past the field it asks for.
        QTest::keyClick(name, Qt::Key_Tab);
        QVERIFY(path->hasFocus());
        QCOMPARE(path->selectedText(), QStringLiteral("Enter Icon Path and File Name"));

        // This path is rejected with the file-type message; the prompt is selected again for
        // retyping and the command field stays disabled.
        QTest::keyClicks(path, m_env->appPath() + QStringLiteral("/calc.ICO"));
        QTest::keyClick(path, Qt::Key_Return);
        QCOMPARE(m_env->dialogs.messages,
                 QStringList{"Only \".ico\" or \".bmp\" type files are allowed."});
        QCOMPARE(path->selectedText(), QStringLiteral("Enter Icon Path and File Name"));
        QVERIFY(!command->isEnabled());

        // Typing replaces the reselected prompt. Enter is accepted like Return, and the preview
        // then shows the saved picture.
        QTest::keyClicks(path, ico);
        QTest::keyClick(path, Qt::Key_Enter);
        QVERIFY(preview->pixmap().toImage().pixelColor(4, 4) == QColor(Qt::darkBlue));
        QVERIFY(command->hasFocus());
        QCOMPARE(command->selectedText(), QStringLiteral("Enter Command Line"));
        QTest::keyClicks(command, QStringLiteral("calc"));
        QTest::keyClick(command, Qt::Key_Return);
        // Once the command line is accepted, focus moves to Add To ToolBar, which is drawn bold.
        QVERIFY(add->hasFocus());
        QVERIFY(add->font().bold());
        add->click();

        // The three values land in slot 0. The editor then resets: the preview is cleared, the
        // fields are disabled, focus returns to Add New Button, and the only message in the whole
        // slot is the earlier rejection.
        QCOMPARE(read("Toolname", "0"), QStringLiteral("Calc"));
        QCOMPARE(read("ToolImage", "0"), ico);
        QCOMPARE(read("ToolFilename", "0"), QStringLiteral("calc"));
        QCOMPARE(listLines(*wizard, "IconList"), QStringList{"Calc"});
        QVERIFY(preview->pixmap().isNull());
        QVERIFY(child<QPushButton>(*wizard, "AddNewIcon")->hasFocus());
        for (QLineEdit* field : {name, path, command}) QVERIFY(!field->isEnabled());
        QCOMPARE(m_env->dialogs.messages.size(), 1);
    }

    // Both Search buttons start in the application directory with their filters; Escape
    // in a field then cancels and writes nothing.
    void toolbarSearchesAndEscape() {
        write(K::kButtonCount, K::kAmount, QStringLiteral("14"));
        const QString picture = savedPicture(QStringLiteral("school.ICO"), "ICO");
        const auto wizard = shownOnTab("ToolBar");
        auto* command = child<QLineEdit>(*wizard, "IconCommandLine");
        child<QPushButton>(*wizard, "AddNewIcon")->click();
        QTest::keyClicks(child<QLineEdit>(*wizard, "IconName"), QStringLiteral("School"));
        QTest::keyClick(child<QLineEdit>(*wizard, "IconName"), Qt::Key_Return);
        // Queued chooser answers in call order: the picture for SearchPath, then the program for
        // CommandLineSearch.
        m_env->dialogs.files << picture << QStringLiteral("/usr/bin/school");
        child<QPushButton>(*wizard, "SearchPath")->click();
        QCOMPARE(child<QLineEdit>(*wizard, "IconPath")->text(), picture);
        QVERIFY(!child<QLabel>(*wizard, "IconPic")->pixmap().isNull());
        QVERIFY(command->hasFocus());
        child<QPushButton>(*wizard, "CommandLineSearch")->click();
        QCOMPARE(command->text(), QStringLiteral("/usr/bin/school"));
        // The filters and directories are recorded per search, in the same order as the clicks.
        QCOMPARE(m_env->dialogs.filters,
                 (QStringList{"Icons (*.ico)|*.ico|Bitmaps(*.bmp)|*.bmp", "Pictures (*.*)|*.*"}));
        QCOMPARE(m_env->dialogs.directories, (QStringList{m_env->appPath(), m_env->appPath()}));

        // Escape in the command field cancels the new button: the wizard stays open, the field is
        // emptied, Add To ToolBar is disabled and slot 0 is never written.
        QTest::keyClick(command, Qt::Key_Escape);
        QVERIFY(wizard->isVisible());
        QVERIFY(child<QPushButton>(*wizard, "AddNewIcon")->hasFocus());
        QVERIFY(!child<QPushButton>(*wizard, "AddToToolBar")->isEnabled());
        QCOMPARE(command->text(), QString());
        QCOMPARE(read("Toolname", "0"), QString());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // A list click shows the button's command line as tool tip and its picture; a picture
    // that cannot be loaded keeps the one shown.
    void toolbarListClick() {
        write(K::kButtonCount, K::kAmount, QStringLiteral("14"));
        write(K::kToolName, "0", QStringLiteral("Calc"));
        write(K::kToolImage, "0", savedPicture(QStringLiteral("calc.bmp"), "BMP"));
        write(K::kToolFileName, "0", QStringLiteral("calc"));
        write(K::kToolName, "1", QStringLiteral("News"));
        // Points slot 1 at a picture file that does not exist.
        write(K::kToolImage, "1", m_env->appPath() + QStringLiteral("/missing.ico"));
        write(K::kToolFileName, "1", QStringLiteral("http://news.example/"));
        const auto wizard = startWizard();
        auto* list = child<QListWidget>(*wizard, "IconList");
        auto* preview = child<QLabel>(*wizard, "IconPic");
        list->setCurrentRow(0);
        // The tool tip pads the button's name and command line with four spaces on each side.
        QCOMPARE(list->toolTip(), QStringLiteral("    Command Line: Calc calc    "));
        QCOMPARE(preview->toolTip(), list->toolTip());
        const qint64 shown = preview->pixmap().cacheKey();
        QVERIFY(!preview->pixmap().isNull());
        list->setCurrentRow(1);
        QCOMPARE(list->toolTip(),
                 QStringLiteral("    Command Line: News http://news.example/    "));
        // An unchanged cache key means the preview still holds the previous pixmap after the
        // picture that fails to load.
        QCOMPARE(preview->pixmap().cacheKey(), shown);
        QVERIFY(child<QPushButton>(*wizard, "DeleteFromToolbar1")->isEnabled());

        // Deleting removes the selected row and clears slot 1's name; with no selection left, the
        // delete button is disabled again.
        child<QPushButton>(*wizard, "DeleteFromToolbar1")->click();
        QCOMPARE(listLines(*wizard, "IconList"), QStringList{"Calc"});
        QCOMPARE(read(K::kToolName, "1"), QString());
        QVERIFY(!child<QPushButton>(*wizard, "DeleteFromToolbar1")->isEnabled());
    }

    // A count of 19 gives 18 slots and no note; a missing count or 30 falls back to 13 slots and
    // shows the capacity note.
    void capacityNoteForAnUnusableCount_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("maxButtons");
        QTest::addColumn<bool>("note");
        QTest::newRow("19") << "19"
                            << "18" << false;
        QTest::newRow("missing") << ""
                                 << "13" << true;
        QTest::newRow("30") << "30"
                            << "13" << true;
    }

    void capacityNoteForAnUnusableCount() {
        QFETCH(QString, count);
        QFETCH(QString, maxButtons);
        QFETCH(bool, note);
        write(K::kButtonCount, K::kAmount, count);
        const auto wizard = startWizard();
        QCOMPARE(child<QLineEdit>(*wizard, "MaxButtons")->text(), maxButtons);
        auto* line = child<QLabel>(*wizard, "CapacityNote");
        QCOMPARE(!line->isHidden(), note);
        QCOMPARE(line->text(), note ? ToolbarEntry::kCapacityNote : QString());
        // Adding a button works in every row, including those that show the note.
        child<QPushButton>(*wizard, "AddNewIcon")->click();
        QVERIFY(child<QLineEdit>(*wizard, "IconName")->isEnabled());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }
};

// Runs the class with QTest::qExec for the combined wizard program.
int runToolBarTabTests(int argc, char** argv) {
    TestToolBarTab tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_toolbartab.moc"
