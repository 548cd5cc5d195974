/*
 * Tests the desktop helpers against Qt's own dialogs and real files in a temporary folder. The
 * print and page setup dialogs are sized against the smallest screen. A file chooser is driven
 * through a recording dialog service that answers from a queue. Pictures are written in several
 * formats and read back, and program lookup searches a colon-separated path built from temporary
 * folders. Each slot makes its own objects, so the slots need no order; only m_dir is shared, and
 * files written there stay for the life of the test object.
 */
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "RecordingDialogService.h"
#include "ScreenFit.h"
#include "platform/DesktopPrograms.h"
#include "platform/FileChooser.h"
#include "platform/Pictures.h"
#include "platform/PrintDialogs.h"
#include "platform/QtDialogService.h"

// The desktop helpers the wizard and the dialogs share: the remembering file chooser,
// picture loading and finding desktop programs.
class DesktopPlatformTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a short shell-script header under the shared temporary folder and returns its path,
    // or an empty string if the file cannot be opened. With executable false, noPicture uses it to
    // get a file named .bmp whose bytes are no image.
    QString makeFile(const QString& name, bool executable) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write("#!/bin/sh\n");
        file.close();
        // Only the owner's execute bit is added; the file's other permissions stay as they were.
        if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

private slots:
    // Page Setup keeps paper, orientation and margins, and fits a 640x480 screen with its
    // title bar.
    void pageSetupFitsTheSmallestScreen() {
        QPrinter printer;
        QPageSetupDialog dialog(&printer);
        PrintDialogs::fit(dialog);
        QVERIFY2(ScreenFit::fits(dialog.size()),
                 qPrintable(ScreenFit::describe(QStringLiteral("Page Setup"), dialog.size())));
        // Group titles are collected without their mnemonic ampersands, so &Paper compares as
        // Paper, and hidden groups are left out so only visible sections count.
        QStringList groups;
        for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
            if (!group->isHidden()) groups << group->title().remove(QLatin1Char('&'));
        QVERIFY2(groups.contains(QStringLiteral("Paper")), qPrintable(groups.join(',')));
        QVERIFY2(groups.contains(QStringLiteral("Margins")), qPrintable(groups.join(',')));
    }

    // The print dialog offers printers only, and fits a 640x480 screen with its title bar
    // whether its options show or not.
    void printDialogFitsTheSmallestScreen() {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        // prepare is expected to turn off printing to a file, and the next check reads that back
        // as a dialog option.
        PrintDialogs::prepare(dialog);
        QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintToFile));
        // The dialog is shown and waited on until exposed, so the size measured is the laid-out
        // size.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(ScreenFit::fits(dialog.size()),
                 qPrintable(ScreenFit::describe(QStringLiteral("Print"), dialog.size())));
        // The options button is found by its text with ampersands stripped; if several buttons
        // match, the last one found is kept.
        QPushButton* options = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Options")))
                options = button;
        QVERIFY(options);
        options->click();
        // QTRY_VERIFY polls, since the options tab widget may become visible only after the
        // click's events are processed.
        QTRY_VERIFY(dialog.findChild<QTabWidget*>() &&
                    dialog.findChild<QTabWidget*>()->isVisible());
        // The larger of the size hint and the current size is taken in each direction, so a dialog
        // that has not grown to its hint is still judged at full size; a hint of 500x520 and a
        // current size of 600x400 give 600x520.
        const QSize expanded = dialog.sizeHint().expandedTo(dialog.size());
        QVERIFY2(ScreenFit::fits(expanded),
                 qPrintable(ScreenFit::describe(QStringLiteral("Print with options"), expanded)));
    }

    // A message or input box that names no title is titled with the program's name, whatever
    // name the application object carries.
    void boxesWithoutATitleNameTheProgram() {
        // An empty title yields the program's fixed name; a non-empty title passes through
        // unchanged.
        QCOMPARE(QtDialogService::boxTitle(QString()), QStringLiteral("Zelvo Browser"));
        QCOMPARE(QtDialogService::boxTitle(QStringLiteral("Domains")), QStringLiteral("Domains"));
    }

    // The wizard's about-picture dialog: the about picture's click sets filter and folder,
    // "&Find Image" only its filter.
    void aboutPictureDialogCancelCases_data() {
        // The answer after the colon is queued as the next file the recording service returns; an
        // empty answer queues nothing, and the dialog counts as cancelled.
        QTest::addColumn<QStringList>("steps");  // "click:<answer>" or "find:<answer>"
        QTest::addColumn<QStringList>("results");
        // results holds what choose returns after each step. A cancel returns the last file
        // chosen, or empty if none was: click:/pics/a.bmp, find:/pics/b.bmp, click: gives a.bmp,
        // b.bmp, then b.bmp again.
        QTest::newRow("click cancelled, nothing chosen before")
            << QStringList{"click:"} << QStringList{""};
        QTest::newRow("find cancelled, nothing chosen before")
            << QStringList{"find:"} << QStringList{""};
        QTest::newRow("click chose a picture, find cancelled")
            << QStringList{"click:/pics/a.bmp", "find:"}
            << QStringList{"/pics/a.bmp", "/pics/a.bmp"};
        QTest::newRow("find chose a picture, click cancelled")
            << QStringList{"find:/pics/b.bmp", "click:"}
            << QStringList{"/pics/b.bmp", "/pics/b.bmp"};
        QTest::newRow("a later choice replaces the earlier")
            << QStringList{"click:/pics/a.bmp", "find:/pics/b.bmp", "click:"}
            << QStringList{"/pics/a.bmp", "/pics/b.bmp", "/pics/b.bmp"};
    }
    void aboutPictureDialogCancelCases() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, results);
        RecordingDialogService dialogs;
        FileChooser chooser(dialogs);
        QStringList got, expectedFilters, expectedFolders;
        QString folder;
        for (const QString& step : steps) {
            // section(':', 1) takes everything after the first colon, so "click:" gives an empty
            // answer and "find:/pics/b.bmp" gives /pics/b.bmp.
            const QString answer = step.section(QLatin1Char(':'), 1);
            if (!answer.isEmpty()) dialogs.files.enqueue(answer);
            if (step.startsWith(QLatin1String("click"))) {
                chooser.setFilter(QStringLiteral("Custom Image (*.bmp)|*.bmp"));
                // Only the click path sets the folder. folder keeps /app for later steps because a
                // find step leaves the chooser's folder unchanged.
                chooser.setDirectory(QStringLiteral("/app"));
                folder = QStringLiteral("/app");
            } else {
                chooser.setFilter(QStringLiteral("Pictures (*.bmp)|*.bmp"));
            }
            // The filter and folder for this step are recorded before choose, to be compared with
            // what the service was asked with.
            expectedFilters << chooser.filter();
            expectedFolders << folder;
            got << chooser.choose(nullptr);
        }
        QCOMPARE(got, results);
        // The service records one filter and one folder per dialog it opens, so each list has one
        // entry per step.
        QCOMPARE(dialogs.filters, expectedFilters);
        QCOMPARE(dialogs.directories, expectedFolders);
    }

    // Two choosers sharing one service keep separate state: a file chosen through pictures never
    // becomes icons' result, and pictures' filter stays empty because only icons set one.
    void choosersKeepTheirOwnState() {
        RecordingDialogService dialogs;
        FileChooser icons(dialogs), pictures(dialogs);
        icons.setFilter(QStringLiteral("Pictures (*.ico)|*.ico"));
        QCOMPARE(icons.choose(nullptr), QString());  // cancelled, nothing chosen before
        dialogs.files.enqueue(QStringLiteral("/pics/a.bmp"));
        // pictures' dialog takes the queued file, so the next icons dialog finds the queue empty
        // and cancels.
        pictures.choose(nullptr);
        QCOMPARE(icons.choose(nullptr), QString());
        QCOMPARE(pictures.fileName(), QStringLiteral("/pics/a.bmp"));
        QCOMPARE(pictures.filter(), QString());
    }

    // Each row saves an image in the given format under the given name. The last row writes PNG
    // bytes under a .bmp name, and it is still expected to load.
    void picturesLoadFromAnyFormatQtReads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap") << "a.bmp" << QByteArray("BMP");
        QTest::newRow("icon") << "a.ico" << QByteArray("ICO");
        QTest::newRow("png") << "a.png" << QByteArray("PNG");
        QTest::newRow("jpeg") << "a.jpg" << QByteArray("JPEG");
        QTest::newRow("png named .bmp") << "wrong.bmp" << QByteArray("PNG");
    }
    void picturesLoadFromAnyFormatQtReads() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = m_dir.filePath(name);
        // A solid 8 by 6 image is saved so the loaded size can be checked exactly.
        QVERIFY(image.save(path, format.constData()));
        QCOMPARE(Pictures::load(path).size(), QSize(8, 6));
        // windowIcon returns an optional, and a readable picture gives a present, non-null icon.
        const std::optional<QIcon> icon = Pictures::windowIcon(path);
        QVERIFY(icon && !icon->isNull());
    }

    // An empty path, shell text under a .bmp name and a path that does not exist each load as a
    // null image.
    void noPicture() {
        const QString text = makeFile(QStringLiteral("notes.bmp"), false);
        QVERIFY(Pictures::load(QString()).isNull());
        QVERIFY(Pictures::load(text).isNull());
        QVERIFY(Pictures::load(m_dir.filePath(QStringLiteral("missing.png"))).isNull());
        // The empty path clears the icon; an unreadable file keeps whatever icon there was.
        QVERIFY(Pictures::windowIcon(QString()).has_value());
        QVERIFY(Pictures::windowIcon(QString())->isNull());
        QVERIFY(!Pictures::windowIcon(text).has_value());
    }

    // findFirst takes command lines and a colon-separated search path. It returns the first
    // command whose program is an executable file in a folder of the path, with the full path in
    // place of the name and the arguments kept.
    void findFirstProgramOnThePath() {
        QTemporaryDir first, second;
        const auto install = [](const QTemporaryDir& dir, const QString& name, bool executable) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        };
        // The double colon puts an empty entry between the two folders, and the expected results
        // show it does not disturb the search.
        const QString path = first.path() + QStringLiteral("::") + second.path();
        const QStringList wanted{"settings-a --panel net", "settings-b"};
        QCOMPARE(DesktopPrograms::findFirst(wanted, path), QString());
        install(first, QStringLiteral("settings-b"), false);  // not executable: skipped
        QCOMPARE(DesktopPrograms::findFirst(wanted, path), QString());
        install(second, QStringLiteral("settings-b"), true);
        // Once an executable settings-b is in the second folder it is found there, with no
        // arguments since its command line has none.
        QCOMPARE(DesktopPrograms::findFirst(wanted, path), second.filePath("settings-b"));
        install(second, QStringLiteral("settings-a"), true);
        // The order of the wanted list decides, not the order of folders: settings-a is listed
        // first, so it wins once installed, with --panel net after its full path.
        QCOMPARE(DesktopPrograms::findFirst(wanted, path),
                 second.filePath("settings-a") + QStringLiteral(" --panel net"));
        // An empty search path finds nothing.
        QCOMPARE(DesktopPrograms::findFirst(wanted, QString()), QString());
    }

    // A program found in a folder whose name holds a blank comes back with its full path wrapped
    // in double quotes.
    void programInAFolderWithABlankIsQuoted() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("my tools"));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/hardinfo"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        // The system-information command list is searched with only the new folder as the path,
        // and hardinfo there is expected to match.
        QCOMPARE(DesktopPrograms::findFirst(DesktopPrograms::systemInformation(), folder),
                 QLatin1Char('"') + folder + QStringLiteral("/hardinfo\""));
    }
};

QTEST_MAIN(DesktopPlatformTest)
#include "tst_desktopplatform.moc"
