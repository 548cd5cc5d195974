/*
 * Fills the profile window once, when it is built: the icon and the title come from the settings,
 * and the nine line edits c1 to c9 get company fields 1 to 9; nothing reads the edits back.
 */
#include "dialogs/CompanyProfileDialog.h"

#include <QLineEdit>

#include "platform/Pictures.h"
#include "ui_CompanyProfileDialog.h"

CompanyProfileDialog::CompanyProfileDialog(const AppServices& services, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CompanyProfileDialog>()) {
    m_ui->setupUi(this);
    const AppSettings settings = services.settings();
    Pictures::applyWindowIcon(this, settings.iconFile());
    setWindowTitle(settings.companyName());
    QLineEdit* const fields[] = {m_ui->c1, m_ui->c2, m_ui->c3, m_ui->c4, m_ui->c5,
                                 m_ui->c6, m_ui->c7, m_ui->c8, m_ui->c9};
    // Field numbers start at 1, so fields[i] gets companyField(i + 1).
    for (int i = 0; i < 9; ++i) fields[i]->setText(settings.companyField(i + 1));
}

CompanyProfileDialog::~CompanyProfileDialog() = default;
