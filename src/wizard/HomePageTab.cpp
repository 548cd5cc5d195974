/*
 * Builds the wizard's home-page tab from its designed form and ties each control to a settings
 * action: the start-page box, the manual-browsing, Disney and password boxes, the restriction
 * toggle, the icon and the maintenance and time-limit buttons. Stored values reach the controls
 * through BrowsingOptions, AppSettings and LockedControls, and clicks write back through the same
 * objects. After construction the wizard runs showRestrictionState, applyStoredOptions,
 * fillHomePage and showIcon. Locks are applied before any of those, so their enabled checks see
 * the locked state.
 */
#include "wizard/HomePageTab.h"

#include <QEvent>
#include <QFileInfo>

#include "services/FormOpener.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"
#include "ui_HomePageTab.h"
#include "widgets/LockedControls.h"
#include "widgets/PictureBox.h"
#include "wizard/ControlEvents.h"
#include "wizard/MaintenanceCommands.h"
#include "wizard/MatchRuleOption.h"
#include "wizard/WizardFileDialogs.h"
#include "wizard/WizardPassword.h"

namespace K = SettingsKeys;

namespace {

// Sets a box as the program, not the user, would: no click action runs.
void setQuietly(QCheckBox* box, bool ticked) {
    // The blocker lasts only for this scope, so no handler connected to the box runs while its
    // state changes.
    const QSignalBlocker blocker(box);
    box->setChecked(ticked);
}

}  // namespace

HomePageTab::HomePageTab(const AppServices& services, WizardFileDialogs& fileDialogs,
                         QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::HomePageTab>()),
      m_services(services),
      m_options(services),
      m_fileDialogs(fileDialogs),
      m_homePageChooser(*services.dialogs) {
    m_ui->setupUi(this);
    m_homePageChooser.setFilter(QStringLiteral("All Files (*.*)|*.*"));
    m_ui->Text2->installEventFilter(this);
    // Runs before applyStoredOptions, which runs a box's click action only while that box is still
    // enabled.
    lockFixedControls();
    // MatchRuleOption takes the match-host box as its QObject parent, so the box's destruction
    // deletes it and this raw pointer needs no delete.
    m_matchRule = new MatchRuleOption(services, m_ui->MatchHost, m_ui->RuleInForce);

    connect(m_ui->ManualBrowsing, &QCheckBox::clicked, this, &HomePageTab::manualBrowsingClicked);
    connect(m_ui->Disney, &QCheckBox::clicked, this, &HomePageTab::disneyClicked);
    connect(m_ui->Password, &QCheckBox::clicked, this, &HomePageTab::passwordClicked);
    connect(m_ui->Command1, &QPushButton::clicked, this, &HomePageTab::toggleRestriction);
    connect(m_ui->Command14, &QPushButton::clicked, this, &HomePageTab::openDomainEditor);
    connect(m_ui->Command4, &QPushButton::clicked, this, &HomePageTab::openVisitLog);
    // With no form opener the click does nothing.
    connect(m_ui->cmdAdminLog, &QPushButton::clicked, this, [this] {
        if (m_services.forms) m_services.forms->openAdminLog(window(), true);
    });
    connect(m_ui->Command12, &QPushButton::clicked, this, &HomePageTab::closeRequested);
    wireIcon();
    wireMaintenanceCommands();
    connectTimeLimitButtons();
}

HomePageTab::~HomePageTab() = default;

void HomePageTab::lockFixedControls() {
    // Each row names a control and the settings section and key that can fix it;
    // LockedControls::apply decides row by row.
    const struct {
        QWidget* control;
        const char* section;
        const char* key;
    } keyed[] = {
        {m_ui->Text2, K::kHome, K::kFirstKey},
        {m_ui->ManualBrowsing, K::kManualBrowsing, K::kAllowed},
        {m_ui->Disney, K::kDisney, K::kOnly},
        {m_ui->Password, K::kPassword, K::kHash},
        {m_ui->Command1, K::kRestriction, K::kAllowed},
    };
    for (const auto& entry : keyed)
        LockedControls::apply(*m_services.store, entry.control, entry.section, entry.key);
}

void HomePageTab::showRestrictionState() {
    m_ui->Command1->setText(BrowsingOptions::restrictionCaption(m_options.restrictionInForce()));
    m_matchRule->show();
}

void HomePageTab::applyStoredOptions() {
    // changesToTicked is read before setQuietly, because afterwards the box is already ticked.
    // Example: box unticked, stored true, box enabled: the box is ticked and
    // manualBrowsingClicked(true) runs. Box already ticked, or stored false: only the tick mark
    // changes.
    const auto apply = [](QCheckBox* box, bool ticked, auto clickAction) {
        const bool changesToTicked = ticked && !box->isChecked();
        setQuietly(box, ticked);
        // A box the program ticks counts as clicked, unless its key is locked.
        if (changesToTicked && box->isEnabled()) clickAction();
    };
    apply(m_ui->ManualBrowsing, m_options.manualBrowsingStored(),
          [this] { manualBrowsingClicked(true); });
    apply(m_ui->Disney, m_options.disneyStored(), [this] { disneyClicked(true); });
    // The password box only shows whether a password is set; passwordClicked is never run from
    // here.
    setQuietly(m_ui->Password, WizardPassword(m_services.settings(), *m_services.dialogs).isSet());
}

void HomePageTab::fillHomePage() {
    m_ui->Text2->setText(m_options.homePage());
}

QString HomePageTab::showIcon() {
    const QString file = m_services.settings().iconFile();
    if (file.isEmpty()) return file;
    PictureBox::load(m_ui->Image6, file);
    m_ui->icontext->setText(file);
    return file;
}

QString HomePageTab::startPageText() const {
    return m_ui->Text2->text();
}

bool HomePageTab::eventFilter(QObject* watched, QEvent* event) {
    // A disabled start-page box neither saves on focus-out nor opens the chooser.
    if (watched == m_ui->Text2 && m_ui->Text2->isEnabled()) {
        // Focus-out is not consumed: the page is saved and the event still reaches the box.
        if (event->type() == QEvent::FocusOut) m_options.saveHomePage(m_ui->Text2->text());
        if (event->type() == QEvent::MouseButtonDblClick) {
            chooseHomePage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HomePageTab::chooseHomePage() {
    // The dialog opens where the last chosen page lies.
    if (!m_homePageChooser.fileName().isEmpty())
        m_homePageChooser.setDirectory(QFileInfo(m_homePageChooser.fileName()).absolutePath());
    // The chosen path is shown and stored at once, without waiting for the box to lose focus.
    const QString path = m_homePageChooser.choose(window());
    m_ui->Text2->setText(path);
    m_options.saveHomePage(path);
}

void HomePageTab::manualBrowsingClicked(bool ticked) {
    m_options.manualBrowsingClicked(window(), ticked);
}

void HomePageTab::disneyClicked(bool ticked) {
    const std::optional<QString> startPage =
        ticked ? m_options.enableDisney(window()) : m_options.disableDisney(window());
    if (startPage) m_ui->Text2->setText(*startPage);
    m_matchRule->show();
}

void HomePageTab::passwordClicked(bool ticked) {
    const WizardPassword password(m_services.settings(), *m_services.dialogs);
    const bool done = ticked ? password.choose(window()) : password.remove(window());
    // When choosing or removing did not finish, the box goes back to its state before the click,
    // quietly, so passwordClicked does not run again.
    if (!done) setQuietly(m_ui->Password, !ticked);
}

void HomePageTab::toggleRestriction() {
    // The toggle is given the caption now shown; nullopt keeps that caption, and the rule label is
    // refreshed either way.
    const std::optional<bool> inForce =
        m_options.toggleRestriction(window(), m_ui->Command1->text());
    if (inForce) m_ui->Command1->setText(BrowsingOptions::restrictionCaption(*inForce));
    m_matchRule->show();
}

void HomePageTab::openDomainEditor() {
    if (m_services.forms) m_services.forms->openDomainEditor(window(), *this);
}

void HomePageTab::openVisitLog() {
    if (m_services.forms) m_services.forms->openVisitLog(window());
}

// "&Set Limit" and "&Reminders" open their dialogs where the program's forms can be opened.
void HomePageTab::connectTimeLimitButtons() {
    // Both buttons stay disabled without a form opener. The lambdas below use m_services.forms
    // unchecked; they are connected only after this non-null test on the tab's own copy of the
    // services.
    FormOpener* forms = m_services.forms;
    m_ui->Command10->setEnabled(forms != nullptr);
    m_ui->Command11->setEnabled(forms != nullptr);
    if (!forms) return;
    connect(m_ui->Command10, &QPushButton::clicked, this,
            [this] { m_services.forms->openSetLimit(window()); });
    connect(m_ui->Command11, &QPushButton::clicked, this,
            [this] { m_services.forms->openReminders(window()); });
}

void HomePageTab::wireIcon() {
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->Image6), static_cast<QWidget*>(m_ui->icontext)}) {
        // Picture and caption are locked one by one under the same icon key; a click opens the
        // chooser only on a control for which apply returns false.
        if (!LockedControls::apply(*m_services.store, control, K::kIcon, K::kFirstKey))
            ControlEvents::onClick(control, [this] { chooseIcon(); });
    }
}

void HomePageTab::chooseIcon() {
    FileChooser& dialog = m_fileDialogs.icon;
    // The dialog is one of the wizard's shared set, so its filter and folder are set again on
    // every use.
    dialog.setFilter(QStringLiteral("Pictures (*.ico)|*.ico"));
    dialog.setDirectory(m_services.paths.directory());
    const QString file = dialog.choose(window());
    PictureBox::load(m_ui->Image6, file);
    // The preview is loaded before this check; only a non-empty file is stored and named in the
    // caption.
    if (file.isEmpty()) return;
    m_services.settings().setIconFile(file);
    m_ui->icontext->setText(file);
}

void HomePageTab::wireMaintenanceCommands() {
    // Each click builds a fresh MaintenanceCommands for the window the tab sits in at that moment;
    // the command lambda is copied into the connection.
    const auto bind = [this](QPushButton* button, auto command) {
        connect(button, &QPushButton::clicked, this, [this, command] {
            MaintenanceCommands commands(m_services, window());
            command(commands);
        });
    };
    bind(m_ui->Command16, [](MaintenanceCommands& c) { c.showHelp(); });
    bind(m_ui->Command15, [](MaintenanceCommands& c) { c.editTips(); });
    bind(m_ui->Command13, [](MaintenanceCommands& c) { c.addDailyTip(); });
    bind(m_ui->Command2, [this](MaintenanceCommands& c) {
        if (!c.clearLog()) emit quickLinksReloadNeeded();
    });
    bind(m_ui->but,
         [](MaintenanceCommands& c) { c.configureSettings(qEnvironmentVariable("PATH")); });
    bind(m_ui->Command67,
         [this](MaintenanceCommands& c) { c.selectMailClient(m_fileDialogs.picture); });
    LockedControls::apply(*m_services.store, m_ui->Command67, K::kEMail, K::kSelection);
}
