#pragma once

#include <QList>

#include "state/VisitLogQuery.h"

class QChart;

// The per-day picture of the log: a stacked bar for each day, allowed visits below and
// refusals above, the days along the bottom.
namespace DayChart {

QString visitsName();
QString refusedName();
// Replaces what `chart` shows with `days`.
void show(QChart& chart, const QList<VisitLogQuery::DayCount>& days);

}  // namespace DayChart
