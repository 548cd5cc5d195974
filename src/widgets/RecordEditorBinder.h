#pragma once

#include <QList>

#include "editors/RecordEditor.h"

class QAbstractButton;
class QLineEdit;
class QListWidget;

// Applies a RecordEditor's state to the widgets of one form.
class RecordEditorBinder {
public:
    struct Widgets {
        QAbstractButton* newRec = nullptr;
        QAbstractButton* addRec = nullptr;
        QAbstractButton* deleteRec = nullptr;
        QAbstractButton* cancelAddNew = nullptr;
        QAbstractButton* saveEdit = nullptr;
        QAbstractButton* backToReg = nullptr;
        QListWidget* list = nullptr;
        QList<QLineEdit*> fields;
    };

    // `allowEditing` false keeps every editing control off (a list the system file fixes).
    static void apply(const Widgets& widgets, const RecordEditor& editor, bool allowEditing);
};
