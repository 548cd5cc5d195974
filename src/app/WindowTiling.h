#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// The arrangements of the frame's browser windows over its client area. The tilings fill the
// area exactly, the pixels that do not divide evenly going one each to the first windows.
// Side by side and cascaded, no window is made narrower than `minimumWidth`, the width that
// shows all of its commands: where the area is too narrow for that, the windows run past its
// right edge and the frame scrolls.
namespace WindowTiling {

// One above another, each as wide as `area`.
QList<QRect> horizontally(const QRect& area, int count);
// Side by side, each as tall as `area`.
QList<QRect> vertically(const QRect& area, int count, int minimumWidth = 0);
// All of one size, each `step` right of and below the one before, the last (the front window)
// ending at the area's bottom right corner. No window is shorter than half the area: the
// windows that would be start again at its top left corner. Where the area is too narrow for
// the full step across, the step across shrinks, down to none.
QList<QRect> cascaded(const QRect& area, int count, QPoint step, int minimumWidth = 0);

}  // namespace WindowTiling
