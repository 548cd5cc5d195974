// The program as users start it, with two additions for the tests that end it from outside:
// - once a modal dialog's event loop runs, one line "ready <text>" on stdout, where <text> is
//   a message box's text, an input box's prompt, or else the dialog's title;
// - a line "quit" on stdin sends the application the quit event that the session manager
//   sends at logout;
// - a line "close" on stdin closes the frame as the user's click on its close button does.

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "app/Startup.h"

namespace {

class DialogReporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && dialog->isModal()) {
            // Posted now, delivered by the dialog's own loop once it runs.
            QTimer::singleShot(0, dialog, [dialog] { report(dialog); });
        }
        return false;
    }

private:
    static void report(QDialog* dialog) {
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        const auto* input = qobject_cast<QInputDialog*>(dialog);
        QString text = box ? box->text() : input ? input->labelText() : dialog->windowTitle();
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::printf("ready %s\n", qPrintable(text));
        std::fflush(stdout);
    }
};

void sendQuitOnRequest(QSocketNotifier* input) {
    QObject::connect(input, &QSocketNotifier::activated, input, [input] {
        char buffer[64];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            input->setEnabled(false);
            return;
        }
        const QByteArray request(buffer, int(size));
        if (request.startsWith("quit")) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        }
        if (request.startsWith("close")) {
            // From the event loop, as a click on the frame's close button arrives.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMainWindow*>(window) && window->isVisible())
                    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            }
        }
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    DialogReporter reporter;
    application.installEventFilter(&reporter);
    sendQuitOnRequest(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &application));
    return Startup::run(application);
}
