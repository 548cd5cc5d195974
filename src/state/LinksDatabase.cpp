/*
 * Runs each links-database call on a fresh read-write connection to the stored path, through
 * withConnection and the shared statement helpers. A table enum is turned into fixed table and
 * column names that fill a statement pattern, and values are bound as parameters, with null
 * strings bound as empty text. Reads collect column 1 into a list and clear it on failure. Edits
 * and deletes touch only the first matching rowid and report the no-current-record error when no
 * row changed. createEmpty builds a new file under a draft name and publishes it with link().
 */
#include "LinksDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "OutboxSchema.h"
#include "SqliteConnection.h"
#include "UsageLedger.h"
#include "VisitLogSchema.h"
#include "VisitText.h"

namespace {

using Table = LinksDatabase::Table;

using SqlStatements::engineMessage;
using SqlStatements::execute;

QString existingFileError(const QString& file) {
    return QStringLiteral("The file '%1' already exists.").arg(file);
}

const char* tableName(Table table) {
    switch (table) {
        case Table::Links:
            return "Links";
        case Table::Domains:
            return "Domains";
        case Table::Visited:
            return "Visited";
    }
    return "";
}

// Column 1 of each table: the text rows are listed, found and sorted by.
const char* textColumn(Table table) {
    switch (table) {
        case Table::Links:
            return "Name";
        case Table::Domains:
            return "URL";
        case Table::Visited:
            return "Visited";
    }
    return "";
}

// `pattern` with {table} and {text} filled in; only fixed names ever enter a statement.
QString sql(const char* pattern, Table table) {
    // Both placeholders may appear any number of times; Table::Domains turns "SELECT {text} FROM
    // {table}" into "SELECT URL FROM Domains".
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("{table}"), QLatin1String(tableName(table)))
        .replace(QLatin1String("{text}"), QLatin1String(textColumn(table)));
}

// The rowid of the first row in natural order whose text column equals the bound value.
QString firstMatchingRow(Table table) {
    // Used as a subquery, so an UPDATE or DELETE changes at most one row even when several rows
    // share the text: with two "News" links at rowids 3 and 7, only rowid 3 is matched.
    return sql("(SELECT rowid FROM {table} WHERE {text} = ? ORDER BY rowid LIMIT 1)", table);
}

// A null QString would be stored as NULL, which no look-up can find again.
QVariant boundText(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

// Rows are appended to `texts` as they are read, so on an error the list may hold some rows; the
// callers clear it then.
QString readTexts(QSqlQuery& query, const QString& statement, const QVariantList& values,
                  QStringList& texts) {
    const QString error = execute(query, statement, values);
    if (!error.isEmpty()) return error;
    while (query.next()) texts.append(query.value(0).toString());
    // A failure while stepping through the rows is only visible after the loop, so it is checked
    // here rather than lost as an early end.
    return SqlStatements::endOfRows(query);
}

// Runs `work` on a writing connection of its own to `file`, which must already exist.
template <typename Work>
QString withConnection(const QString& file, Work work) {
    return SqlStatements::onExistingFile(file, SqliteConnection::Mode::ReadWrite, std::move(work));
}

QString changeFirstMatch(const QString& file, const QString& statement,
                         const QVariantList& values) {
    return withConnection(file, [&](QSqlQuery& query) {
        const QString error = execute(query, statement, values);
        if (!error.isEmpty()) return error;
        // Zero affected rows means the subquery found no row with the old text, which callers see
        // as the no-current-record error rather than as a silent success.
        return query.numRowsAffected() > 0 ? QString() : LinksDatabase::noCurrentRecordError();
    });
}

QString writeSchema(const QString& file) {
    return withConnection(file, [](QSqlQuery& query) {
        // The whole schema goes in one transaction, so the draft file gets every table or, when a
        // statement fails, is not published.
        QStringList statements{
            QStringLiteral("BEGIN"),
            QStringLiteral(
                "CREATE TABLE Links (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, URL TEXT)"),
            QStringLiteral("CREATE TABLE Domains (ID INTEGER PRIMARY KEY AUTOINCREMENT, URL TEXT)"),
            VisitLogSchema::createStatement(),
            UsageLedger::createStatement(),
        };
        statements << OutboxSchema::createStatements() << QStringLiteral("COMMIT");
        for (const QString& statement : statements) {
            const QString error = execute(query, statement);
            if (!error.isEmpty()) return error;
        }
        return QString();
    });
}

// Reads errno, so it must be called right after the failing system call, before anything else can
// overwrite it.
QString creationError(const QString& file) {
    return QStringLiteral("Could not create '%1': %2.")
        .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

LinksDatabase::LinksDatabase(QString path) : m_path(std::move(path)) {}

LinksDatabase::Result<QStringList> LinksDatabase::listInKeyOrder(Table table) const {
    Result<QStringList> result;
    result.error = withConnection(m_path, [&](QSqlQuery& query) {
        // ID is the table's autoincrement key, so this is the order in which rows were added.
        return readTexts(query, sql("SELECT {text} FROM {table} ORDER BY ID", table), {},
                         result.value);
    });
    if (!result.ok()) result.value.clear();
    return result;
}

LinksDatabase::Result<LinksDatabase::Row> LinksDatabase::lookUp(Table table,
                                                                const QString& wanted) const {
    // Tables other than Links have one text column; selecting NULL as the second column gives an
    // empty url, so every table fills a Row the same way.
    const char* pattern =
        table == Table::Links
            ? "SELECT Name, URL FROM {table} WHERE {text} = ? ORDER BY rowid LIMIT 1"
            : "SELECT {text}, NULL FROM {table} WHERE {text} = ? ORDER BY rowid LIMIT 1";
    Result<Row> result;
    result.error = withConnection(m_path, [&](QSqlQuery& query) {
        const QString error = execute(query, sql(pattern, table), {boundText(wanted)});
        if (!error.isEmpty()) return error;
        if (!query.next()) {
            // No next row after a successful exec is either an engine error or simply no match;
            // only the latter becomes the no-current-record error.
            return query.lastError().isValid() ? engineMessage(query.lastError())
                                               : noCurrentRecordError();
        }
        result.value = {query.value(0).toString(), query.value(1).toString()};
        return QString();
    });
    return result;
}

QString LinksDatabase::addLink(const QString& name, const QString& url) const {
    return withConnection(m_path, [&](QSqlQuery& query) {
        return execute(query, QStringLiteral("INSERT INTO Links (Name, URL) VALUES (?, ?)"),
                       {boundText(name), boundText(url)});
    });
}

QString LinksDatabase::addDomain(const QString& domain) const {
    return withConnection(m_path, [&](QSqlQuery& query) {
        return execute(query, QStringLiteral("INSERT INTO Domains (URL) VALUES (?)"),
                       {boundText(domain)});
    });
}

QString LinksDatabase::editLink(const QString& oldName, const QString& name,
                                const QString& url) const {
    // Placeholders bind in the order they appear: the new name and URL for SET, then the old name
    // for the subquery's WHERE.
    return changeFirstMatch(m_path,
                            QStringLiteral("UPDATE Links SET Name = ?, URL = ? WHERE rowid = ") +
                                firstMatchingRow(Table::Links),
                            {boundText(name), boundText(url), boundText(oldName)});
}

QString LinksDatabase::editDomain(const QString& oldDomain, const QString& domain) const {
    return changeFirstMatch(m_path,
                            QStringLiteral("UPDATE Domains SET URL = ? WHERE rowid = ") +
                                firstMatchingRow(Table::Domains),
                            {boundText(domain), boundText(oldDomain)});
}

QString LinksDatabase::remove(Table table, const QString& wanted) const {
    return changeFirstMatch(
        m_path, sql("DELETE FROM {table} WHERE rowid = ", table) + firstMatchingRow(table),
        {boundText(wanted)});
}

LinksDatabase::Result<int> LinksDatabase::count(Table table) const {
    Result<int> result;
    result.error = withConnection(m_path, [&](QSqlQuery& query) {
        qint64 rows = 0;
        const QString error =
            SqlStatements::readNumber(query, sql("SELECT COUNT(*) FROM {table}", table), {}, rows);
        if (!error.isEmpty()) return error;
        result.value = int(rows);
        // The row count is kept in `value` even when it is zero, but an empty table still reports
        // the no-current-record error.
        return result.value > 0 ? QString() : noCurrentRecordError();
    });
    return result;
}

LinksDatabase::Result<QStringList> LinksDatabase::sortedList(Table table, SortOrder order) const {
    // rowid breaks ties, so equal texts come out in the order they were stored, in either
    // direction.
    const char* pattern = order == SortOrder::Ascending
                              ? "SELECT {text} FROM {table} ORDER BY {text} ASC, rowid"
                              : "SELECT {text} FROM {table} ORDER BY {text} DESC, rowid";
    Result<QStringList> result;
    result.error = withConnection(m_path, [&](QSqlQuery& query) {
        return readTexts(query, sql(pattern, table), {}, result.value);
    });
    if (!result.ok()) result.value.clear();
    return result;
}

QString LinksDatabase::appendVisit(const QString& text) const {
    return appendVisit(text, QDateTime::currentDateTimeUtc());
}

QString LinksDatabase::appendVisit(const QString& text, const QDateTime& at) const {
    // The moment is stored as milliseconds since 1970 UTC; the host is derived from the text
    // itself.
    const QVariantList values{boundText(text), at.toMSecsSinceEpoch(), VisitText::host(text)};
    const QString insert =
        QStringLiteral("INSERT INTO Visited (Visited, VisitedAt, Host) VALUES (?, ?, ?)");
    return withConnection(m_path, [&](QSqlQuery& query) {
        const QString error = execute(query, insert, values);
        if (error.isEmpty()) return error;
        // A log made before the time columns, put in place after start-up: upgrade and retry.
        bool added = false;
        VisitLogSchema::addMissingColumns(query, &added);
        return added ? execute(query, insert, values) : error;
    });
}

QString LinksDatabase::upgradeVisitLog() const {
    return withConnection(
        m_path, [](QSqlQuery& query) { return VisitLogSchema::addMissingColumns(query); });
}

LinksDatabase::Result<QStringList> LinksDatabase::allowedDomains(int limit) const {
    Result<QStringList> result;
    result.error = withConnection(m_path, [&](QSqlQuery& query) {
        // A negative limit is raised to 0, which returns no rows; an unbounded SQLite LIMIT of -1
        // never reaches the engine.
        return readTexts(query, QStringLiteral("SELECT URL FROM Domains ORDER BY rowid LIMIT ?"),
                         {qMax(limit, 0)}, result.value);
    });
    if (!result.ok()) result.value.clear();
    return result;
}

QString LinksDatabase::clearLog() const {
    return withConnection(m_path, [](QSqlQuery& query) {
        return execute(query, QStringLiteral("DELETE FROM Visited"));
    });
}

QString LinksDatabase::createEmpty(const QString& path) {
    // This early check only gives a clear message; the link() below still refuses a file that
    // appears meanwhile.
    if (QFileInfo::exists(path)) return existingFileError(path);

    // The schema is written under a private name and published with link(), which never
    // replaces a file: a concurrent creator or a crash cannot leave a half-made database
    // under the real name, and an existing database is never touched.
    static std::atomic<unsigned> draftCounter{0};
    // The draft name carries the process id and a per-process counter, e.g. "Links.db.new-1234-0",
    // so two creators, in one process or in two, never share a draft.
    const QString draft =
        QStringLiteral("%1.new-%2-%3")
            .arg(path, QString::number(::getpid()), QString::number(draftCounter.fetch_add(1)));
    const QByteArray draftName = QFile::encodeName(draft);
    // O_EXCL makes the open fail if the draft name is already taken, so no existing file is ever
    // truncated.
    const int fd = ::open(draftName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return creationError(path);
    ::close(fd);

    QString error = writeSchema(draft);
    // link() returns non-zero on failure, and EEXIST means another creator published the file
    // first.
    if (error.isEmpty() && ::link(draftName.constData(), QFile::encodeName(path).constData()))
        error = errno == EEXIST ? existingFileError(path) : creationError(path);
    ::unlink(draftName.constData());
    return error;
}

QString LinksDatabase::noCurrentRecordError() {
    return QStringLiteral("No current record.");
}
