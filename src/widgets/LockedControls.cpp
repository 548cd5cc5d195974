/*
 * Disables a control and explains why when the store reports its key as locked.
 */
#include "widgets/LockedControls.h"

#include <QWidget>

#include "state/SettingsStore.h"

namespace LockedControls {

QString toolTip() {
    return QStringLiteral("Set by the system settings file; it cannot be changed here.");
}

bool apply(const SettingsStore& settings, QWidget* control, const QString& section,
           const QString& key) {
    // A false result leaves the control untouched, so callers can use it to decide whether to
    // attach their save handlers.
    if (!settings.isLocked(section, key)) return false;
    control->setEnabled(false);
    control->setToolTip(toolTip());
    return true;
}

}  // namespace LockedControls
