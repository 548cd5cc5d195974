#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <vector>

#include "support/Timing.h"

namespace SqliteTool {

// The median time in milliseconds of `runs` runs of the sqlite3 tool running `statements` in
// one process, its output to /dev/null; negative when the tool is missing.
inline double medianMilliseconds(const QString& file, const QStringList& statements, int runs) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty()) return -1;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        times.push_back(Timing::milliseconds([&] {
            process.start(tool, {file, statements.join(QLatin1String("; "))});
            process.waitForFinished(-1);
        }));
    }
    return Timing::median(times);
}

}  // namespace SqliteTool
