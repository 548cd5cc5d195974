#include "app/WindowTiling.h"

namespace WindowTiling {

namespace {

// The start of each of `count` near-equal parts of `length`, and the end of the last.
QList<int> cuts(int length, int count) {
    QList<int> edges;
    for (int i = 0; i <= count; ++i) {
        const int base = length / count * i;
        edges << base + qMin(i, length % count);
    }
    return edges;
}

}  // namespace

QList<QRect> horizontally(const QRect& area, int count) {
    QList<QRect> places;
    if (count <= 0) return places;
    const QList<int> edges = cuts(area.height(), count);
    for (int i = 0; i < count; ++i)
        places << QRect(area.left(), area.top() + edges[i], area.width(), edges[i + 1] - edges[i]);
    return places;
}

QList<QRect> vertically(const QRect& area, int count, int minimumWidth) {
    QList<QRect> places;
    if (count <= 0) return places;
    const int length = qMax(area.width(), minimumWidth * count);
    const QList<int> edges = cuts(length, count);
    for (int i = 0; i < count; ++i) {
        places << QRect(area.left() + edges[i], area.top(), edges[i + 1] - edges[i], area.height());
    }
    return places;
}

QList<QRect> cascaded(const QRect& area, int count, QPoint step, int minimumWidth) {
    QList<QRect> places;
    if (count <= 0) return places;
    const int fitting = step.y() > 0 ? 1 + area.height() / 2 / step.y() : count;
    const int run = qMin(count, qMax(1, fitting));
    // A window as wide as its commands may leave too little room across for the full step.
    const int room = qMax(0, area.width() - minimumWidth);
    const QPoint offset(run > 1 ? qMin(step.x(), room / (run - 1)) : 0, step.y());
    const QSize size(qMax(area.width() - offset.x() * (run - 1), minimumWidth),
                     area.height() - offset.y() * (run - 1));
    for (int i = 0; i < count; ++i) {
        // The front window is the last: it takes the run's last place.
        const int place = (i + run - count % run) % run;
        places << QRect(area.topLeft() + offset * place, size);
    }
    return places;
}

}  // namespace WindowTiling
