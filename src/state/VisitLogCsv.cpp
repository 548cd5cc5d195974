/*
 * Turns visit-log rows into CSV text and writes them through QSaveFile, so the target file is
 * replaced only when the whole export is written and committed. write puts the byte-order mark and
 * the header record first. It then lets the query's forEach hand each matching row to fieldsOf and
 * record, and record escapes every value through field. A failed row write ends the loop early,
 * and the commit then fails, as QSaveFile refuses to commit after a write error. A query error
 * cancels the save and leaves any old file untouched.
 */
#include "state/VisitLogCsv.h"

#include <QSaveFile>

namespace VisitLogCsv {

QString field(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The emptiness test comes first because front() on an empty text is undefined. Example:
    // "=SUM(A1)" becomes "'=SUM(A1)", and since it is a formula it is also quoted.
    const bool formula = !text.isEmpty() && formulaStarts.contains(text.front());
    const QString value = formula ? QLatin1Char('\'') + text : text;
    const bool quote = formula || value.contains(QLatin1Char(',')) ||
                       value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n')) ||
                       value.contains(QLatin1Char('\r'));
    // An ordinary address such as "example.org/page" comes back unchanged.
    if (!quote) return value;
    // The copy is needed because value is const. Example: a"b is written as "a""b".
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString record(const QStringList& fields) {
    QStringList written;
    for (const QString& text : fields) written << field(text);
    // Every record ends with CRLF, the last one included.
    return written.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

QStringList header() {
    return {QStringLiteral("Time"), QStringLiteral("Address"), QStringLiteral("Refused"),
            QStringLiteral("Host")};
}

QStringList fieldsOf(const VisitLogQuery::Row& row, const QTimeZone& zone) {
    // A row from before times were kept has an invalid time and gets an empty field.
    const QString time =
        row.at.isValid() ? row.at.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         : QString();
    return {time, row.address, row.refused ? QStringLiteral("Yes") : QStringLiteral("No"),
            row.host};
}

QString write(const VisitLogQuery& query, const VisitLogQuery::Filter& filter, const QString& file,
              const QTimeZone& zone) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Could not write '%1': %2").arg(file, out.errorString());
    // These are the raw UTF-8 byte-order mark bytes, written before any text.
    out.write("\xEF\xBB\xBF");
    out.write(record(header()).toUtf8());
    // The lambda's false only stops the loop and yields no error text. A write failure is caught
    // by commit instead.
    const QString error = query.forEach(filter, [&](const VisitLogQuery::Row& row) {
        return out.write(record(fieldsOf(row, zone)).toUtf8()) >= 0;
    });
    if (!error.isEmpty()) {
        out.cancelWriting();
        return error;
    }
    if (!out.commit())
        return QStringLiteral("Could not write '%1': %2").arg(file, out.errorString());
    return QString();
}

}  // namespace VisitLogCsv
