#pragma once

#include <QString>

#include "support/BenchLog.h"

namespace TimedLog {

// The first row's moment (2026-01-01 00:00 UTC) and the gap between rows: 1,000,000 rows
// cover about 60 days, as a busy family machine's log would after two months.
inline constexpr qint64 kFirstMs = 1767225600000;
inline constexpr qint64 kStepMs = 5184;

// Appends `rows` visits at scattered addresses with their time and host, one in ten
// refused, in one transaction.
inline bool fill(const QString& file, int rows) {
    return BenchLog::insertRows(
        file,
        QLatin1String(BenchLog::kNumbers) +
            QStringLiteral("INSERT INTO Visited (Visited, VisitedAt, Host) SELECT %1 || CASE "
                           "WHEN i % 10 = 0 THEN ' RESTRICTION ATTEMPT' ELSE '' END, ? + i * ?, "
                           "'www.site' || ((i * 7919) % 5003) || '.example' FROM n")
                .arg(QLatin1String(BenchLog::kScatteredAddresses)),
        {rows, kFirstMs, kStepMs});
}

}  // namespace TimedLog
