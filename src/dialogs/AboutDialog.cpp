/*
 * Fills the about box from the application settings once, when it is built, and wires its two
 * buttons. OK closes the dialog. The system-information button tries to start a program found on
 * the search path and shows a message when none starts.
 */
#include "dialogs/AboutDialog.h"

#include "dialogs/SystemInformation.h"
#include "platform/DesktopPrograms.h"
#include "platform/Pictures.h"
#include "services/DialogService.h"
#include "ui_AboutDialog.h"
#include "widgets/PictureBox.h"

AboutDialog::AboutDialog(const AppServices& services, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::AboutDialog>()), m_services(services) {
    m_ui->setupUi(this);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The search path is read at each click, not when the dialog is built.
    connect(m_ui->cmdSysInfo, &QPushButton::clicked, this,
            [this] { StartSysInfo(DesktopPrograms::searchPath()); });

    const AppSettings settings = m_services.settings();
    Pictures::applyWindowIcon(this, settings.iconFile());
    PictureBox::load(m_ui->AboutPicture, settings.aboutImage());
    // The company name serves both as the window title and as the first label.
    const QString company = settings.companyName();
    setWindowTitle(company);
    m_ui->Label1->setText(company);
    m_ui->Label2->setText(settings.versionText());
    m_ui->Text1->setPlainText(settings.disclaimer());
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::StartSysInfo(const QString& searchPath) {
    // A failed start only shows a message; the dialog stays open.
    if (!SystemInformation::start(m_services, searchPath))
        m_services.dialogs->message(this, SystemInformation::unavailableMessage());
}
