/*
 * Reads administrator-chosen pictures by content and turns them into window icons.
 */
#include "platform/Pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QWidget>

namespace Pictures {

QImage load(const QString& file) {
    if (file.isEmpty()) return {};
    QImageReader reader(file);
    // Content decides the format, so a PNG named ".ico" still loads; auto-transform applies
    // orientation metadata such as EXIF rotation.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

std::optional<QIcon> windowIcon(const QString& file) {
    if (file.isEmpty()) return QIcon();
    const QImage picture = load(file);
    if (picture.isNull()) return std::nullopt;
    return QIcon(QPixmap::fromImage(picture));
}

void applyWindowIcon(QWidget* window, const QString& file) {
    // An empty path sets a null icon, clearing the window's icon.
    if (const auto icon = windowIcon(file)) window->setWindowIcon(*icon);
}

}  // namespace Pictures
