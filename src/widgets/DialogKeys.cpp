#include "widgets/DialogKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace {

class EscapeSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

namespace DialogKeys {

void clearDefaultButtons(QDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void keepOpenOnEscape(QDialog* dialog) {
    dialog->installEventFilter(new EscapeSwallower(dialog));
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

}  // namespace DialogKeys
