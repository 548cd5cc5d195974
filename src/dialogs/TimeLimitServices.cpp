/*
 * Grants extra browsing minutes through a fixed chain of steps: a stored administrator password,
 * the password prompt, a minutes prompt, then the grant callback. Each step that refuses shows its
 * message, if it has one, and returns false, so time is granted only when every step passes.
 */
#include "dialogs/TimeLimitServices.h"

#include "services/DialogService.h"
#include "state/AppSettings.h"

bool grantExtraTime(QWidget* parent, const TimeLimitServices& services) {
    if (!AppSettings(*services.settings).hasPassword()) {
        services.dialogs->message(
            parent, QStringLiteral("Extra time can be granted only when an administrator "
                                   "password is set."));
        return false;
    }
    // A missing password callback counts as a wrong password, so no time is granted without one.
    if (!services.askAdminPassword || !services.askAdminPassword(parent)) return false;

    const std::optional<QString> answer = services.dialogs->inputText(
        parent, QStringLiteral("Minutes of browsing to allow from now, whatever the limit says:"),
        QStringLiteral("Grant Extra Time"), QStringLiteral("15"));
    if (!answer) return false;
    bool ok = false;
    const int minutes = answer->trimmed().toInt(&ok);
    // Allows 1 to 1440, a whole day. For example, " 30 " gives 30 after trimming, while "abc", 0
    // or 1441 are refused.
    if (!ok || minutes < 1 || minutes > 24 * 60) {
        services.dialogs->message(
            parent, QStringLiteral("Please enter a number of minutes from 1 to 1440."));
        return false;
    }
    const QString error = services.grantMinutes ? services.grantMinutes(minutes)
                                                : QStringLiteral("The time limit is not running.");
    if (!error.isEmpty()) {
        services.dialogs->message(parent, error);
        return false;
    }
    return true;
}
