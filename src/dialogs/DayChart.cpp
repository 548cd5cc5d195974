/*
 * Rebuilds a chart from per-day counts on each call: it takes away the old series and axes, then
 * adds one stacked series of two bar sets, a hidden day axis and a count axis sized to the tallest
 * day.
 */
#include "dialogs/DayChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace DayChart {

QString visitsName() {
    return QStringLiteral("Visits");
}

QString refusedName() {
    return QStringLiteral("Refused");
}

void show(QChart& chart, const QList<VisitLogQuery::DayCount>& days) {
    // removeAllSeries deletes the old series; the axes are removed and deleted one by one below.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    auto* visits = new QBarSet(visitsName());
    auto* refused = new QBarSet(refusedName());
    refused->setColor(QColor(0xc0, 0x30, 0x30));
    QStringList labels;
    int highest = 0;
    for (const auto& day : days) {
        *visits << day.visits;
        *refused << day.refused;
        labels << day.day.toString(Qt::ISODate);
        // The tallest stack is the sum of both sets; for example 12 visits and 3 refusals give 15.
        highest = qMax(highest, day.visits + day.refused);
    }
    auto* series = new QStackedBarSeries;
    series->append(visits);
    series->append(refused);
    chart.addSeries(series);

    auto* dayAxis = new QBarCategoryAxis;
    dayAxis->append(labels);
    // Thirty day labels do not fit side by side at 640 x 480: the title names the period.
    dayAxis->setLabelsVisible(false);
    chart.setTitle(days.isEmpty() ? QString()
                                  : QStringLiteral("%1 to %2")
                                        .arg(days.first().day.toString(Qt::ISODate),
                                             days.last().day.toString(Qt::ISODate)));
    chart.addAxis(dayAxis, Qt::AlignBottom);
    series->attachAxis(dayAxis);
    auto* countAxis = new QValueAxis;
    countAxis->setLabelFormat(QStringLiteral("%d"));
    // qMax with 1 keeps the range from being 0 to 0 when there are no days or every count is zero.
    countAxis->setRange(0, qMax(highest, 1));
    chart.addAxis(countAxis, Qt::AlignLeft);
    series->attachAxis(countAxis);
}

}  // namespace DayChart
