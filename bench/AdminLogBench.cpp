/*
 * Builds one timed visit log, copies it into one folder per index variant, and for each copy times
 * the administrator's log dialog and its query reader beside the sqlite3 tool running matching SQL
 * on the same file. statementsFor rebuilds the count, page, per-day and top-host statements for a
 * filter as literal SQL, so each dialog timing is printed in one row with a tool timing. The
 * dialog opened for the first screen is reused for every filter change, in list order, and each
 * change is followed by a timed switch to the chart tab. Peak memory is read around all variants,
 * and the cost of one append to each file is measured last.
 */
#include "AdminLogBench.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/AdminLogDialog.h"
#include "platform/QtDialogService.h"
#include "services/AppServices.h"
#include "state/LinksDatabase.h"
#include "state/SettingsStore.h"
#include "state/VisitLogQuery.h"
#include "support/BenchLog.h"
#include "support/SqliteTool.h"
#include "support/TimedLog.h"
#include "support/Timing.h"

namespace {

// Each timed step runs this many times and its median is reported, for the dialog and for the tool
// alike.
constexpr int kRuns = 3;
// Rows appended to each variant's file when the cost of one logged navigation is measured.
constexpr int kAppends = 300;

using Timing::median;
using Timing::milliseconds;

double medianMs(const std::function<void()>& step) {
    return Timing::medianMilliseconds(kRuns, step);
}

double toolMs(const QString& file, const QStringList& statements) {
    return SqliteTool::medianMilliseconds(file, statements, kRuns);
}

// The statements the reader runs for `filter`, with its values written in: the anchor.
struct Statements {
    // count and page feed the list tab, while perDay and topHosts feed the chart tab; list() and
    // picture() group them that way for SqliteTool.
    QString count, page, perDay, topHosts;
    QStringList list() const { return {count, page}; }
    QStringList picture() const { return {perDay, topHosts}; }
};

// A row counts as refused when its last 20 characters equal this suffix, which is exactly 20
// characters long, so the test needs no LIKE scan.
const QString kRefused = QStringLiteral("(substr(V.Visited, -20) = ' RESTRICTION ATTEMPT')");

// Returns the filter as AND-ed SQL terms, or an empty string when the filter sets nothing; the
// text is written into the LIKE pattern as it stands.
QString conditions(const VisitLogQuery::Filter& f, const QTimeZone& zone) {
    QStringList terms;
    if (f.upToId > 0) terms << QStringLiteral("V.ID <= %1").arg(f.upToId);
    if (!f.text.isEmpty()) terms << QStringLiteral("V.Visited LIKE '%%1%' ESCAPE '\\'").arg(f.text);
    if (f.refusedOnly) terms << kRefused;
    // The date range is half-open in zone: from the start of `from` up to, but not including, the
    // start of the day after `to`, so both end days are whole; with from = to = day D, exactly D's
    // milliseconds match.
    if (f.from.isValid())
        terms
            << QStringLiteral("V.VisitedAt >= %1").arg(f.from.startOfDay(zone).toMSecsSinceEpoch());
    if (f.to.isValid())
        terms << QStringLiteral("V.VisitedAt < %1")
                     .arg(f.to.addDays(1).startOfDay(zone).toMSecsSinceEpoch());
    return terms.join(QLatin1String(" AND "));
}

// Adds a WHERE clause only when there is a term: with both arguments empty the statement stays
// unfiltered, and "A" with "B" gives " WHERE A AND B".
QString where(const QString& conditions, const QString& more = {}) {
    QStringList terms;
    if (!conditions.isEmpty()) terms << conditions;
    if (!more.isEmpty()) terms << more;
    return terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(" AND ");
}

Statements statementsFor(const VisitLogQuery::Filter& f, QDate today, const QTimeZone& zone) {
    const QString c = conditions(f, zone);
    Statements s;
    s.count = QStringLiteral("SELECT COUNT(*) FROM Visited AS V") + where(c);
    s.page = QStringLiteral("SELECT V.ID, V.Visited, V.VisitedAt, V.Host FROM Visited AS V") +
             where(c) + QStringLiteral(" ORDER BY V.ID DESC LIMIT 200");
    // The chart covers 30 days ending today: low is the start of the day 29 days back and high is
    // the start of tomorrow.
    const qint64 low = today.addDays(-29).startOfDay(zone).toMSecsSinceEpoch();
    const qint64 high = today.addDays(1).startOfDay(zone).toMSecsSinceEpoch();
    // Each row's offset from low, divided by 900000 ms, puts it in a quarter-hour bucket from 0 to
    // 2879 over the 30 days. The first arg fills %1, and the second call fills %2 with the refused
    // test and %3 with the clause, so SUM(NOT ...) counts allowed visits and SUM(...) counts
    // refused ones.
    s.perDay =
        QStringLiteral(
            "SELECT (V.VisitedAt - %1) / 900000 AS Quarter, SUM(NOT %2), SUM(%2) FROM "
            "Visited AS V%3 GROUP BY Quarter")
            .arg(low)
            .arg(
                kRefused,
                where(c,
                      QStringLiteral("V.VisitedAt >= %1 AND V.VisitedAt < %2").arg(low).arg(high)));
    // Rows with an empty host are left out of the ranking, and ties in count are broken by host
    // name so the same ten rows come back on every run.
    s.topHosts = QStringLiteral("SELECT V.Host, COUNT(*) AS Visits FROM Visited AS V") +
                 where(c, QStringLiteral("V.Host <> ''")) +
                 QStringLiteral(" GROUP BY V.Host ORDER BY Visits DESC, V.Host LIMIT 10");
    return s;
}

// An index layout: its label and the CREATE INDEX statements run on its copy; an empty list leaves
// the copy identical to the base file.
struct Variant {
    const char* name;
    QStringList indexes;
};

// A filter and the label it is printed under.
struct NamedFilter {
    const char* name;
    VisitLogQuery::Filter filter;
};

// Sets the dialog's filter controls without their signals, so that only the timed reading
// reads the log.
void setControls(AdminLogDialog& dialog, const VisitLogQuery::Filter& f) {
    auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("txtFind"));
    auto* refused = dialog.findChild<QCheckBox*>(QStringLiteral("chkRefused"));
    auto* dates = dialog.findChild<QCheckBox*>(QStringLiteral("chkDates"));
    auto* from = dialog.findChild<QDateEdit*>(QStringLiteral("dteFrom"));
    auto* to = dialog.findChild<QDateEdit*>(QStringLiteral("dteTo"));
    // Signals are blocked on all five controls before any of them is set and unblocked afterwards,
    // so setting them starts no reading of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{text, refused, dates, from, to})
        w->blockSignals(true);
    text->setText(f.text);
    refused->setChecked(f.refusedOnly);
    // The date range is switched on only for a filter with a start date; otherwise the date edits
    // keep whatever dates they held.
    dates->setChecked(f.from.isValid());
    if (f.from.isValid()) {
        from->setDate(f.from);
        to->setDate(f.to);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{text, refused, dates, from, to})
        w->blockSignals(false);
}

// The ratio is our time over the tool's time, printed as 0 when the tool's time is 0 instead of
// dividing by it.
void printRow(const char* what, double ours, double tool) {
    std::printf("    %-34s %9.1f ms   sqlite3 %9.1f ms   ratio %5.2f\n", what, ours, tool,
                tool > 0 ? ours / tool : 0.0);
}

}  // namespace

int runAdminLogBench(int rows) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("base.mdb"));
    // createEmpty reports failure as a non-empty string, and either failure ends the bench with 1
    // before any timing.
    if (!LinksDatabase::createEmpty(base).isEmpty() || !TimedLog::fill(base, rows)) return 1;
    const QTimeZone zone = QTimeZone::utc();
    // today is the UTC date of kFirstMs plus rows steps, so the 30-day chart and the 7-day filter
    // are placed by the log's own span, not by the clock.
    const qint64 lastMs = TimedLog::kFirstMs + qint64(rows) * TimedLog::kStepMs;
    const QDate today = QDateTime::fromMSecsSinceEpoch(lastMs, zone).date();

    const std::vector<Variant> variants{
        {"no index", {}},
        {"index on VisitedAt", {"CREATE INDEX VisitedTime ON Visited (VisitedAt)"}},
        {"index on Host", {"CREATE INDEX VisitedHost ON Visited (Host)"}},
        {"indexes on VisitedAt and Host",
         {"CREATE INDEX VisitedTime ON Visited (VisitedAt)",
          "CREATE INDEX VisitedHost ON Visited (Host)"}},
    };
    std::vector<QString> files;
    // Each variant gets its own folder because every copy keeps the name Links.mdb, and its
    // indexes are created on the copy so the base file stays unindexed.
    for (size_t v = 0; v < variants.size(); ++v) {
        const QString folder = dir.filePath(QStringLiteral("variant%1").arg(v));
        QDir().mkpath(folder);
        files.push_back(folder + QStringLiteral("/Links.mdb"));
        if (!QFile::copy(base, files.back()) ||
            !BenchLog::execute(files.back(), variants[v].indexes))
            return 1;
    }

    // One settings file and one dialog service are shared by every variant's services.
    SettingsStore settings(dir.filePath(QStringLiteral("Browser.ini")));
    QtDialogService dialogs;
    std::printf("administrator's log, %d rows over %lld days, today %s\n", rows,
                static_cast<long long>(qint64(rows) * TimedLog::kStepMs / 86400000),
                qPrintable(today.toString(Qt::ISODate)));

    std::vector<NamedFilter> filters;
    {
        VisitLogQuery::Filter f;
        // upToId = rows bounds every reading to the rows written by fill, and the four copies
        // below inherit it.
        f.upToId = rows;
        VisitLogQuery::Filter text = f, refused = f, week = f, hostRefused = f;
        text.text = QStringLiteral("site4217.example");
        refused.refusedOnly = true;
        week.from = today.addDays(-6);
        week.to = today;
        hostRefused.text = QStringLiteral("site42");
        hostRefused.refusedOnly = true;
        filters = {{"text \"site4217.example\"", text},
                   {"refused only", refused},
                   {"last 7 days", week},
                   {"text \"site42\" and refused", hostRefused},
                   {"back to no filter", f}};
    }

    // Peak memory is sampled before the first variant and after the last, so the printed
    // difference covers all dialogs and readers.
    const long before = Timing::peakKilobytes();
    for (size_t v = 0; v < variants.size(); ++v) {
        std::printf("  %s\n", variants[v].name);
        AppServices services;
        services.paths = AppPaths::withPagesInside(QFileInfo(files[v]).path());
        services.store = &settings;
        services.dialogs = &dialogs;
        VisitLogQuery::Filter none;
        none.upToId = rows;

        std::unique_ptr<AdminLogDialog> dialog;
        // Each of the kRuns runs builds, shows and paints a new dialog, destroying the previous
        // one; the last dialog stays in use for the filter changes below.
        const double open = medianMs([&] {
            dialog = std::make_unique<AdminLogDialog>(services, today, zone);
            dialog->show();
            QCoreApplication::processEvents();
        });
        printRow("first screen: count, page", open,
                 toolMs(files[v], statementsFor(none, today, zone).list()));
        // Filter changes are timed with tab 0 showing, so applyFilter reads only what the list
        // needs and the chart read is left for the tab switch.
        auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabLog"));
        for (const NamedFilter& named : filters) {
            const Statements s = statementsFor(named.filter, today, zone);
            setControls(*dialog, named.filter);
            tabs->setCurrentIndex(0);
            const double change = medianMs([&] {
                dialog->applyFilter();
                QCoreApplication::processEvents();
            });
            printRow(named.name, change, toolMs(files[v], s.list()));
            // The chart and hosts, read when their tab is shown after the change.
            std::vector<double> pictures;
            // Each run shows tab 0 and applies the filter untimed, then times only the switch to
            // tab 1 and the events it triggers, which is when the chart and hosts are read.
            for (int run = 0; run < kRuns; ++run) {
                tabs->setCurrentIndex(0);
                dialog->applyFilter();
                pictures.push_back(milliseconds([&] {
                    tabs->setCurrentIndex(1);
                    QCoreApplication::processEvents();
                }));
            }
            const double picture = median(pictures);
            printRow("  then the Per Day tab", picture, toolMs(files[v], s.picture()));
        }
        // The reader is also timed on its own, without the dialog, on the unfiltered log.
        const VisitLogQuery query(files[v], zone);
        const Statements plain = statementsFor(none, today, zone);
        printRow("per-day counts", medianMs([&] { query.perDay(none, today); }),
                 toolMs(files[v], {plain.perDay}));
        printRow("top hosts", medianMs([&] { query.topHosts(none); }),
                 toolMs(files[v], {plain.topHosts}));
        printRow("count", medianMs([&] { query.count(none); }), toolMs(files[v], {plain.count}));
    }
    const long peak = Timing::peakKilobytes();
    std::printf("  peak memory %.1f MB, %+.1f MB over the whole run\n", peak / 1024.0,
                (peak - before) / 1024.0);

    // appendMilliseconds gets the files in variant order, so appends[0] is the unindexed copy and
    // each percentage is what an index layout adds to one append; for example, 0.40 ms against
    // 0.32 ms prints +25 %.
    const std::vector<double> appends = BenchLog::appendMilliseconds(files, kAppends);
    const double plain = appends[0];
    std::printf("  one logged navigation at %d rows:\n", rows);
    for (size_t v = 0; v < variants.size(); ++v)
        std::printf("    %-34s %6.2f ms (%+.0f %%)\n", variants[v].name, appends[v],
                    100.0 * (appends[v] - plain) / plain);
    std::fflush(stdout);
    return 0;
}
