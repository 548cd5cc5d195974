#include "state/ApplicationDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef ZELVO_SHARED_DATA_FROM_BIN
#error "ZELVO_SHARED_DATA_FROM_BIN must name the installed data folder from the program's"
#endif

namespace ApplicationDirectory {

namespace {

// Copies through a temporary name, so an interrupted copy never leaves a truncated file
// under the real name. The copy is the user's own, writable whatever the source's mode.
void copyIfMissing(const QString& source, const QString& target) {
    if (QFileInfo::exists(target) || !QFileInfo(source).isFile()) return;
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source, partial)) return;
    QFile::setPermissions(
        partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!QFile::rename(partial, target)) QFile::remove(partial);
}

}  // namespace

AppPaths resolve(const QString& executableDirectory, const QString& userDirectory,
                 const QString& sharedDataDirectory) {
    const AppPaths beside = AppPaths::withPagesInside(executableDirectory);
    if (beside.databaseExists()) return beside;

    QDir().mkpath(userDirectory);
    const AppPaths shared = AppPaths::withPagesInside(sharedDataDirectory);
    const AppPaths user(userDirectory, shared.pagesDirectory());
    copyIfMissing(shared.database(), user.database());
    copyIfMissing(shared.tipFile(), user.tipFile());
    // Resolved again, now that the database may be there.
    return AppPaths(userDirectory, shared.pagesDirectory());
}

QString userDirectory() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Zelvo");
}

QString sharedDataDirectory(const QString& executableDirectory) {
    return QDir::cleanPath(executableDirectory + QLatin1Char('/') +
                           QStringLiteral(ZELVO_SHARED_DATA_FROM_BIN));
}

}  // namespace ApplicationDirectory
