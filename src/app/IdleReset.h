#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class Alarm;
class Clock;
class QWidget;

// The kiosk's idle reset: after the set minutes without keyboard or mouse input anywhere in
// the program, a notice on `host` counts down, and any input cancels it; at its end any modal
// dialog is closed and `reset` runs. Only input counts: a page playing media does not keep a
// session alive, so a visitor who walked away from a video leaves nothing behind.
class IdleReset : public QObject {
    Q_OBJECT
public:
    static constexpr int kCountdownSeconds = 30;

    IdleReset(Clock& clock, int idleMinutes, QWidget* host, std::function<void()> reset);
    ~IdleReset() override;

    // Watches the application's input from now on.
    void start();
    // Seconds left on the notice; 0 while no countdown runs.
    int secondsLeft() const { return m_secondsLeft; }
    QLabel* notice() const { return m_notice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void armIdle();
    void tick();
    void showCountdown();
    void hideNotice();
    static void closeModalDialogs();

    qint64 m_idleMs;
    QPointer<QWidget> m_host;
    QPointer<QLabel> m_notice;
    std::function<void()> m_reset;
    std::unique_ptr<Alarm> m_alarm;
    int m_secondsLeft = 0;
};
