#pragma once

#include <QSize>
#include <QString>

// The smallest screen the program is made for: every window must fit it.
namespace ScreenFit {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

inline bool fits(const QSize& size, int height = kHeight) {
    return size.width() <= kWidth && size.height() <= height;
}

// What a failed check names: the window and its size.
inline QString describe(const QString& window, const QSize& size) {
    return QStringLiteral("%1 is %2x%3").arg(window).arg(size.width()).arg(size.height());
}

}  // namespace ScreenFit
