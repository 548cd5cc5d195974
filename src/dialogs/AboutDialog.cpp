#include "dialogs/AboutDialog.h"

#include "dialogs/SystemInformation.h"
#include "platform/DesktopPrograms.h"
#include "services/DialogService.h"
#include "platform/Pictures.h"
#include "widgets/PictureBox.h"
#include "state/SettingsKeys.h"
#include "ui_AboutDialog.h"

using namespace SettingsKeys;

AboutDialog::AboutDialog(const AppServices& services, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::AboutDialog>()), m_services(services) {
    m_ui->setupUi(this);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cmdSysInfo, &QPushButton::clicked, this,
            [this] { StartSysInfo(DesktopPrograms::searchPath()); });

    const SettingsStore& settings = *m_services.settings;
    if (auto icon = Pictures::windowIcon(settings.read(kIcon, kFirstKey))) setWindowIcon(*icon);
    PictureBox::load(m_ui->AboutPicture, settings.read(kAboutImage, kFirstKey));
    const QString company = settings.read(kCompanyInfo, kFirstKey);
    setWindowTitle(company);
    m_ui->Label1->setText(company);
    m_ui->Label2->setText(settings.read(kVersion, kFirstKey));
    m_ui->Text1->setPlainText(settings.read(kDisclaimer, kFirstKey));
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::StartSysInfo(const QString& searchPath) {
    if (!SystemInformation::start(m_services, searchPath))
        m_services.dialogs->message(this, SystemInformation::unavailableMessage());
}
