#pragma once

#include <QString>
#include <QStringList>

// Where the program's files are, resolved once at start-up and handed to every part that
// reads or writes them. No other code builds a path to any of these files.
//
// The application directory holds the links database, its temporary compacted copy, the
// database engine's lock files and the tip file. The shipped pages (start page and problem
// page) live in a folder of their own.
class AppPaths {
public:
    AppPaths() = default;
    // The database's file name is matched without regard to letter case, here and only here.
    AppPaths(const QString& applicationDirectory, const QString& pagesDirectory);
    // An application directory that holds the shipped pages in its "pages" folder, as the
    // build tree does.
    static AppPaths withPagesInside(const QString& applicationDirectory);

    // The database's file name, as the download address and the missing-file message name it.
    static QString databaseFileName();

    const QString& directory() const { return m_directory; }
    const QString& pagesDirectory() const { return m_pages; }
    // The links database: the existing file of that name in any letter case, or the name
    // with its usual spelling when there is none.
    const QString& database() const { return m_database; }
    bool databaseExists() const;
    // The compacted copy that start-up writes before it replaces the database.
    QString compactedDatabase() const;
    // The lock files the database engine may leave behind.
    QStringList lockFiles() const;
    QString tipFile() const;
    // A fresh session's saved files, one path a line, and the marker of a session that has
    // something to clear; both outlive a crash, so the next start finishes the reset.
    QString sessionFileList() const;
    QString sessionResetMarker() const;
    // The address of a shipped page, e.g. "home.html".
    QString shippedPage(const QString& name) const;
    QString vendorHome() const;
    QString vendorProblemPage() const;

private:
    QString m_directory;
    QString m_pages;
    QString m_database;
};
