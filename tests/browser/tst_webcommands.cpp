/*
 * Runs each page command of WebCommands against a real QtWebComponent in a shown window, with the
 * page served by LocalHttpServer and every dialog answered and recorded by RecordingDialogService.
 * commands_data() gives one row per command and page state. For each row, commands() builds a
 * fresh window, component and WebCommands, brings the page into that state and queues the file
 * name a save dialog will return. It then runs the command once and checks the recorded messages
 * and the command's own effect: a saved file, a page setup dialog, a PDF read back through
 * pdftotext, the clipboard or the selection. The profile, server and download folder are set up
 * once and shared by all rows.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

#include "LocalHttpServer.h"
#include "RecordingDialogService.h"
#include "browser/WebCommands.h"
#include "platform/QtWebComponent.h"

namespace {

// One wait bound, in milliseconds, for every asynchronous step here: page loads, JavaScript
// results, file writes, PDF printing and pdftotext.
constexpr int kTimeout = 20000;
// The page's one paragraph; each successful command is checked by finding this text in what it
// produced.
const QString kText = QStringLiteral("Turtles sleep underwater");

using Command = WebComponent::Command;

// The text of a PDF file, through poppler's pdftotext.
QString pdfText(const QString& file) {
    // Returns an empty string if pdftotext has not finished within kTimeout, so the later
    // comparison with kText fails instead of hanging; simplified() folds the line breaks of its
    // output into single spaces.
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {file, QStringLiteral("-")});
    if (!process.waitForFinished(kTimeout)) return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The whole file as UTF-8, or an empty string while it cannot be opened, as before Save As has
// written it; callers poll until kText appears.
QString fileText(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

}  // namespace

// The page commands on the real engine, offscreen, with a page from 127.0.0.1: each runs,
// shows its message when not enabled, or does nothing before any page has loaded.
class TestWebCommands : public QObject {
    Q_OBJECT

    QWebEngineProfile* m_profile = nullptr;
    LocalHttpServer m_server;
    // Each row's output is named after its data tag, so no two rows share a file and the final
    // no-file check of one row is not affected by another row's file.
    QTemporaryDir m_downloads;

    // Selects the contents of the element with id 't' through JavaScript, then waits until the
    // script has reported true and the page also reports a selection. The flag is held in a
    // shared_ptr because the callback may still run after this function has returned on timeout.
    static bool selectParagraph(QtWebComponent& web) {
        auto selected = std::make_shared<bool>(false);
        web.page()->runJavaScript(
            QStringLiteral("var r = document.createRange();"
                           "r.selectNodeContents(document.getElementById('t'));"
                           "getSelection().removeAllRanges(); getSelection().addRange(r); true"),
            [selected](const QVariant& v) { *selected = v.toBool(); });
        return QTest::qWaitFor([&] { return *selected && web.page()->hasSelection(); }, kTimeout);
    }

private slots:
    // Runs once before all rows. The profile is parented to this object and shared by every row's
    // component, and the run fails here if pdftotext cannot be found, since the print row could
    // not read its PDF.
    void initTestCase() {
        m_profile = QtWebComponent::createProfile(QString(), this);
        m_server.setPage(QStringLiteral("/page.html"),
                         QStringLiteral("<!DOCTYPE html><html><head><title>Turtles</title></head>"
                                        "<body><p id='t'>%1</p></body></html>")
                             .arg(kText));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the printed PDF");
    }

    // state: "none" (no page ever loaded), "page", "selection" (page with text selected),
    // "hidden" (a page the window does not show). outcome: "done", "message", "nothing".
    void commands_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("message");
        // Page Setup and Print both report the Print command as disabled, so their hidden-page
        // rows share this text.
        const QString print = QStringLiteral("The Print command is currently disabled.");
        // Commands are stored as int and turned back with Command(command); an empty message means
        // the row expects no message at all.
        const auto row = [](const char* name, Command command, const char* state,
                            const char* outcome, const QString& message = {}) {
            QTest::newRow(name) << int(command) << state << outcome << message;
        };
        row("Save As", Command::SaveAs, "page", "done");
        row("Save As, no page", Command::SaveAs, "none", "nothing");
        row("Save As, hidden page", Command::SaveAs, "hidden", "message",
            QStringLiteral("The SaveAs command is currently disabled."));
        row("Page Setup", Command::PageSetup, "page", "done");
        row("Page Setup, no page", Command::PageSetup, "none", "nothing");
        row("Page Setup, hidden page", Command::PageSetup, "hidden", "message", print);
        row("Print to PDF", Command::Print, "page", "done");
        row("Print, no page", Command::Print, "none", "nothing");
        row("Print, hidden page", Command::Print, "hidden", "message", print);
        row("Copy", Command::Copy, "selection", "done");
        // A loaded page with nothing selected: Copy must complain rather than copy.
        row("Copy, no selection", Command::Copy, "page", "message",
            QStringLiteral("Select the text before utilizing this option."));
        row("Copy, no page", Command::Copy, "none", "nothing");
        row("Select All", Command::SelectAll, "page", "done");
        row("Select All, no page", Command::SelectAll, "none", "nothing");
    }

    // Every row builds its own window and component, so no page, selection or recorded dialog
    // carries over from the row before.
    void commands() {
        QFETCH(int, command);
        QFETCH(QString, state);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        QWidget window;
        window.resize(400, 300);
        QtWebComponent web(m_profile, &window);
        web.widget()->resize(400, 300);
        window.show();
        RecordingDialogService dialogs;
        // The lambda tells WebCommands whether the window shows the page; it is false only in the
        // 'hidden' state, the rows that expect a disabled message.
        WebCommands commands(&window, web, dialogs, [&] { return state != "hidden"; });
        // No printer is reported installed, and the print row is checked as printing to the queued
        // PDF file.
        commands.setPrinterInstalled([] { return false; });
        if (state != "none") {
            // The spy exists before Navigate so an early completion signal is not missed, and
            // Busy() must also clear before the row goes on.
            QSignalSpy complete(&web, &WebComponent::NavigateComplete2);
            web.Navigate(m_server.url(QStringLiteral("/page.html")));
            QVERIFY(complete.wait(kTimeout));
            QTRY_VERIFY_WITH_TIMEOUT(!web.Busy(), kTimeout);
        }
        if (state == "selection") QVERIFY(selectParagraph(web));
        // A known clipboard text, so a Copy that does nothing can be told apart by leaving it
        // unchanged.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Example: the tag 'Print to PDF' gives Print_to_PDF.pdf in the download folder; every
        // other command gets an .html name.
        const QString file = m_downloads.filePath(
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '_') +
            (command == int(Command::Print) ? ".pdf" : ".html"));
        // The file name the recorded dialog answers with if the command asks where to save.
        dialogs.files << file;

        commands.run(Command(command));

        // Exactly the row's message once, or no message.
        QCOMPARE(dialogs.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        const bool done = outcome == "done";
        // A row expected to do nothing must also leave no filter recorded with the dialog service.
        if (outcome == "nothing") QVERIFY(dialogs.filters.isEmpty());
        switch (Command(command)) {
            case Command::SaveAs:
                if (done) QTRY_VERIFY_WITH_TIMEOUT(fileText(file).contains(kText), kTimeout);
                break;
            case Command::PageSetup:
                QCOMPARE(dialogs.pageSetupDialogs, done ? 1 : 0);
                break;
            case Command::Print:
                if (done) {
                    // PDF printing ends asynchronously after run(), so the signal is awaited here;
                    // its second argument is the success flag.
                    QSignalSpy finished(web.page(), &QWebEnginePage::pdfPrintingFinished);
                    QVERIFY(finished.wait(kTimeout));
                    QCOMPARE(finished.first().at(1).toBool(), true);
                    QCOMPARE(pdfText(file), kText);
                }
                break;
            case Command::Copy:
                // Polled because the copy can reach the clipboard after run() returns; rows not
                // done must keep 'before'.
                QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text().simplified(),
                                          done ? kText : QStringLiteral("before"), kTimeout);
                break;
            case Command::SelectAll:
                if (done) QTRY_VERIFY_WITH_TIMEOUT(web.page()->hasSelection(), kTimeout);
                if (done) QCOMPARE(web.page()->selectedText().simplified(), kText);
                break;
            // Paste has no row in commands_data().
            case Command::Paste:
                break;
        }
        // Any row not done must leave no file under the name it queued.
        if (!done) QVERIFY(!QFile::exists(file));
    }
};

// QTEST_MAIN creates the GUI application that the widgets, the web engine and the clipboard need.
QTEST_MAIN(TestWebCommands)
#include "tst_webcommands.moc"
