/*
 * Shows the kiosk flags and idle minutes from AppSettings, applies each control's lock, and writes
 * every change back, returning the control to the stored value when the write returns false. The
 * reinitialise button runs a MaintenanceCommands built for that click.
 */
#include "wizard/SettingsTab.h"

#include <QSignalBlocker>
#include <QSpinBox>

#include "state/SettingsKeys.h"
#include "ui_SettingsTab.h"
#include "widgets/LockedControls.h"
#include "wizard/MaintenanceCommands.h"

namespace K = SettingsKeys;

SettingsTab::SettingsTab(const AppServices& services, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::SettingsTab>()), m_services(services) {
    m_ui->setupUi(this);
    connect(m_ui->Command20, &QPushButton::clicked, this,
            [this] { MaintenanceCommands(m_services, window()).reinitialiseSettings(); });
    connect(m_ui->CloseIt, &QPushButton::clicked, this, &SettingsTab::closeRequested);
    showKioskOptions();
}

SettingsTab::~SettingsTab() = default;

// Each box shows its stored flag and stores it again when clicked; a box whose write did
// not reach the file goes back to what is stored.
void SettingsTab::showKioskOptions() {
    const AppSettings settings = m_services.settings();
    // Each row pairs a box and its kiosk key with member pointers to the matching read and write
    // of AppSettings.
    const struct {
        QCheckBox* box;
        const char* key;
        bool (AppSettings::*read)() const;
        bool (AppSettings::*write)(bool) const;
    } options[] = {
        {m_ui->KioskExitLocked, K::kExitLocked, &AppSettings::exitLocked,
         &AppSettings::setExitLocked},
        {m_ui->KioskFullScreen, K::kFullScreen, &AppSettings::fullScreen,
         &AppSettings::setFullScreen},
        {m_ui->KioskHideAdmin, K::kHideAdminCommands, &AppSettings::adminCommandsHidden,
         &AppSettings::setAdminCommandsHidden},
        {m_ui->KioskFreshSessions, K::kFreshSessions, &AppSettings::freshSessionsStored,
         &AppSettings::setFreshSessions},
    };
    for (const auto& option : options) {
        QCheckBox* box = option.box;
        box->setChecked((settings.*option.read)());
        LockedControls::apply(*m_services.store, box, QString::fromLatin1(K::kKiosk),
                              QString::fromLatin1(option.key));
        const auto read = option.read;
        const auto write = option.write;
        connect(box, &QCheckBox::clicked, this, [this, box, read, write](bool ticked) {
            // A fresh AppSettings is taken on each click rather than the one read at construction.
            const AppSettings current = m_services.settings();
            // On a false write the box shows the stored value again; setChecked emits toggled, not
            // clicked, so this does not write again.
            if (!(current.*write)(ticked)) box->setChecked((current.*read)());
        });
    }
    QSpinBox* idle = m_ui->KioskIdleMinutes;
    // The value is set before valueChanged is connected, so showing the stored minutes writes
    // nothing.
    idle->setValue(settings.idleMinutes());
    LockedControls::apply(*m_services.store, idle, QString::fromLatin1(K::kKiosk),
                          QString::fromLatin1(K::kIdleMinutes));
    connect(idle, &QSpinBox::valueChanged, this, [this, idle](int minutes) {
        const AppSettings current = m_services.settings();
        if (!current.setIdleMinutes(minutes)) {
            // The revert is silent because setValue would emit valueChanged and re-enter this
            // handler.
            const QSignalBlocker quiet(idle);
            idle->setValue(current.idleMinutes());
        }
    });
}
