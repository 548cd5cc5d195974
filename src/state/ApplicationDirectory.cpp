#include "state/ApplicationDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "state/DatabasePath.h"
#include "state/TipFile.h"

#ifndef ZELVO_SHARED_DATA_FROM_BIN
#error "ZELVO_SHARED_DATA_FROM_BIN must name the installed data folder from the program's"
#endif

namespace ApplicationDirectory {

namespace {

const QString kDatabaseName = QStringLiteral("Links.mdb");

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

ApplicationFolders resolve(const QString& executableDirectory, const QString& userDirectory,
                           const QString& sharedDataDirectory) {
    if (DatabasePath::exists(executableDirectory + QLatin1Char('/') + kDatabaseName))
        return {executableDirectory, executableDirectory + QStringLiteral("/pages")};

    QDir().mkpath(userDirectory);
    // The database is looked up as every caller looks it up: in any letter case.
    const QString userDatabase =
        DatabasePath::resolve(userDirectory + QLatin1Char('/') + kDatabaseName);
    copyIfMissing(sharedDataDirectory + QLatin1Char('/') + kDatabaseName, userDatabase);
    copyIfMissing(TipFile::path(sharedDataDirectory), TipFile::path(userDirectory));
    return {userDirectory, sharedDataDirectory + QStringLiteral("/pages")};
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
