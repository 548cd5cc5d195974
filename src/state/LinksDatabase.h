#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "state/DatabaseResult.h"

// The links database: quick links, allowed domains and the visit log in one SQLite file.
//
// Every call is self-contained: it opens its own connection to the file, does its work
// with bound parameters and closes the connection again, so no connection outlives a
// user action and the file can be copied or replaced between calls. Failures come back
// as the engine's message text, which callers show verbatim.
class LinksDatabase {
public:
    enum class Table { Links, Domains, Visited };
    enum class SortOrder { Ascending, Descending };

    template <typename T>
    using Result = DatabaseResult<T>;

    // One row found by its text: column 1 and, for Links, column 2.
    struct Row {
        QString text;
        QString url;
    };

    // `path` is the database file, as AppPaths resolves it.
    explicit LinksDatabase(QString path);

    // Column 1 of every row in key order (order of entry).
    Result<QStringList> listInKeyOrder(Table table) const;
    // The first row in natural order whose column 1 equals `text` exactly (case-sensitive);
    // no such row gives the no-current-record error.
    Result<Row> lookUp(Table table, const QString& text) const;
    QString addLink(const QString& name, const QString& url) const;
    QString addDomain(const QString& domain) const;
    // Edits / deletes the first row in natural order whose column 1 equals `oldText`.
    QString editLink(const QString& oldName, const QString& name, const QString& url) const;
    QString editDomain(const QString& oldDomain, const QString& domain) const;
    QString remove(Table table, const QString& text) const;
    // Row count; an empty table fails with the no-current-record error.
    Result<int> count(Table table) const;
    // Column 1 sorted by itself: the URL column (Domains), the Visited column (Visited) or
    // Name (Links). Texts compare by character code; equal texts keep key order.
    Result<QStringList> sortedList(Table table, SortOrder order) const;
    // Logs `text` with the moment it happened (now, unless given) and its address's host.
    QString appendVisit(const QString& text) const;
    QString appendVisit(const QString& text, const QDateTime& at) const;
    // Gives a log made before the time and host columns those columns, keeping every row.
    QString upgradeVisitLog() const;
    // Column 1 of the first `limit` rows of Domains in natural order.
    Result<QStringList> allowedDomains(int limit = 1000) const;
    QString clearLog() const;

    // Creates an empty database with the schema at `path`; fails if the file exists.
    static QString createEmpty(const QString& path);

    // The engine's message for a read past the last row or a move on an empty table.
    static QString noCurrentRecordError();

private:
    QString m_path;
};
