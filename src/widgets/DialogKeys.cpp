/*
 * Event filters and helpers that change how dialogs and lists treat keys. Each filter gets the
 * dialog or list it watches as its QObject parent, so it is deleted along with it.
 */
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
    // Returning true for an Escape press stops the event before QDialog's own handling can close
    // the dialog; every other event passes on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class FirstArrowChooser : public QObject {
public:
    explicit FirstArrowChooser(QListWidget* list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = m_list->currentRow();
        // The filter steps in only for Up or Down, with a current row and nothing selected.
        // Otherwise the list handles the key as usual.
        if ((key != Qt::Key_Up && key != Qt::Key_Down) || row < 0 ||
            !m_list->selectedItems().isEmpty())
            return QObject::eventFilter(watched, event);
        // Selecting the current row and returning true keeps the key from moving on: after tabbing
        // in, row 0 is current but unselected, and Down selects row 0 rather than row 1.
        m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        return true;
    }

private:
    QListWidget* m_list;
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

void chooseCurrentLineFirst(QListWidget* list) {
    list->installEventFilter(new FirstArrowChooser(list));
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // With several lines selected, this is the row of the first item in selectedItems() order.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

}  // namespace DialogKeys
