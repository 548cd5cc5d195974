/*
 * Removes each lock file that AppPaths lists and that exists; missing ones are skipped.
 */
#include "app/ShutdownCleanup.h"

#include <QFile>

#include "state/AppPaths.h"

namespace ShutdownCleanup {

void deleteLockFiles(const AppPaths& paths) {
    for (const QString& path : paths.lockFiles()) {
        if (QFile::exists(path)) QFile::remove(path);
    }
}

}  // namespace ShutdownCleanup
