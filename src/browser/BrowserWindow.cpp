/*
 * Builds and runs one browser window: a fixed-size client area holding the web component, the
 * navigation and custom toolbars, a status area and a hidden directory field, plus a menu bar
 * built from the command table. The constructor only creates controls and menus; settings, toolbar
 * buttons, quick links, showing and the first navigation wait for setUp. Component events go to a
 * NavigationPolicy, which calls back through the privately inherited Window interface to set the
 * address text, record history, show messages and raise or clear the refusal notice. Commands that
 * concern the window run here, and all others go to MenuCommands.
 */
#include "browser/BrowserWindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "browser/BookmarkCommands.h"
#include "browser/CustomToolbar.h"
#include "browser/MenuCommands.h"
#include "browser/RefusalNotice.h"
#include "browser/StatusArea.h"
#include "browser/TimeLimitOverlay.h"
#include "services/DialogService.h"
#include "state/ApplicationDirectory.h"
#include "state/LinksDatabase.h"
#include "timelimit/TimeLimitMonitor.h"

namespace {

// Shown when the host gives no new window for a page's pop-up request.
const QString kPopUpRefused = QStringLiteral(
    "The web page has tried to utilize a Java Script Pop-Up window.  Due to a security breach, at "
    "this time Zelvo Browser will not allow Java Pop Ups.");
// Edit text the quick links box shows while none of its items is selected.
const QString kQuickLinksCaption = QStringLiteral("Quick Links");

// The client area holds its controls at fixed positions; its preferred size is the layout's.
class ClientArea : public QWidget {
public:
    // The size comes from the layout profile, so the constructor's resize(sizeHint()) fits the
    // window around the profile's client area.
    ClientArea(QSize size, QWidget* parent) : QWidget(parent), m_size(size) {}
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// Focus lost to the combo box's own drop-down list carries PopupFocusReason; the callers treat
// that as still focused, so the box keeps its focused state while its list is open.
bool isFocusOutToOwnPopup(QEvent* event) {
    return static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
}

}  // namespace

// WA_DeleteOnClose makes closing the window also destroy it. createControls must run before
// createMenus, because menu callbacks reach m_commands, which createControls makes.
BrowserWindow::BrowserWindow(ProfileKind kind, const BrowserContext& context, QWidget* parent)
    : QMainWindow(parent),
      m_profile(LayoutProfile::of(kind)),
      m_context(context),
      m_toolbars(m_profile) {
    setObjectName(QString::fromLatin1(m_profile.name));
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    createMenus();
    resize(sizeHint());
}

// The component goes first, while the widgets it sits among still exist.
BrowserWindow::~BrowserWindow() {
    // MenuCommands keeps references to the component and the policy, so both are released before
    // the component itself.
    m_commands.reset();
    m_policy.reset();
    m_web.reset();
}

void BrowserWindow::createControls() {
    m_client = new ClientArea(m_profile.clientSize, this);
    setCentralWidget(m_client);

    // The component's widget is a child of the client area and starts at the profile's post-set-up
    // rectangle; applyToolbarLayout moves it later.
    m_web = m_context.webComponents(m_client);
    m_web->widget()->setGeometry(m_profile.componentAfterSetUp);
    // BrowserWindow inherits Window privately, so the conversion is spelled out here, where the
    // base is reachable.
    NavigationPolicy::Window& policyWindow = *this;
    m_policy = std::make_unique<NavigationPolicy>(m_profile, *m_web, policyWindow);
    // Both component signals go straight to the policy, which must therefore exist before these
    // connections.
    connect(m_web.get(), &WebComponent::BeforeNavigate2, this,
            [this](const QString& url, bool topLevel) { m_policy->beforeNavigate(url, topLevel); });
    connect(
        m_web.get(), &WebComponent::NavigateComplete2, this,
        [this](const QString& url, bool topLevel) { m_policy->navigateComplete(url, topLevel); });
    // The handler returns the component that should receive the page, or null when no window takes
    // it.
    m_web->setNewWindowHandler([this] { return newWindow2(); });
    m_refusalNotice = new RefusalNotice(m_web->widget());
    // Comes after m_policy is created, because it installs the time limit as the policy's browsing
    // gate.
    obeyTimeLimit();

    m_navigation = std::make_unique<NavigationToolbar>(m_profile, m_client);
    connectNavigationButtons();
    QComboBox* address = m_navigation->addressBox();
    // The box takes the focus and the keys for its line edit; the mouse goes to the edit.
    address->installEventFilter(this);
    // Filters sit on both the box and its line edit; eventFilter tells them apart by the watched
    // object.
    address->lineEdit()->installEventFilter(this);
    // A pick from the history list runs the same path as Enter in the box.
    connect(address, &QComboBox::activated, this, [this] { choose(); });
    QComboBox* quickLinks = m_navigation->quickLinks();
    quickLinks->installEventFilter(this);
    connect(quickLinks, &QComboBox::activated, this, &BrowserWindow::chooseQuickLink);

    m_custom =
        new CustomToolbar(m_profile, m_client, *m_context.store, *m_web, *m_context.launcher);
    m_status =
        new StatusArea(m_profile, m_client, *m_context.clock, [this] { return m_web->Busy(); });
    // The callback is evaluated each time a page command runs, so it sees the current page and
    // policy state.
    m_commands = std::make_unique<MenuCommands>(this, m_profile, m_context, *m_web, *m_policy,
                                                [this] { return pageCommandsAllowed(); });

    // Hidden field that holds the user directory once setUp runs.
    m_windowsDirectory = new QLineEdit(m_client);
    m_windowsDirectory->setObjectName(QStringLiteral("WINDIR"));
    m_windowsDirectory->hide();
}

void BrowserWindow::connectNavigationButtons() {
    // The generic command parameter lets each lambda, each of its own type, go through the same
    // connect call.
    const auto onClick = [this](NavigationToolbar::Button which, auto command) {
        connect(m_navigation->button(which), &QToolButton::clicked, this, command);
    };
    onClick(NavigationToolbar::Back, [this] { m_web->GoBack(); });
    onClick(NavigationToolbar::Forward, [this] { m_web->GoForward(); });
    // m_startingAddress stays empty until setUp's readSettings fills it.
    onClick(NavigationToolbar::Home, [this] { m_web->Navigate(m_startingAddress); });
    onClick(NavigationToolbar::Execute, [this] { execute(); });
    onClick(NavigationToolbar::Print, [this] { runMenuCommand(MenuCommand::Print); });
    onClick(NavigationToolbar::Stop, [this] { stop(); });
    onClick(NavigationToolbar::Refresh, [this] { m_web->Refresh(); });
}

void BrowserWindow::createMenus() {
    // The three toggle actions are kept so that applyToolbarLayout can match their check marks to
    // the toolbar state.
    const QHash<MenuCommand, QAction*> actions =
        MenuTable::build(menuBar(), [this](MenuCommand command) { runMenuCommand(command); });
    m_mainItem = actions.value(MenuCommand::ToggleMain);
    m_customItem = actions.value(MenuCommand::ToggleCustom);
    m_statusBarItem = actions.value(MenuCommand::ToggleStatusBar);
    // Hidden administrator's commands stay reachable through the frame's Ctrl+Alt+A.
    if (m_context.settings().adminCommandsHidden()) {
        actions.value(MenuCommand::Wizard)->setVisible(false);
        actions.value(MenuCommand::ViewLog)->setVisible(false);
    }
    // Only a fresh session can be ended.
    if (!m_context.endSession) delete actions.value(MenuCommand::EndSession);
    if (m_profile.emailTitleOpensMailClient) {
        QMenu* email = menuBar()->findChild<QMenu*>(QStringLiteral("Email"));
        // Each time the Email menu is about to open, the mail client is launched, or the no-client
        // message and wizard appear.
        connect(email, &QMenu::aboutToShow, this, [this] { m_commands->openMailClient(); });
    }
}

// The commands a window runs itself; every other one is the menu commands'.
void BrowserWindow::runMenuCommand(MenuCommand command) {
    // Commands missing from this map return an empty function from value(), so they fall through
    // to MenuCommands::run.
    const QHash<MenuCommand, std::function<void()>> own{
        {MenuCommand::NewBrowser, [this] { newBrowser(); }},
        {MenuCommand::EndSession,
         [this] {
             if (m_context.endSession) m_context.endSession();
         }},
        {MenuCommand::OpenBookMark, [this] { openBookMark(); }},
        {MenuCommand::AddBookMark, [this] { addBookMark(); }},
        {MenuCommand::ToggleMain, [this] { toggleMain(); }},
        {MenuCommand::ToggleCustom, [this] { toggleCustom(); }},
        {MenuCommand::ToggleStatusBar, [this] { toggleStatusBar(); }}};
    if (const auto step = own.value(command)) {
        step();
    } else {
        m_commands->run(command);
    }
}

QList<QAction*> BrowserWindow::menuBarActions() const {
    return menuBar()->actions();
}

bool BrowserWindow::pageCommandsAllowed() const {
    // Short-circuits left to right: an empty location fails at once, before the component and
    // policy are asked.
    return !m_web->LocationURL().isEmpty() && m_web->isShown() && m_policy->pageAllowed();
}

// While the daily time limit stops browsing, the policy refuses every page and the panel
// covers the component; the grant is offered only where an administrator password guards it.
void BrowserWindow::obeyTimeLimit() {
    // Without a time limit no overlay is made, and timeLimitOverlay() returns null.
    if (!m_context.timeLimit) return;
    m_policy->setBrowsingGate(m_context.timeLimit);
    // Example: a grant callback but no administrator password gives false, so the panel offers no
    // extra time.
    const bool grantOffered = m_context.grantExtraTime && m_context.settings().hasPassword();
    m_timeLimit = new TimeLimitOverlay(m_web->widget(), *m_context.timeLimit, grantOffered);
    connect(m_timeLimit->panel(), &TimeLimitPanel::grantRequested, this, [this] {
        // Checked again at click time, since the panel only signals and the callback may be
        // absent.
        if (m_context.grantExtraTime) m_context.grantExtraTime(this);
    });
}

TimeLimitOverlay* BrowserWindow::timeLimitOverlay() const {
    return m_timeLimit;
}

void BrowserWindow::setUp() {
    // This user's folder plays the Windows directory; bookmarks live in its "Favorites".
    m_lpbuffer = ApplicationDirectory::userDirectory();
    m_windowsDirectory->setText(m_lpbuffer);
    readSettings();
    loadToolBar();
    loadLinkListBox();
    // Settings come first, because they fill the start address and the address box rule that the
    // later steps rely on.
    showWindow();
    // The page takes the keys, and the address box stays narrow beside the quick links.
    m_web->widget()->setFocus();
    // Reset just before the navigation below, so that this one counts as the window's first.
    m_policy->resetFirstNavigation();
    m_fillingHistory = false;
    m_web->Navigate(m_startingAddress);
}

void BrowserWindow::readSettings() {
    const AppSettings settings = m_context.settings();
    m_startingAddress = settings.startPage();
    // Typing addresses stays impossible while the administrator forbids it, whatever the
    // toolbar and focus changes do to the address box's neighbours.
    m_navigation->setAddressAllowed(!settings.typingForbidden());
    // An empty company name leaves the current title; recordHistory sets the title to each
    // recorded location anyway.
    const QString company = settings.companyName();
    if (!company.isEmpty()) setWindowTitle(company);
    // The fallback is applied only after the settings are read, so an empty start page never
    // reaches the Home button.
    if (m_startingAddress.isEmpty()) m_startingAddress = m_context.paths.vendorHome();
    m_policy->configure(settings, m_context.paths);
}

void BrowserWindow::loadToolBar() {
    m_custom->load();
}

void BrowserWindow::loadLinkListBox() {
    QComboBox* quickLinks = m_navigation->quickLinks();
    const auto names =
        LinksDatabase(m_context.paths.database()).listInKeyOrder(LinksDatabase::Table::Links);
    if (!names.ok()) {
        // On a database error the list stays empty but still shows the caption below.
        showMessage(names.error);
    } else {
        quickLinks->addItems(names.value);
    }
    // Index -1 clears the selection, so the edit shows the caption instead of a link name.
    quickLinks->setCurrentIndex(-1);
    quickLinks->setEditText(kQuickLinksCaption);
}

void BrowserWindow::chooseQuickLink(int index) {
    const QString name = m_navigation->quickLinks()->itemText(index);
    // An empty name, as for an index outside the list, navigates nowhere.
    if (name.isEmpty()) return;
    const auto row =
        LinksDatabase(m_context.paths.database()).lookUp(LinksDatabase::Table::Links, name);
    if (!row.ok()) {
        showMessage(row.error);
        return;
    }
    m_web->Navigate(row.value.url);
}

void BrowserWindow::showWindow() {
    // Inside an MDI frame the sub-window must be shown as well, or the window stays hidden within
    // it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->show();
    show();
}

void BrowserWindow::newBrowser() {
    m_context.host->openBrowserWindow(m_profile.kind);
}

// A page asks for a new window: the new window of this layout receives the page, unless this
// window's component has neither the pop-up check width nor its height.
WebComponent* BrowserWindow::newWindow2() {
    // The new window is opened before the size test, so a failed test closes it again. Example
    // with popUpCheck 640x339: a 640x200 component matches the width and keeps the window; 500x300
    // matches neither dimension and closes it.
    BrowserWindow* window = m_context.host->openBrowserWindow(m_profile.kind);
    if (!window) {
        showMessage(kPopUpRefused);
        return nullptr;
    }
    const QSize size = m_web->widget()->size();
    if (size.width() != m_profile.popUpCheck.width() &&
        size.height() != m_profile.popUpCheck.height()) {
        window->closeWindow();
        return nullptr;
    }
    // Marks the new window's policy as opened for a page before its component is handed back.
    window->m_policy->setOpenedForPage();
    return window->webComponent();
}

void BrowserWindow::closeWindow() {
    // Closing the sub-window removes the window's place in the frame too; a free-standing window
    // closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
    } else {
        close();
    }
}

// Execute works through the address box; with the box hidden there is nothing to execute.
void BrowserWindow::execute() {
    QComboBox* address = m_navigation->addressBox();
    if (address->isHidden()) return;
    address->setFocus();
    choose();
}

void BrowserWindow::stop() {
    // The animation stops before the component is stopped and is reset afterwards.
    m_status->stopAnimation();
    m_web->Stop();
    m_status->resetAnimation();
}

void BrowserWindow::toggleMain() {
    // The toggle's result decides whether the page takes the focus after the new layout is
    // applied.
    applyToolbarLayout(m_toolbars.toggleMain());
}

void BrowserWindow::toggleCustom() {
    applyToolbarLayout(m_toolbars.toggleCustom());
}

void BrowserWindow::toggleStatusBar() {
    m_toolbars.toggleStatusBar();
    // A status bar change never moves the focus.
    applyToolbarLayout(false);
}

void BrowserWindow::applyToolbarLayout(bool focusComponent) {
    // The check marks, toolbars, status area and component geometry are all read from the one
    // ToolbarLayout, so they cannot disagree. The component keeps the profile's width and x = 0;
    // only its top and height follow the toolbars.
    m_mainItem->setChecked(m_toolbars.mainChecked());
    m_customItem->setChecked(m_toolbars.customChecked());
    m_statusBarItem->setChecked(m_toolbars.statusBarChecked());
    m_navigation->setShown(m_toolbars.navigationVisible());
    m_custom->setRowTop(m_toolbars.customTop());
    m_custom->setRowVisible(m_toolbars.customVisible());
    m_status->setVisible(m_toolbars.statusBarVisible());
    m_web->widget()->setGeometry(0, m_toolbars.componentTop(),
                                 m_profile.componentAfterSetUp.width(),
                                 m_toolbars.componentHeight());
    if (focusComponent) m_web->widget()->setFocus();
}

QString BrowserWindow::favoritesFolder() const {
    return m_lpbuffer + QStringLiteral("/Favorites");
}

void BrowserWindow::openBookMark() {
    // The profile decides whether an unreadable bookmark file is reported to the user.
    BookmarkCommands::open(this, *m_context.dialogs, *m_web, favoritesFolder(),
                           m_profile.bookmarkFailuresReported);
}

void BrowserWindow::addBookMark() {
    BookmarkCommands::add(this, *m_context.dialogs, *m_web, favoritesFolder());
}

void BrowserWindow::choose() {
    const QString text = m_navigation->addressBox()->currentText();
    // Empty text is ignored, and so is any call while recordHistory is rewriting the list.
    if (text.isEmpty() || m_fillingHistory) return;
    m_policy->choose(text);
}

bool BrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    QComboBox* address = m_navigation->addressBox();
    // The double-click is consumed, so the line edit's own word selection never happens.
    if (watched == address->lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        // Selects from the caret to the end of the box, as Shift+End does.
        address->lineEdit()->end(true);
        return true;
    }
    if (watched == address && eventOnAddressBox(event)) return true;
    // Quick links events are only watched, never consumed.
    if (watched == m_navigation->quickLinks()) eventOnQuickLinks(event);
    return QMainWindow::eventFilter(watched, event);
}

bool BrowserWindow::eventOnAddressBox(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Only Return and Enter are taken; every other key reaches the box.
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            choose();
            return true;
        }
        case QEvent::FocusIn:
            m_navigation->setAddressFocused(true);
            return false;
        case QEvent::FocusOut:
            if (!isFocusOutToOwnPopup(event)) m_navigation->setAddressFocused(false);
            return false;
        default:
            return false;
    }
}

void BrowserWindow::eventOnQuickLinks(QEvent* event) {
    if (event->type() == QEvent::FocusIn) m_navigation->setQuickLinksFocused(true);
    if (event->type() == QEvent::FocusOut && !isFocusOutToOwnPopup(event)) {
        m_navigation->setQuickLinksFocused(false);
    }
}

void BrowserWindow::setAddressText(const QString& text) {
    m_navigation->addressBox()->setEditText(text);
}

void BrowserWindow::stopBusyAnimation() {
    m_status->stopAnimation();
}

void BrowserWindow::recordHistory(const QString& location) {
    setWindowTitle(location);
    // A non-negative result is the list position of the earlier entry to remove. Example: items
    // "b","a", and record("a") returns 1: item 1 is removed and "a" inserted at 0, giving "a","b".
    const qsizetype previous = m_history.record(location);
    QComboBox* address = m_navigation->addressBox();
    // Raised during the removal and insertion so that choose() ignores any call they trigger.
    m_fillingHistory = true;
    // The list follows the history with one removal and one insertion, not a refill.
    if (previous >= 0) address->removeItem(int(previous));
    address->insertItem(0, location);
    address->setCurrentIndex(0);
    m_fillingHistory = false;
}

void BrowserWindow::pageRefused(const QString& address) {
    m_refusalNotice->pageRefused(address);
}

void BrowserWindow::pageAccepted() {
    m_refusalNotice->pageAllowed();
}

void BrowserWindow::showMessage(const QString& text) {
    m_context.dialogs->message(this, text);
}
