/*
 * Runs the About Box tab of the designer form: the version line, the notes and the picture, each
 * saved to the settings with a confirmation as it is chosen or left. Controls locked by the system
 * file are disabled first. fillTexts and showPicture are called separately by the owner at
 * start-up.
 */
#include "wizard/AboutBoxTab.h"

#include "services/DialogService.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"
#include "ui_AboutBoxTab.h"
#include "widgets/LockedControls.h"
#include "widgets/PictureBox.h"
#include "wizard/ControlEvents.h"
#include "wizard/WizardFileDialogs.h"

namespace K = SettingsKeys;

AboutBoxTab::AboutBoxTab(const AppServices& services, WizardFileDialogs& fileDialogs,
                         QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::AboutBoxTab>()),
      m_services(services),
      m_fileDialogs(fileDialogs) {
    m_ui->setupUi(this);
    // Locked controls are disabled before the handlers are attached, so they take neither clicks
    // nor the focus that would trigger a save.
    lockFixedControls();
    ControlEvents::onClick(m_ui->AboutPicture, [this] { pictureClicked(); });
    ControlEvents::onFocusLoss(m_ui->Text4, [this] { saveVersion(); });
    ControlEvents::onFocusLoss(m_ui->Text3, [this] { saveNotes(); });
    connect(m_ui->Search, &QPushButton::clicked, this, &AboutBoxTab::findImage);
    connect(m_ui->Command7, &QPushButton::clicked, this, &AboutBoxTab::closeRequested);
}

AboutBoxTab::~AboutBoxTab() = default;

void AboutBoxTab::lockFixedControls() {
    const SettingsStore& settings = *m_services.store;
    LockedControls::apply(settings, m_ui->Text4, K::kVersion, K::kFirstKey);
    LockedControls::apply(settings, m_ui->Text3, K::kDisclaimer, K::kFirstKey);
    LockedControls::apply(settings, m_ui->AboutPicture, K::kAboutImage, K::kFirstKey);
    // The Search button shares the picture's key, so both lock together.
    LockedControls::apply(settings, m_ui->Search, K::kAboutImage, K::kFirstKey);
}

void AboutBoxTab::fillTexts() {
    m_ui->Text3->setPlainText(m_services.settings().disclaimer());
    m_ui->Text4->setText(m_services.settings().versionText());
}

void AboutBoxTab::showPicture() {
    PictureBox::load(m_ui->AboutPicture, m_services.settings().aboutImage());
}

void AboutBoxTab::pictureClicked() {
    FileChooser& dialog = m_fileDialogs.picture;
    dialog.setFilter(QStringLiteral("Custom Image (*.bmp)|*.bmp"));
    dialog.setDirectory(m_services.paths.directory());
    // Whatever comes back is stored, even an empty path, which erases the stored image and clears
    // the box.
    const QString file = dialog.choose(window());
    m_services.settings().setAboutImage(file);
    if (!file.isEmpty()) {
        PictureBox::load(m_ui->AboutPicture, file);
        m_services.dialogs->message(window(),
                                    QStringLiteral("This image will now appear in the About Box."));
    } else {
        m_services.dialogs->message(window(), QStringLiteral("Image has been erased."));
        PictureBox::load(m_ui->AboutPicture, file);
    }
}

// Leaves the stored picture alone when cancelled with nothing chosen before.
void AboutBoxTab::findImage() {
    FileChooser& dialog = m_fileDialogs.picture;
    dialog.setFilter(QStringLiteral("Pictures (*.bmp)|*.bmp"));
    const QString file = dialog.choose(window());
    // An empty choice clears the box through PictureBox::load while the stored path stays; a
    // chosen file is both shown and stored.
    PictureBox::load(m_ui->AboutPicture, file);
    if (!file.isEmpty()) m_services.settings().setAboutImage(file);
}

void AboutBoxTab::saveVersion() {
    // Saves and confirms on every focus loss, even when the text did not change.
    m_services.settings().setVersionText(m_ui->Text4->text());
    m_services.dialogs->message(
        window(), QStringLiteral("This Version description will appear in the About Box."));
}

void AboutBoxTab::saveNotes() {
    // Text3 is a plain-text editor, so its text is read with toPlainText.
    m_services.settings().setDisclaimer(m_ui->Text3->toPlainText());
    m_services.dialogs->message(window(),
                                QStringLiteral("This text will appear in the About Box."));
}
