#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <vector>

#include "state/LinksDatabase.h"
#include "support/Timing.h"

namespace BenchLog {

// Addresses in counting order, and addresses in no sorted order; both about as long as real
// ones. `i` is the row's number from 1.
inline const char* const kOrderedAddresses = "'https://www.example.org/page/' || i || '?q=' || i";
inline const char* const kScatteredAddresses =
    "'https://www.site' || ((i * 7919) % 5003) || '.example/page/' || ((i * 104729) % 1000003) "
    "|| '.html'";

// Runs `work` on a connection of its own to the database file; its answer, false when the
// file does not open.
inline bool onConnection(const QString& file, const std::function<bool(QSqlDatabase&)>& work) {
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench-log");
        db.setDatabaseName(file);
        ok = db.open() && work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase("bench-log");
    return ok;
}

// Runs `statements` in order; false at the first that fails.
inline bool execute(const QString& file, const QStringList& statements) {
    return onConnection(file, [&](QSqlDatabase& db) {
        for (const QString& statement : statements)
            if (!QSqlQuery(db).exec(statement)) return false;
        return true;
    });
}

// Runs one insert of many rows with its bound `values` in one transaction; false on failure.
inline bool insertRows(const QString& file, const QString& statement, const QVariantList& values) {
    return onConnection(file, [&](QSqlDatabase& db) {
        if (!db.transaction()) return false;
        QSqlQuery query(db);
        query.prepare(statement);
        for (const QVariant& value : values) query.addBindValue(value);
        const bool ok = query.exec() && db.commit();
        if (!ok) std::fprintf(stderr, "fill: %s\n", qPrintable(query.lastError().text()));
        return ok;
    });
}

// The rows 1 to the first bound value, for an insert to select its rows from.
inline const char* const kNumbers =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ";

// Appends `rows` visit rows to the database file in one transaction; false on failure.
inline bool fill(const QString& file, int rows, const char* addresses = kOrderedAddresses) {
    return insertRows(
        file,
        QLatin1String(kNumbers) + QStringLiteral("INSERT INTO Visited (Visited) SELECT %1 FROM n")
                                      .arg(QLatin1String(addresses)),
        {rows});
}

// The median time in milliseconds of one logged navigation on each file, the files taking
// turns so that the machine's load weighs on all alike.
inline std::vector<double> appendMilliseconds(const std::vector<QString>& files, int appendsEach) {
    std::vector<std::vector<double>> times(files.size());
    for (int i = 0; i < appendsEach * int(files.size()); ++i) {
        const size_t f = size_t(i) % files.size();
        const LinksDatabase database(files[f]);
        times[f].push_back(Timing::milliseconds([&] {
            database.appendVisit(QStringLiteral("https://www.site%1.example/new.html").arg(i));
        }));
    }
    std::vector<double> medians;
    for (const std::vector<double>& each : times) medians.push_back(Timing::median(each));
    return medians;
}

}  // namespace BenchLog
