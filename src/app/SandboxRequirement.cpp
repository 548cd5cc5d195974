/*
 * Decides whether the program must refuse to start as root because the engine's sandbox is still
 * on.
 */
#include "app/SandboxRequirement.h"

#include <unistd.h>

#include "state/ProductName.h"

namespace SandboxRequirement {

namespace {

const QString kNoSandbox = QStringLiteral("--no-sandbox");

}  // namespace

QString refusal(bool runsAsRoot, bool disableVariableSet, const QByteArray& chromiumFlags,
                const QStringList& arguments) {
    // A process that is not root, or that has the disable variable set, always gets an empty text.
    if (!runsAsRoot || disableVariableSet) return {};
    // Splitting on spaces and skipping empty parts means only a whole "--no-sandbox" token counts:
    // "-a  --no-sandbox" matches, "--no-sandbox=1" does not.
    const QStringList flags =
        QString::fromLocal8Bit(chromiumFlags).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // mid(1) skips the program's own name in the first argument.
    if (flags.contains(kNoSandbox) || arguments.mid(1).contains(kNoSandbox)) return {};
    return QStringLiteral(
               "%1 cannot run as root. Its web engine keeps every page in a sandbox, "
               "which does not work for the root user, and the browser does not run "
               "pages without it. Start %1 as an ordinary user.")
        .arg(ProductName::title());
}

QString refusalForThisProcess(const QStringList& arguments) {
    return refusal(geteuid() == 0, qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                   qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), arguments);
}

}  // namespace SandboxRequirement
