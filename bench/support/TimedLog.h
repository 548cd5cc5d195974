#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <cstdio>

namespace TimedLog {

// The first row's moment (2026-01-01 00:00 UTC) and the gap between rows: 1,000,000 rows
// cover about 60 days, as a busy family machine's log would after two months.
inline constexpr qint64 kFirstMs = 1767225600000;
inline constexpr qint64 kStepMs = 5184;

// Appends `rows` visits with their time and host, one in ten refused, in one transaction.
inline bool fill(const QString& file, int rows) {
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench-timed");
        db.setDatabaseName(file);
        if (db.open() && db.transaction()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO Visited (Visited, VisitedAt, Host) SELECT 'https://www.site' || "
                "((i * 7919) % 5003) || '.example/page/' || ((i * 104729) % 1000003) || '.html' "
                "|| CASE WHEN i % 10 = 0 THEN ' RESTRICTION ATTEMPT' ELSE '' END, ? + i * ?, "
                "'www.site' || ((i * 7919) % 5003) || '.example' FROM n"));
            query.addBindValue(rows);
            query.addBindValue(kFirstMs);
            query.addBindValue(kStepMs);
            ok = query.exec() && db.commit();
            if (!ok) std::fprintf(stderr, "fill: %s\n", qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("bench-timed");
    return ok;
}

}  // namespace TimedLog
