#include "wizard/WizardEntry.h"

#include "services/AppServices.h"
#include "wizard/WizardPassword.h"

namespace WizardEntry {

bool admit(const AppServices& services, QWidget* parent, const QString& buttonCapacity) {
    if (!WizardPassword(services.settings(), *services.dialogs).admit(parent)) return false;
    // A locked count is not written: the store refuses it.
    if (!buttonCapacity.isEmpty()) services.settings().setButtonCount(buttonCapacity);
    return true;
}

}  // namespace WizardEntry
