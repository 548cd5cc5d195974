/*
 * A notice bar laid over another widget that keeps to that widget's top or bottom edge. It is a
 * sibling of the covered widget, so both geometries share one coordinate system, and an event
 * filter follows the covered widget's moves and resizes. A top notice can stack below another
 * notice and follow that one's moves, showing and hiding. The close button hides it, and so does
 * the covered widget's destruction, after which showNotice does nothing.
 */
#include "browser/BrowserNotice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

BrowserNotice::BrowserNotice(QWidget* covered, Edge edge)
    : QFrame(covered->parentWidget()),
      m_covered(covered),
      m_edge(edge),
      m_text(new QLabel(this)),
      m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("BrowserNotice"));
    m_text->setObjectName(QStringLiteral("lblNotice"));
    m_close->setObjectName(QStringLiteral("cmdCloseNotice"));
    m_close->setText(QStringLiteral("X"));
    m_close->setToolTip(QStringLiteral("Close this notice"));
    m_close->setAutoRaise(true);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The tool-tip palette roles give the bar the look of a tool tip.
    setBackgroundRole(QPalette::ToolTipBase);
    m_text->setForegroundRole(QPalette::ToolTipText);
    m_text->setWordWrap(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_close, 0, Qt::AlignTop);

    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    connect(covered, &QObject::destroyed, this, [this] {
        m_covered.clear();
        hide();
    });
    covered->installEventFilter(this);
    hide();
}

void BrowserNotice::showNotice(const QString& text) {
    if (!m_covered) return;
    m_text->setText(text);
    // The bar is placed before it is shown so it appears in position, and raise puts it above the
    // covered sibling.
    followCovered();
    show();
    raise();
}

QString BrowserNotice::text() const {
    return m_text->text();
}

void BrowserNotice::setStackedBelow(BrowserNotice* above) {
    m_above = above;
    // The filter is what lets the bar move when the notice above it changes.
    above->installEventFilter(this);
    followCovered();
}

bool BrowserNotice::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool moved = type == QEvent::Resize || type == QEvent::Move;
    if ((watched == m_covered && moved) ||
        (watched == m_above && (moved || type == QEvent::Show || type == QEvent::Hide)))
        followCovered();
    return QFrame::eventFilter(watched, event);
}

void BrowserNotice::followCovered() {
    if (!m_covered) return;
    const QRect area = m_covered->geometry();
    // With word wrap, heightForWidth gives the height at the covered width, and sizeHint is used
    // where it returns nothing. Either is capped at the covered height.
    const int height =
        qMin(area.height(),
             heightForWidth(area.width()) > 0 ? heightForWidth(area.width()) : sizeHint().height());
    // Below a visible top notice, the bar starts one pixel under that notice's bottom. At the
    // bottom edge, an area at y 100 and 400 high with a 40 pixel bar gives a top of 460.
    const int top = m_edge == Edge::Bottom            ? area.y() + area.height() - height
                    : m_above && !m_above->isHidden() ? m_above->geometry().bottom() + 1
                                                      : area.y();
    // The height is clipped at the covered bottom: a notice above ending at 480 in an area whose
    // bottom is 499 gives a top of 481 and min(40, 19) = 19.
    setGeometry(area.x(), top, area.width(), qMin(height, area.bottom() + 1 - top));
}
