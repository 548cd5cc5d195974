/*
 * A frameless splash window of fixed size that shows the product title, a notice and the version.
 * It paints its own gradient background with an inset border and centres itself on its screen's
 * available area.
 */
#include "app/SplashWindow.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "state/ProductName.h"

namespace {

constexpr QSize kSplashSize(420, 240);

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_version(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(kSplashSize);

    auto* title = new QLabel(ProductName::title(), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* notice = new QLabel(tr("A browser for family computers, classrooms and kiosks.\n"
                                 "Copyright \u00a9 Zelvo. All rights reserved."),
                              this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setText(versionText());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 20);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(notice);
    layout->addWidget(m_version);
    // Labels do not fill their background by default, so their white text lies directly on the
    // painted gradient.
    for (QLabel* label : {title, notice, m_version}) {
        label->setStyleSheet(QStringLiteral("color: white;"));
    }

    // screen() may be null, and then the window stays where it is. The window is centred by
    // aligning its rect's centre with the area's: for an area of 1920x1040 at 0,0 the centre is
    // (959,519), minus (209,119) for 420x240, which gives (750,400).
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The three version parts come from build macros; parts 2, 1 and 0 give "Version 2.1.0".
QString SplashWindow::versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(ZELVO_VERSION_MAJOR)
        .arg(ZELVO_VERSION_MINOR)
        .arg(ZELVO_VERSION_PATCH);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    gradient.setColorAt(1, QColor(0x2e, 0x9c, 0x8f));
    painter.fillRect(rect(), gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 2));
    // A frame 6 pixels inside each edge; right and bottom take -7 because right() is width minus
    // one, so 420x240 gives (6,6) to (412,232).
    painter.drawRect(rect().adjusted(6, 6, -7, -7));
}
