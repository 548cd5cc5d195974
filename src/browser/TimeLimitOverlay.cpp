/*
 * Builds one window's time-limit layer over its page: a panel and two notices, all parented to the
 * page, with the reminder notice stacked below the warning notice. The monitor's allowedChanged
 * signal drives the panel and its warningDue signal drives the warning notice. Construction counts
 * the window as open and destruction counts it as closed.
 */
#include "browser/TimeLimitOverlay.h"

#include "browser/BrowserNotice.h"
#include "browser/TimeLimitPanel.h"
#include "timelimit/TimeLimitMonitor.h"

TimeLimitOverlay::TimeLimitOverlay(QWidget* page, TimeLimitMonitor& monitor, bool grantOffered)
    : QObject(page),
      m_monitor(monitor),
      m_panel(new TimeLimitPanel(page)),
      m_notice(new BrowserNotice(page)),
      m_reminder(new BrowserNotice(page)) {
    m_reminder->setObjectName(QStringLiteral("ReminderNotice"));
    m_reminder->setStackedBelow(m_notice);
    m_panel->setGrantOffered(grantOffered);
    connect(&monitor, &TimeLimitMonitor::allowedChanged, this, &TimeLimitOverlay::showState);
    connect(&monitor, &TimeLimitMonitor::warningDue, this, &TimeLimitOverlay::showNotice);
    // showState runs once here because allowedChanged only reports later changes, so the panel
    // starts from the monitor's current state.
    monitor.windowOpened();
    showState();
}

TimeLimitOverlay::~TimeLimitOverlay() {
    m_monitor.windowClosed();
}

void TimeLimitOverlay::showNotice(const QString& text) {
    // A QPointer turns null once the page deletes the widget, so a late warning is dropped instead
    // of reaching a deleted notice.
    if (m_notice) m_notice->showNotice(text);
}

void TimeLimitOverlay::showReminder(const QString& text) {
    if (m_reminder) m_reminder->showNotice(text);
}

void TimeLimitOverlay::showState() {
    if (m_panel) m_panel->showState(m_monitor.state(), m_monitor.zone());
}
