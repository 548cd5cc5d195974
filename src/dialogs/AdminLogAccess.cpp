/*
 * The wizard is admitted at once; any other origin must pass the administrator password prompt
 * against the stored hash.
 */
#include "dialogs/AdminLogAccess.h"

#include "platform/AdminPasswordPrompt.h"

namespace AdminLogAccess {

bool admit(const AppServices& services, QWidget* parent, Origin origin) {
    if (origin == Origin::Wizard) return true;
    return AdminPasswordPrompt::admit(*services.dialogs, parent,
                                      services.settings().passwordHash());
}

}  // namespace AdminLogAccess
