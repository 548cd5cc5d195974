/*
 * Runs the Company Profile tab: nine line edits, c1 to c9, bound to the `CompanyInfo` keys "1" to
 * "9". Locked fields are disabled and get no save handler; the others save their text on every
 * focus loss. fillFields fills all nine, locked ones included.
 */
#include "wizard/CompanyProfileTab.h"

#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"
#include "ui_CompanyProfileTab.h"
#include "widgets/LockedControls.h"
#include "wizard/ControlEvents.h"

namespace {

// Field `c`n holds `CompanyInfo`/n.
QString keyOf(int index) {
    // Index 0 gives key "1", up to index 8 giving "9".
    return QString::number(index + 1);
}

}  // namespace

CompanyProfileTab::CompanyProfileTab(const AppServices& services, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CompanyProfileTab>()), m_services(services) {
    m_ui->setupUi(this);
    const auto all = fields();
    for (int i = 0; i < int(all.size()); ++i) {
        QLineEdit* field = all[i];
        const QString key = keyOf(i);
        // A locked field is skipped, so it never gets a save handler.
        if (LockedControls::apply(*m_services.store, field, SettingsKeys::kCompanyInfo, key))
            continue;
        ControlEvents::onFocusLoss(field, [this, field, i] {
            // Field number i + 1 matches keyOf(i), so the saved value lands under the same key
            // that was checked for the lock.
            m_services.settings().setCompanyField(i + 1, field->text());
        });
    }
    connect(m_ui->Command17, &QPushButton::clicked, this, &CompanyProfileTab::closeRequested);
}

CompanyProfileTab::~CompanyProfileTab() = default;

// The order here sets each field's index and therefore its key.
std::array<QLineEdit*, 9> CompanyProfileTab::fields() const {
    return {m_ui->c1, m_ui->c2, m_ui->c3, m_ui->c4, m_ui->c5,
            m_ui->c6, m_ui->c7, m_ui->c8, m_ui->c9};
}

void CompanyProfileTab::fillFields() {
    const auto all = fields();
    for (int i = 0; i < int(all.size()); ++i)
        all[i]->setText(m_services.settings().companyField(i + 1));
}
