#pragma once

#include <QSize>
#include <QString>

// The smallest screen the program is made for, 640x480: every window must fit it with its
// title bar, which leaves 450 pixels of height.
namespace ScreenFit {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 450;

inline bool fits(const QSize& size) {
    return size.width() <= kWidth && size.height() <= kHeight;
}

// What a failed check names: the window and its size.
inline QString describe(const QString& window, const QSize& size) {
    return QStringLiteral("%1 is %2x%3").arg(window).arg(size.width()).arg(size.height());
}

}  // namespace ScreenFit
