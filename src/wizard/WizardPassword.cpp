/*
 * Guards the wizard with an administrator password whose hash is kept in the settings. admit hands
 * the check to AdminPasswordPrompt along with the stored hash. choose asks twice and stores the
 * hash of the new password. remove first passes admit, then stores an empty hash, which isSet
 * reads as no password.
 */
#include "wizard/WizardPassword.h"

#include "platform/AdminPassword.h"
#include "platform/AdminPasswordPrompt.h"
#include "services/DialogService.h"

WizardPassword::WizardPassword(AppSettings settings, DialogService& dialogs)
    : m_settings(settings), m_dialogs(dialogs) {}

QString WizardPassword::newPrompt() {
    return QStringLiteral("Enter a new administrator password.");
}

QString WizardPassword::repeatPrompt() {
    return QStringLiteral("Enter the new administrator password again.");
}

QString WizardPassword::emptyMessage() {
    return QStringLiteral("An empty password is not allowed.  No password was set.");
}

QString WizardPassword::mismatchMessage() {
    return QStringLiteral("The two passwords are not the same.  No password was set.");
}

QString WizardPassword::notStoredMessage() {
    return QStringLiteral("The settings file could not be written.  No password was set.");
}

QString WizardPassword::storedHash() const {
    return m_settings.passwordHash();
}

bool WizardPassword::isSet() const {
    return !storedHash().isEmpty();
}

bool WizardPassword::admit(QWidget* parent) const {
    return AdminPasswordPrompt::admit(m_dialogs, parent, storedHash());
}

// A cancelled prompt returns false silently. An empty answer, a mismatch or a failed write each
// shows its own message. Emptiness is checked before the second prompt, so an empty password is
// never asked for twice.
bool WizardPassword::choose(QWidget* parent) const {
    const auto first = m_dialogs.inputPassword(parent, newPrompt());
    if (!first) return false;
    if (first->isEmpty()) {
        m_dialogs.message(parent, emptyMessage());
        return false;
    }
    const auto second = m_dialogs.inputPassword(parent, repeatPrompt());
    if (!second) return false;
    if (*second != *first) {
        m_dialogs.message(parent, mismatchMessage());
        return false;
    }
    // Only the hash is written, never the typed text, and a false return from the settings store
    // counts as not stored.
    if (!m_settings.setPasswordHash(AdminPassword::hash(*first))) {
        m_dialogs.message(parent, notStoredMessage());
        return false;
    }
    return true;
}

bool WizardPassword::remove(QWidget* parent) const {
    // Short-circuits: the stored hash is cleared only once the password prompt has been passed.
    return admit(parent) && m_settings.setPasswordHash(QString());
}
