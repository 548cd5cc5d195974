/*
 * Resolves each program file's path from two directories, cleaned at construction: the application
 * directory and the pages folder. The database path is fixed then, in the letter case of any
 * existing file, while the other paths are built on each call. Shipped pages come back as file:
 * URL strings rather than plain paths.
 */
#include "state/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const char kDatabase[] = "Links.mdb";

// The entry of `directory` whose name equals `name` without regard to letter case, or `name`.
QString existingSpelling(const QString& directory, const QString& name) {
    // An exact-case hit needs no listing; otherwise the first case-insensitive match in name order
    // wins, hidden files included, e.g. "links.MDB" on disk gives that spelling.
    if (QFileInfo(QDir(directory).filePath(name)).isFile()) return name;
    const QStringList entries = QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return name;
}

}  // namespace

AppPaths::AppPaths(const QString& applicationDirectory, const QString& pagesDirectory)
    : m_directory(QDir::cleanPath(applicationDirectory)),
      m_pages(QDir::cleanPath(pagesDirectory)),
      m_database(QDir(m_directory)
                     .filePath(existingSpelling(m_directory, QString::fromLatin1(kDatabase)))) {}

AppPaths AppPaths::withPagesInside(const QString& applicationDirectory) {
    return AppPaths(applicationDirectory,
                    QDir(applicationDirectory).filePath(QStringLiteral("pages")));
}

QString AppPaths::databaseFileName() {
    return QString::fromLatin1(kDatabase);
}

bool AppPaths::databaseExists() const {
    return QFileInfo(m_database).isFile();
}

QString AppPaths::compactedDatabase() const {
    return QDir(m_directory).filePath(QStringLiteral("crush.mdb"));
}

QStringList AppPaths::lockFiles() const {
    QStringList files;
    // Both spellings of each lock file are listed, four paths in all, whether or not any of them
    // exists.
    for (const char* name : {"links.ldb", "Links.ldb", "crush.ldb", "CRUSH.ldb"})
        files << QDir(m_directory).filePath(QLatin1String(name));
    return files;
}

QString AppPaths::tipFile() const {
    return QDir(m_directory).filePath(QStringLiteral("T34.txt"));
}

QString AppPaths::sessionFileList() const {
    return QDir(m_directory).filePath(QStringLiteral("SessionFiles.txt"));
}

QString AppPaths::sessionResetMarker() const {
    return QDir(m_directory).filePath(QStringLiteral("SessionResetDue"));
}

QString AppPaths::shippedPage(const QString& name) const {
    // The page's path as a file: URL string, the form ShippedPages::contains parses back into a
    // local file.
    return QUrl::fromLocalFile(QDir(m_pages).filePath(name)).toString();
}

QString AppPaths::vendorHome() const {
    return shippedPage(QStringLiteral("home.html"));
}

QString AppPaths::vendorProblemPage() const {
    return shippedPage(QStringLiteral("problem.html"));
}
