#include "widgets/PictureBox.h"

#include <QLabel>
#include <QPixmap>

#include "platform/Pictures.h"

namespace PictureBox {

// Shows an image file in a label, scaled to fit.
void load(QLabel* box, const QString& file) {
    if (file.isEmpty()) {
        box->clear();
        return;
    }
    const QImage image = Pictures::load(file);
    // A file that does not load leaves the earlier pixmap in place.
    if (image.isNull()) return;
    // The contents size is clamped between the label's minimum and maximum sizes, so a label that
    // is not yet laid out still gets a picture of at least its minimum size.
    const QSize room =
        box->contentsRect().size().expandedTo(box->minimumSize()).boundedTo(box->maximumSize());
    box->setPixmap(
        QPixmap::fromImage(image).scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace PictureBox
