// Opens the visit log viewer on logs of 10,000, 100,000 and 1,000,000 rows and reports the
// time to the first screenful, the time to sort, the peak memory, and beside them the time
// the sqlite3 tool takes to print the same column unsorted and sorted. Then the cost of one
// logged navigation with and without an index on the address column, which decides whether
// the log gets that index.
//
// Then the administrator's log (AdminLogBench) at 100,000 and 1,000,000 rows.
//
// Each size runs in a child process of its own, so its peak memory is its own.
// Usage: bench_visitlog              (all sizes)
//        bench_visitlog <rows>       (one size of the viewer, as the children run)
//        bench_visitlog admin <rows> (one size of the administrator's log)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "AdminLogBench.h"
#include "dialogs/VisitLogModel.h"
#include "dialogs/VisitLogViewer.h"
#include "platform/QtDialogService.h"
#include "services/AppServices.h"
#include "state/LinksDatabase.h"
#include "state/SettingsStore.h"
#include "support/BenchLog.h"
#include "support/SqliteTool.h"
#include "support/Timing.h"

namespace {

constexpr int kRuns = 3;
constexpr int kAppends = 300;

using Timing::median;
using Timing::milliseconds;

// The sqlite3 tool printing the column to /dev/null; negative when the tool is missing.
double sqliteToolMilliseconds(const QString& file, const QString& statement) {
    return SqliteTool::medianMilliseconds(file, {statement}, kRuns);
}

int runOneSize(int rows) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Links.mdb"));
    if (!LinksDatabase::createEmpty(file).isEmpty() ||
        !BenchLog::fill(file, rows, BenchLog::kScatteredAddresses))
        return 1;

    SettingsStore settings(dir.filePath(QStringLiteral("Browser.ini")));
    QtDialogService dialogs;
    AppServices services;
    services.paths = AppPaths::withPagesInside(dir.path());
    services.store = &settings;
    services.dialogs = &dialogs;

    const long before = Timing::peakKilobytes();
    std::vector<double> opens, sorts;
    for (int run = 0; run < kRuns; ++run) {
        std::unique_ptr<VisitLogViewer> viewer;
        opens.push_back(milliseconds([&] {
            // Loading reads the count and the first page; showing lays out and paints them.
            viewer = std::make_unique<VisitLogViewer>(services);
            viewer->show();
            QCoreApplication::processEvents();
        }));
        auto* list = viewer->findChild<QListView*>(QStringLiteral("Visitations"));
        auto* ascend = viewer->findChild<QAction*>(QStringLiteral("Ascend"));
        sorts.push_back(milliseconds([&] {
            ascend->trigger();
            list->repaint();
        }));
        // Scroll to the end of the first few thousand rows, as a reader paging down would.
        for (int page = 0; page < 10; ++page) list->scrollToBottom();
    }
    const long peak = Timing::peakKilobytes();

    const double toolPlain =
        sqliteToolMilliseconds(file, QStringLiteral("SELECT Visited FROM Visited"));
    const double toolSorted = sqliteToolMilliseconds(
        file, QStringLiteral("SELECT Visited FROM Visited ORDER BY Visited"));
    std::printf(
        "%9d rows | first screen %8.1f ms | sort %8.1f ms | peak %7.1f MB (%+.1f MB) | "
        "sqlite3 print %8.1f ms, sorted %8.1f ms\n",
        rows, median(opens), median(sorts), peak / 1024.0, (peak - before) / 1024.0, toolPlain,
        toolSorted);

    if (rows >= 1000000) {
        const QString indexed = dir.filePath(QStringLiteral("Indexed.mdb"));
        if (!QFile::copy(file, indexed) ||
            !BenchLog::execute(indexed,
                               {QStringLiteral("CREATE INDEX VisitedText ON Visited (Visited)")}))
            return 1;
        const std::vector<double> appends = BenchLog::appendMilliseconds({file, indexed}, kAppends);
        const double plain = appends[0];
        const double withIndex = appends[1];
        std::printf(
            "one logged navigation at %d rows: %.2f ms without an index, %.2f ms with "
            "one on Visited (%+.0f %%)\n",
            rows, plain, withIndex, 100.0 * (withIndex - plain) / plain);
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("admin"))
        return runAdminLogBench(args[1].toInt());
    if (args.size() == 1) return runOneSize(args[0].toInt());
    QList<QStringList> children;
    for (int rows : {10000, 100000, 1000000}) children << QStringList{QString::number(rows)};
    for (int rows : {100000, 1000000}) children << QStringList{"admin", QString::number(rows)};
    for (const QStringList& arguments : children) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(-1) || child.exitCode() != 0) return 1;
    }
    return 0;
}
