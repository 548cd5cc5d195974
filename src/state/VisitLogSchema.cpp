#include "state/VisitLogSchema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "state/SqliteConnection.h"

namespace VisitLogSchema {

using SqlStatements::execute;

QString createStatement() {
    return QStringLiteral(
        "CREATE TABLE Visited (ID INTEGER PRIMARY KEY AUTOINCREMENT, Visited TEXT, "
        "VisitedAt INTEGER, Host TEXT)");
}

namespace {

QString columnNames(QSqlQuery& query, QStringList& names) {
    const QString error = execute(query, QStringLiteral("PRAGMA table_info(Visited)"));
    if (!error.isEmpty()) return error;
    while (query.next()) names << query.value(1).toString();
    return QString();
}

}  // namespace

QString hasTimeColumns(QSqlQuery& query, bool& present) {
    QStringList names;
    const QString error = columnNames(query, names);
    // present is true only when both columns exist. An error is still returned, and names may then
    // be incomplete.
    present = names.contains(QLatin1String("VisitedAt")) && names.contains(QLatin1String("Host"));
    return error;
}

QString addMissingColumns(QSqlQuery& query, bool* added) {
    if (added) *added = false;
    bool present = false;
    QString error = hasTimeColumns(query, present);
    // The usual case, already upgraded, never takes the lock.
    if (!error.isEmpty() || present) return error;
    // Read again under the write lock: another process may be upgrading the same file.
    error = execute(query, QStringLiteral("BEGIN IMMEDIATE"));
    if (!error.isEmpty()) return error;
    QStringList names;
    error = columnNames(query, names);
    QStringList statements;
    if (!names.contains(QLatin1String("VisitedAt")))
        statements << QStringLiteral("ALTER TABLE Visited ADD COLUMN VisitedAt INTEGER");
    if (!names.contains(QLatin1String("Host")))
        statements << QStringLiteral("ALTER TABLE Visited ADD COLUMN Host TEXT");
    // A file without the log is not this program's database; it is left alone.
    if (names.isEmpty()) statements.clear();
    for (const QString& statement : statements) {
        // The first failure skips the remaining statements.
        if (error.isEmpty()) error = execute(query, statement);
    }
    if (error.isEmpty()) error = execute(query, QStringLiteral("COMMIT"));
    if (!error.isEmpty()) {
        // The rollback's own result is ignored, and the first error is returned.
        execute(query, QStringLiteral("ROLLBACK"));
        return error;
    }
    if (added) *added = !statements.isEmpty();
    return QString();
}

}  // namespace VisitLogSchema
