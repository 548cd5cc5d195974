/*
 * Starts the system information program unless the settings are restricted, using the first
 * program found on the given search path; unavailableMessage supplies the text for when it cannot
 * start.
 */
#include "dialogs/SystemInformation.h"

#include "platform/DesktopPrograms.h"
#include "services/AppServices.h"
#include "services/ProcessLauncher.h"

namespace SystemInformation {

QString unavailableMessage() {
    return QStringLiteral("System Information Is Unavailable At This Time");
}

bool start(const AppServices& services, const QString& searchPath) {
    if (services.settings().restricted()) return false;
    const QString program =
        DesktopPrograms::findFirst(DesktopPrograms::systemInformation(), searchPath);
    // An empty path means nothing was found, so the launcher is never called.
    return !program.isEmpty() && services.launcher->launch(program);
}

}  // namespace SystemInformation
