#pragma once

#include <QString>

class QSqlQuery;

// The visit log's table: its address column, then when the visit was logged (milliseconds
// since 1970, UTC) and the address's host. Rows logged before the last two columns existed
// keep NULL in both.
namespace VisitLogSchema {

// The statement that creates the table in a new database.
QString createStatement();
// Adds the time and host columns to a log made before them, keeping every row; does nothing
// when they are there. `added` (optional) tells whether anything changed.
QString addMissingColumns(QSqlQuery& query, bool* added = nullptr);
// Whether the open database's log has the time and host columns.
QString hasTimeColumns(QSqlQuery& query, bool& present);

}  // namespace VisitLogSchema
