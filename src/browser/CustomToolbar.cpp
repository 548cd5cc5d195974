/*
 * Builds the custom toolbar's row of buttons over a background panel and runs their commands. The
 * constructor makes every slot button the profile allows, lays out the first customButtons as a
 * row and parks the rest, hidden, at one spare spot. load() later shows and decorates buttons from
 * the stored slots, and a click reads that slot's command line again to either navigate the page
 * or launch a program. Showing and moving the row affect only the row buttons, never the spare
 * ones.
 */
#include "browser/CustomToolbar.h"

#include <QFrame>
#include <QPixmap>
#include <QToolButton>

#include "browser/CustomCommand.h"
#include "platform/WebComponent.h"
#include "services/ProcessLauncher.h"
#include "state/ToolbarSlots.h"

namespace {

constexpr int kButtonHeight = 42;
constexpr int kPictureMargin = 4;

}  // namespace

CustomToolbar::CustomToolbar(const LayoutProfile& profile, QWidget* client, SettingsStore& settings,
                             WebComponent& web, ProcessLauncher& launcher)
    : QObject(client),
      m_profile(profile),
      m_settings(settings),
      m_web(web),
      m_launcher(launcher),
      m_back(new QFrame(client)) {
    m_back->setObjectName(QStringLiteral("CustomToolBarBack"));
    m_back->setFrameShape(QFrame::StyledPanel);
    m_back->setGeometry(0, profile.customRowTop, profile.clientSize.width(), kButtonHeight);

    for (int slot = 0; slot < profile.customButtonSlots; ++slot) {
        auto* button = new QToolButton(client);
        button->setObjectName(QStringLiteral("ToolButton"));
        // The slot index is stored on the button as well as captured by its click handler.
        button->setProperty("index", slot);
        // Flat until pointed at, so an unused slot shows as empty space; used ones stand out.
        button->setAutoRaise(true);
        if (slot < profile.customButtons) {
            // Example for a 45-pixel width: slot 3 lies at x = 135, 45 wide, at the row's top.
            button->setGeometry(slot * profile.customButtonWidth, profile.customRowTop,
                                profile.customButtonWidth, kButtonHeight);
        } else {
            button->setGeometry(
                QRect(profile.customSpareSpot, QSize(profile.customButtonWidth, kButtonHeight)));
            button->hide();
        }
        connect(button, &QToolButton::clicked, this, [this, slot] { click(slot); });
        m_buttons.append(button);
    }
}

void CustomToolbar::load() {
    const QList<ToolbarButton> row = ToolbarSlots(m_settings).usedRow();
    // Bounded by both lists, so a stored row longer than the slots leaves the extra entries out.
    for (int slot = 0; slot < row.size() && slot < m_buttons.size(); ++slot) {
        QToolButton* button = m_buttons[slot];
        button->show();
        button->setAutoRaise(false);
        // Spare buttons of the small layout sit over the page when they come into use.
        button->raise();
        const QPixmap picture(row[slot].picture);
        if (!picture.isNull()) {
            button->setIcon(QIcon(picture));
            // The icon keeps its size unless it exceeds the button less 4 pixels per side; a 45x42
            // button allows at most 37x34.
            button->setIconSize(picture.size().boundedTo(button->size().shrunkBy(
                QMargins(kPictureMargin, kPictureMargin, kPictureMargin, kPictureMargin))));
        }
        button->setToolTip(row[slot].name);
    }
}

void CustomToolbar::click(int slot) {
    // The command is read from the store at each click, not cached at load.
    const QString command = ToolbarSlots(m_settings).commandLine(slot);
    if (command.isEmpty()) return;
    if (CustomCommand::isWebAddress(command)) {
        m_web.Navigate(command);
    } else {
        m_launcher.launch(command);
    }
}

void CustomToolbar::setRowVisible(bool visible) {
    m_back->setVisible(visible);
    // Only the row buttons change; spare buttons shown by load() keep their state.
    for (int i = 0; i < m_profile.customButtons; ++i) m_buttons[i]->setVisible(visible);
}

void CustomToolbar::setRowTop(int top) {
    m_back->move(0, top);
    for (int i = 0; i < m_profile.customButtons; ++i) m_buttons[i]->move(m_buttons[i]->x(), top);
}

bool CustomToolbar::rowVisible() const {
    // Follows setRowVisible through the first button's hidden flag.
    return !m_buttons.first()->isHidden();
}
