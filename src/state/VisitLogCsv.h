#pragma once

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include "state/VisitLogQuery.h"

// The visit log as a CSV file (RFC 4180): UTF-8 with a byte-order mark, so that spreadsheets
// read it as UTF-8, a header row, CRLF line ends.
namespace VisitLogCsv {

// One field as written: a text a spreadsheet would take for a formula (starting with =, +,
// -, @, a tab or a carriage return) gets a leading apostrophe; a field with a comma, a
// quote, a line break or that apostrophe is quoted, its quotes doubled.
QString field(const QString& text);
// One record, fields joined by commas, with its CRLF.
QString record(const QStringList& fields);
QStringList header();
// A row's fields: local time, address, "Yes"/"No" for refused, host.
QStringList fieldsOf(const VisitLogQuery::Row& row, const QTimeZone& zone);

// Writes every row of `query` that matches `filter` to `file`, replacing it only once
// complete. The error text, or empty.
QString write(const VisitLogQuery& query, const VisitLogQuery::Filter& filter, const QString& file,
              const QTimeZone& zone = QTimeZone::systemTimeZone());

}  // namespace VisitLogCsv
