#include "app/FrameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include "app/ExitLock.h"
#include "app/ShutdownCleanup.h"
#include "app/WindowTiling.h"
#include "browser/BrowserWindow.h"
#include "browser/MenuCommands.h"
#include "browser/TimeLimitOverlay.h"
#include "platform/AdminPasswordPrompt.h"
#include "platform/Pictures.h"
#include "platform/ScreenMetrics.h"
#include "services/DialogService.h"
#include "services/FormOpener.h"
#include "services/Speaker.h"
#include "state/DatabaseCompactor.h"
#include "state/FixedAddresses.h"
#include "state/LinksDatabase.h"
#include "state/ProductName.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"
#include "timelimit/ReminderScheduler.h"

FrameWindow::FrameWindow(const BrowserContext& context, QWidget* parent)
    : QMainWindow(parent),
      m_context(context),
      m_mdiArea(new QMdiArea(this)),
      m_workAreaHeight(&ScreenMetrics::workAreaHeightTwips) {
    m_context.host = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(ProductName::title());
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    // Browser windows arranged narrower than their commands would hide some: the frame
    // scrolls to them instead.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);

    m_newBrowser = new QAction(tr("&New Browser"), this);
    m_newBrowser->setObjectName(QStringLiteral("NewBrowser"));
    connect(m_newBrowser, &QAction::triggered, this, &FrameWindow::newBrowser);
    menuBar()->addAction(m_newBrowser);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &FrameWindow::showMenusOf);
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            &FrameWindow::navigateMenuBarByKeyboard);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A), this),
            &QShortcut::activated, this, &FrameWindow::openAdminCommands);
}

// The child windows go after the frame's menu bar; they must not reach it on their way out.
FrameWindow::~FrameWindow() {
    disconnect(m_mdiArea, nullptr, this, nullptr);
}

// As in every multiple-document program, the active child window's menus take the place of
// the frame's own in the frame's menu bar.
void FrameWindow::showMenusOf(QMdiSubWindow* active) {
    auto* window = active ? qobject_cast<BrowserWindow*>(active->widget()) : nullptr;
    menuBar()->clear();
    if (!window) {
        menuBar()->addAction(m_newBrowser);
        return;
    }
    // Menus and the bar's own commands ("W&izard") alike.
    menuBar()->addActions(window->menuBarActions());
}

// F10 does what a lone Alt does: the menu bar takes the keyboard, its first entry
// highlighted, for the arrow keys and Enter. The menu bar watches the keyboard for a lone
// Alt, so F10 plays one to the widget that has the focus.
void FrameWindow::navigateMenuBarByKeyboard() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &check);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QString FrameWindow::databaseMissingMessage(const QString& applicationDirectory) {
    const QString quote = QStringLiteral("\"");
    return QStringLiteral("The database file ") + quote + AppPaths::databaseFileName().toUpper() +
           quote + QStringLiteral(" is missing from the ") + applicationDirectory +
           QStringLiteral(
               " subdirectory.  Locate this file and place in this directory.  If the "
               "file is unavailable, visit ") +
           quote + FixedAddresses::databaseDownload() + quote +
           QStringLiteral(
               " and download the file.  This program will not operate correctly "
               "without the file.");
}

void FrameWindow::load() {
    m_dataBaseMissing = false;
    if (!m_context.paths.databaseExists()) {
        m_context.dialogs->message(this, databaseMissingMessage(m_context.paths.directory()));
        m_dataBaseMissing = true;
    } else {
        DatabaseCompactor(m_context.paths).compact();
        const QString error = LinksDatabase(m_context.paths.database()).upgradeVisitLog();
        if (!error.isEmpty()) m_context.dialogs->message(this, error);
    }
    applyIcon();
    applyCaption();
    SettingsKeys::runFirstStartIfNeeded(*m_context.store);
    if (!m_dataBaseMissing) newBrowser();
}

void FrameWindow::applyIcon() {
    Pictures::applyWindowIcon(this, m_context.settings().iconFile());
}

void FrameWindow::applyCaption() {
    const QString company = m_context.settings().companyName();
    if (!company.isEmpty()) setWindowTitle(company);
}

void FrameWindow::showAsSet() {
    // Without a window manager a maximized window keeps its size: give it the screen first.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(m_context.settings().fullScreen() ? screen->geometry()
                                                      : screen->availableGeometry());
    }
    if (m_context.settings().fullScreen()) {
        showFullScreen();
    } else {
        showMaximized();
    }
}

void FrameWindow::newBrowser() {
    if (m_dataBaseMissing) {
        m_context.dialogs->message(this, databaseMissingMessage(m_context.paths.directory()));
        return;
    }
    openBrowserWindow(LayoutProfile::forWorkAreaHeight(m_workAreaHeight()));
}

BrowserWindow* FrameWindow::openBrowserWindow(ProfileKind kind) {
    auto* window = new BrowserWindow(kind, m_context);
    window->menuBar()->hide();
    QMdiSubWindow* sub = m_mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(this);
    // One browser fills the frame, as the layouts are made for their screen sizes.
    sub->setWindowState(Qt::WindowMaximized);
    window->setUp();
    return window;
}

void FrameWindow::arrangeWindows(WindowArrangement arrangement) {
    QList<QMdiSubWindow*> windows;
    int minimumWidth = 0;
    // Back to front, so that the cascade's last place goes to the front window.
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isMaximized()) sub->showNormal();
        if (sub->isMinimized() || sub->isHidden()) continue;
        windows << sub;
        minimumWidth = qMax(minimumWidth, widthShowingEveryCommand(sub));
    }
    // The whole client area, as if no scroll bar showed.
    QRect area(QPoint(), m_mdiArea->contentsRect().size());
    // A window as wide as the area is as wide as the layouts were made for: only narrower
    // windows are widened, and only up to that.
    minimumWidth = qMin(minimumWidth, area.width());
    const int count = int(windows.size());
    const auto places = [&](const QRect& within) {
        if (arrangement == WindowArrangement::TileHorizontally)
            return WindowTiling::horizontally(within, count);
        if (arrangement == WindowArrangement::TileVertically)
            return WindowTiling::vertically(within, count, minimumWidth);
        const int step = m_mdiArea->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        return WindowTiling::cascaded(within, count, QPoint(step, step), minimumWidth);
    };
    QList<QRect> placed = places(area);
    // Windows side by side past the right edge bring the horizontal scroll bar, which takes
    // from the height.
    if (!placed.isEmpty() && placed.last().right() > area.right()) {
        area.setHeight(area.height() - m_mdiArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        placed = places(area);
    }
    placeWindows(windows, placed);
}

// The width of a restored window that shows all of its browser's commands.
int FrameWindow::widthShowingEveryCommand(const QMdiSubWindow* sub) {
    const auto* window = qobject_cast<const BrowserWindow*>(sub->widget());
    if (!window) return 0;
    const QMargins frame = sub->contentsMargins();
    return window->profile().commandsWidth() + frame.left() + frame.right();
}

void FrameWindow::placeWindows(const QList<QMdiSubWindow*>& windows, const QList<QRect>& places) {
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(places[i]);
        windows[i]->raise();
    }
}

void FrameWindow::followReminders(ReminderScheduler& reminders, Speaker* speaker) {
    m_speaker = speaker;
    connect(&reminders, &ReminderScheduler::reminderDue, this, &FrameWindow::showReminder);
}

void FrameWindow::showReminder(const Reminder& reminder) {
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        auto* window = qobject_cast<BrowserWindow*>(sub->widget());
        if (window && window->timeLimitOverlay())
            window->timeLimitOverlay()->showReminder(reminder.text);
    }
    if (reminder.speak && m_speaker) m_speaker->say(reminder.text);
}

void FrameWindow::replaceWindowsLater() {
    QMetaObject::invokeMethod(this, &FrameWindow::replaceWindows, Qt::QueuedConnection);
}

void FrameWindow::replaceWindows() {
    if (m_unloaded) return;
    closeAllWindows();
    newBrowser();
}

void FrameWindow::openAdminCommands() {
    QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    if (!active && !m_mdiArea->subWindowList().isEmpty())
        active = m_mdiArea->subWindowList().first();
    auto* window = active ? qobject_cast<BrowserWindow*>(active->widget()) : nullptr;
    if (window) {
        window->menuCommands().wizard();
    } else if (m_context.forms) {
        m_context.forms->openWizard(this, QString());
    }
}

void FrameWindow::closeAllWindows() {
    m_closingAll = true;
    m_mdiArea->closeAllSubWindows();
    m_closingAll = false;
}

// A closed window stays in the list until it is deleted, hidden.
int FrameWindow::openWindowCount() const {
    int count = 0;
    for (const QMdiSubWindow* sub : m_mdiArea->subWindowList())
        if (!sub->isHidden()) ++count;
    return count;
}

// Under the exit lock the last browser window does not close on its own; the frame's own
// close, and a changed policy, close every window.
bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && !m_closingAll && qobject_cast<QMdiSubWindow*>(watched) &&
        !ExitLock(m_context.settings()).windowMayClose(openWindowCount())) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The user's close under the exit lock asks for the password as the wizard does; one that
// the session or a signal asked for never asks.
bool FrameWindow::exitAdmitted() {
    if (m_unloaded || (m_sessionEnding && m_sessionEnding())) return true;
    const AppSettings settings = m_context.settings();
    if (!ExitLock(settings).locked()) return true;
    return AdminPasswordPrompt::admit(*m_context.dialogs, this, settings.passwordHash());
}

void FrameWindow::unload() {
    if (m_unloaded) return;
    closeAllWindows();
    ShutdownCleanup::deleteLockFiles(m_context.paths);
    m_unloaded = true;
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (!exitAdmitted()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}
