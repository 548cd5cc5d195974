/*
 * Watches all application input, and after the set idle minutes without any it shows a countdown
 * notice over the host, then closes open modal dialogs and runs the reset. One alarm serves both
 * phases: m_secondsLeft at zero means the idle wait, and above zero the countdown. Any key, click,
 * move, wheel or touch restarts the idle wait and hides the notice.
 */
#include "app/IdleReset.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>

#include "timelimit/Clock.h"

IdleReset::IdleReset(Clock& clock, int idleMinutes, QWidget* host, std::function<void()> reset)
    : m_idleMs(qint64(idleMinutes) * 60 * 1000), m_host(host), m_reset(std::move(reset)) {
    // The first firing after the idle wait starts the countdown and fires again each second; later
    // firings tick.
    m_alarm = clock.makeAlarm([this] {
        if (m_secondsLeft == 0) {
            m_secondsLeft = kCountdownSeconds;
            showCountdown();
            m_alarm->start(1000);
        } else {
            tick();
        }
    });
}

IdleReset::~IdleReset() {
    if (qApp) qApp->removeEventFilter(this);
    delete m_notice;
}

void IdleReset::start() {
    qApp->installEventFilter(this);
    armIdle();
}

void IdleReset::armIdle() {
    m_secondsLeft = 0;
    hideNotice();
    m_alarm->start(m_idleMs);
}

void IdleReset::tick() {
    // With a countdown of 10 the notice reads 10, then 9 down to 1, and the tenth tick resets.
    --m_secondsLeft;
    if (m_secondsLeft > 0) {
        showCountdown();
        m_alarm->start(1000);
        return;
    }
    hideNotice();
    closeModalDialogs();
    // From the event loop: a dialog's own loop ends first, and the reset never runs inside it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_reset) m_reset();
            armIdle();
        },
        Qt::QueuedConnection);
}

bool IdleReset::eventFilter(QObject* watched, QEvent* event) {
    // Restarting the alarm is cheap; an event seen again on its way up only restarts it again.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            armIdle();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void IdleReset::showCountdown() {
    if (!m_host) return;
    if (!m_notice) {
        m_notice = new QLabel(m_host);
        m_notice->setObjectName(QStringLiteral("IdleNotice"));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setWordWrap(true);
        m_notice->setAutoFillBackground(true);
        m_notice->setFrameStyle(QFrame::Box);
        m_notice->setMargin(12);
    }
    m_notice->setText(tr("No one has used this computer for a while. The session ends in %1 "
                         "seconds, and everything of it is cleared. Press a key or move the "
                         "mouse to keep it.")
                          .arg(m_secondsLeft));
    // At most 420 pixels wide, centred across the host, a third of the way down.
    const int width = qMin(m_host->width(), 420);
    m_notice->setFixedWidth(width);
    m_notice->adjustSize();
    m_notice->move((m_host->width() - width) / 2, m_host->height() / 3);
    m_notice->raise();
    m_notice->show();
}

void IdleReset::hideNotice() {
    if (m_notice) m_notice->hide();
}

// The wizard, a form, a file dialog or the password prompt left open by the last visitor.
void IdleReset::closeModalDialogs() {
    // At most 16 rounds, closing the topmost modal widget in each, so one that stays active cannot
    // hold the loop forever.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        // A widget still active after reject or close is hidden, so the next round finds the one
        // beneath it.
        if (QApplication::activeModalWidget() == modal) modal->hide();
    }
}
