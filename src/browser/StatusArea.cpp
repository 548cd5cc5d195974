/*
 * Builds a window's status strip: a status bar with date, NUM, CAPS, SCRL and INS panels, and a
 * busy panel at its right with two travelling images. Three timers drive it. Every 500 ms the busy
 * watch asks the busy callback and either starts the animation or resets it. Every 100 ms the
 * animation ticks the indicator and moves the images to its positions, and every 250 ms the panels
 * are rewritten from the clock and the lock keys. The Insert state comes only from the window's
 * own key presses, which an application-wide event filter counts.
 */
#include "browser/StatusArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

#include "platform/LockKeys.h"
#include "platform/ScreenMetrics.h"
#include "timelimit/Clock.h"

namespace {

constexpr int kBusyWatchMs = 500;
constexpr int kAnimationMs = 100;
constexpr int kPanelRefreshMs = 250;
constexpr QSize kImageSize(43, 12);

// Permanent widgets sit at the right of the bar in the order they are added, so the panels read
// date, NUM, CAPS, SCRL, INS.
QLabel* addPanel(QStatusBar* bar, const QString& objectName, const QString& toolTip) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(objectName);
    panel->setToolTip(toolTip);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumWidth(48);
    bar->addPermanentWidget(panel);
    return panel;
}

// On: plain text; off: greyed; unknown (no source for the state): greyed with a question mark.
void showKeyState(QLabel* panel, const QString& name, std::optional<bool> on) {
    // For example, with the name NUM: true shows NUM enabled, false shows NUM greyed, and no value
    // shows "NUM ?" greyed.
    panel->setText(on ? name : name + QStringLiteral(" ?"));
    panel->setEnabled(on.value_or(false));
}

}  // namespace

// The panel with its two travelling images, `Picture3` (left to right) and `Picture4`
// (right to left), placed where the indicator has them.
class StatusArea::BusyPanel : public QWidget {
public:
    BusyPanel(const BusyIndicator& indicator, QWidget* parent)
        : QWidget(parent),
          m_indicator(indicator),
          m_leftToRight(image(QStringLiteral("Picture3"), QColor(0x2e, 0x9c, 0x8f))),
          m_rightToLeft(image(QStringLiteral("Picture4"), QColor(0x1f, 0x4e, 0x8c))) {
        setObjectName(QStringLiteral("Picture1"));
    }

    // The images are hidden at construction and appear only once the first tick or reset calls
    // this.
    void follow() {
        place(m_leftToRight, m_indicator.leftToRight(), m_indicator.leftToRightVisible());
        place(m_rightToLeft, m_indicator.rightToLeft(), m_indicator.rightToLeftVisible());
    }

private:
    QLabel* image(const QString& name, const QColor& color) {
        QPixmap picture(kImageSize);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, kImageSize.width(), 0);
        gradient.setColorAt(0, color.lighter(170));
        gradient.setColorAt(0.5, color);
        gradient.setColorAt(1, color.lighter(170));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setPixmap(picture);
        label->resize(kImageSize);
        label->hide();
        return label;
    }

    void place(QLabel* image, int leftTwips, bool visible) {
        // The indicator counts in twips, and integer division truncates them to whole pixels. The
        // image is centred vertically: a 20 pixel panel puts its top at (20 − 12) / 2 = 4.
        image->move(leftTwips / ScreenMetrics::kTwipsPerPixel,
                    (height() - kImageSize.height()) / 2);
        image->setVisible(visible);
    }

    const BusyIndicator& m_indicator;
    QLabel* m_leftToRight;
    QLabel* m_rightToLeft;
};

// client must have a parent widget, because the Insert filter dereferences it as m_owner to tell
// this window's keys from those of other windows.
StatusArea::StatusArea(const LayoutProfile& profile, QWidget* client, const Clock& clock,
                       std::function<bool()> busy)
    : QObject(client),
      m_clock(clock),
      m_busy(std::move(busy)),
      m_owner(client->parentWidget()),
      m_statusBar(new QStatusBar(client)),
      m_busyPanel(new BusyPanel(m_indicator, client)),
      m_busyWatch(new QTimer(this)),
      m_animation(new QTimer(this)),
      m_panelRefresh(new QTimer(this)),
      m_setUpTime(clock.wallUtc().toLocalTime().time()) {
    // The status bar fills the client's width less the busy panel, which takes the rightmost
    // panelWidth pixels on the same row.
    const int top = profile.toolbars.heightNoneStatus;
    const int height = profile.toolbars.statusBarStep;
    const int panelWidth = profile.busyPanelWidthTwips / ScreenMetrics::kTwipsPerPixel;
    const int width = profile.clientSize.width();
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setGeometry(0, top, width - panelWidth, height);
    m_busyPanel->setGeometry(width - panelWidth, top, panelWidth, height);
    QFont small = m_statusBar->font();
    // The font is four pixels smaller than the bar's height: a 20 px bar gets 16 px text.
    small.setPixelSize(height - 4);
    m_statusBar->setFont(small);

    // The tooltip keeps the set-up time and is never updated; only the panel's text, the date, is
    // refreshed.
    m_date = addPanel(m_statusBar, QStringLiteral("DatePanel"),
                      QStringLiteral("The Current Time is: ") +
                          QLocale().toString(m_setUpTime, QLocale::LongFormat));
    m_numLock =
        addPanel(m_statusBar, QStringLiteral("NumLockPanel"), QStringLiteral("Num Lock Status"));
    m_capsLock =
        addPanel(m_statusBar, QStringLiteral("CapsLockPanel"), QStringLiteral("Cap Lock Status"));
    m_scrollLock = addPanel(m_statusBar, QStringLiteral("ScrollLockPanel"),
                            QStringLiteral("Scroll Lock Status"));
    m_insert =
        addPanel(m_statusBar, QStringLiteral("InsertPanel"), QStringLiteral("Insert Status"));
    // The panels are filled now so they are not blank until the first refresh tick.
    refreshPanels();

    m_busyWatch->setObjectName(QStringLiteral("Timer1"));
    m_busyWatch->setInterval(kBusyWatchMs);
    connect(m_busyWatch, &QTimer::timeout, this, &StatusArea::watchBusy);
    m_busyWatch->start();
    m_animation->setObjectName(QStringLiteral("Timer2"));
    m_animation->setInterval(kAnimationMs);
    connect(m_animation, &QTimer::timeout, this, &StatusArea::animate);
    // Otherwise the animation waits for the busy watch, which takes at most 500 ms.
    if (profile.busyTimerOnAtSetUp) m_animation->start();
    m_panelRefresh->setInterval(kPanelRefreshMs);
    connect(m_panelRefresh, &QTimer::timeout, this, &StatusArea::refreshPanels);
    m_panelRefresh->start();

    // The X server keeps no Insert state: the window's own key presses toggle it.
    qApp->installEventFilter(this);
}

void StatusArea::setVisible(bool visible) {
    m_statusBar->setVisible(visible);
    m_busyPanel->setVisible(visible);
}

// isHidden reports the state that setVisible chose even while the window is not yet shown, where
// isVisible would say false.
bool StatusArea::isVisible() const {
    return !m_statusBar->isHidden();
}

void StatusArea::watchBusy() {
    if (m_busy()) {
        // start() restarts an active timer, so it is called only while the animation is stopped.
        if (!m_animation->isActive()) m_animation->start();
        return;
    }
    // While idle this runs every 500 ms and keeps the images at the indicator's reset positions.
    resetAnimation();
}

void StatusArea::animate() {
    m_indicator.tick();
    m_busyPanel->follow();
}

void StatusArea::stopAnimation() {
    // Unlike resetAnimation, this leaves the images where they are.
    m_animation->stop();
}

void StatusArea::resetAnimation() {
    m_animation->stop();
    m_indicator.reset();
    m_busyPanel->follow();
}

void StatusArea::refreshPanels() {
    m_date->setText(
        QLocale().toString(m_clock.wallUtc().toLocalTime().date(), QLocale::ShortFormat));
    showKeyState(m_numLock, QStringLiteral("NUM"), LockKeys::state(LockKeys::Key::NumLock));
    showKeyState(m_capsLock, QStringLiteral("CAPS"), LockKeys::state(LockKeys::Key::CapsLock));
    showKeyState(m_scrollLock, QStringLiteral("SCRL"), LockKeys::state(LockKeys::Key::ScrollLock));
    showKeyState(m_insert, QStringLiteral("INS"), m_insertOn);
}

bool StatusArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // Under an application-wide filter, one press is seen at each widget it reaches on its way
        // up. m_owner limits the count to this window, and auto-repeat is skipped so that holding
        // the key toggles only once.
        auto* widget = qobject_cast<QWidget*>(watched);
        // A key press travels up the parents; count it once, at the widget that has the focus.
        if (widget && widget == QApplication::focusWidget() && m_owner->isAncestorOf(widget)) {
            m_insertOn = !m_insertOn;
            refreshPanels();
        }
    }
    // The filter only observes, so the key press still goes on to its widget.
    return QObject::eventFilter(watched, event);
}
