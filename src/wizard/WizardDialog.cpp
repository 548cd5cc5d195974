/*
 * Builds the customization wizard and drives its start-up and close. The constructor places one
 * widget on each of the six tab pages. Each tab gets the shared services, and the home page and
 * about box tabs also get the one WizardFileDialogs member. Every tab's closeRequested is routed
 * to reject. startUp must run after construction and before showing: it fills the tabs in a fixed
 * sequence and may warn about a large visit log. done shows the restart notice on every close,
 * whatever the result.
 */
#include "wizard/WizardDialog.h"

#include "platform/Pictures.h"
#include "services/DialogService.h"
#include "state/LinksDatabase.h"
#include "ui_WizardDialog.h"
#include "wizard/AboutBoxTab.h"
#include "wizard/CompanyProfileTab.h"
#include "wizard/HomePageTab.h"
#include "wizard/LinksTab.h"
#include "wizard/SettingsTab.h"
#include "wizard/ToolBarTab.h"

namespace {

// Builds the tab from the services, then any extra shared objects by reference, then the page as
// its parent. The page must already have a layout, since layout() is used unchecked. Each tab's
// closeRequested is tied to the wizard's reject, so one tab can close the whole dialog.
template <typename Tab, typename... Shared>
Tab* placeTab(QWidget* page, QDialog* wizard, const AppServices& services, Shared&... shared) {
    auto* tab = new Tab(services, shared..., page);
    page->layout()->addWidget(tab);
    QObject::connect(tab, &Tab::closeRequested, wizard, &QDialog::reject);
    return tab;
}

}  // namespace

WizardDialog::WizardDialog(const AppServices& services, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::WizardDialog>()),
      m_services(services),
      m_fileDialogs(*services.dialogs) {
    m_ui->setupUi(this);
    m_home = placeTab<HomePageTab>(m_ui->HomePagePage, this, services, m_fileDialogs);
    m_links = placeTab<LinksTab>(m_ui->LinksPage, this, services);
    m_about = placeTab<AboutBoxTab>(m_ui->AboutBoxPage, this, services, m_fileDialogs);
    // Kept so startUp can load the button table; the links, about, home and company tabs are kept
    // for the same reason.
    m_toolBar = placeTab<ToolBarTab>(m_ui->ToolBarPage, this, services);
    m_company = placeTab<CompanyProfileTab>(m_ui->CompanyProfilePage, this, services);
    // Not stored: nothing after construction reaches the settings tab.
    placeTab<SettingsTab>(m_ui->SettingsPage, this, services);
    // A change on the home page that needs the quick links reloaded refills the links tab
    // directly.
    connect(m_home, &HomePageTab::quickLinksReloadNeeded, m_links, &LinksTab::loadQuickLinkList);
}

WizardDialog::~WizardDialog() = default;

QString WizardDialog::closingMessage() {
    return QStringLiteral(
        "The Zelvo Browser must be restarted to reflect changes made in the Customization "
        "Wizard.");
}

// One COUNT(*); a log that cannot be read counts as empty.
int WizardDialog::visitCount() const {
    const auto count =
        LinksDatabase(m_services.paths.database()).count(LinksDatabase::Table::Visited);
    return count.ok() ? count.value : 0;
}

void WizardDialog::startUp() {
    // Counted before the buttons load, but the warning only shows after them.
    const int visits = visitCount();
    m_toolBar->loadButtons();
    // The limit is exclusive: 1000 visits show nothing, 1001 show the message with that count.
    if (visits > kLogWarningAbove) {
        m_services.dialogs->message(
            this, QStringLiteral("The Log File has over %1 records.  It is a good idea (but not "
                                 "necessary) to empty the log file when it gets this large.")
                      .arg(visits));
    }
    m_home->showRestrictionState();
    m_links->loadQuickLinkList();
    m_home->applyStoredOptions();
    m_about->fillTexts();
    m_home->fillHomePage();
    m_company->fillFields();
    m_about->showPicture();
    // windowIcon yields an optional; with none, the dialog keeps the icon it already has.
    if (const auto icon = Pictures::windowIcon(m_home->showIcon())) setWindowIcon(*icon);
    m_ui->SSTab1->setFocus();
}

void WizardDialog::done(int result) {
    // A field being typed in saves when it loses the focus; closing must not skip that.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    // Shown on every close, whether accepted, rejected by a tab or dismissed with Escape, and
    // before the dialog actually finishes.
    m_services.dialogs->message(this, closingMessage());
    QDialog::done(result);
}
