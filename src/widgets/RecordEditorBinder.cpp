#include "widgets/RecordEditorBinder.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

// Each button is enabled only when editing is allowed and the editor enables its control.
void RecordEditorBinder::apply(const Widgets& widgets, const RecordEditor& editor,
                               bool allowEditing) {
    using C = RecordEditor::Control;
    const auto enable = [&](QWidget* widget, C control) {
        widget->setEnabled(allowEditing && editor.isEnabled(control));
    };
    enable(widgets.newRec, C::NewRec);
    enable(widgets.addRec, C::AddRec);
    enable(widgets.deleteRec, C::DeleteRec);
    enable(widgets.cancelAddNew, C::CancelAddNew);
    enable(widgets.saveEdit, C::SaveEdit);
    enable(widgets.backToReg, C::BackToReg);
    // The list ignores `allowEditing`, so a list the system file fixes can still be browsed.
    widgets.list->setEnabled(editor.isEnabled(C::List));
    // Fields are made read-only rather than disabled, so their text stays selectable.
    for (QLineEdit* field : widgets.fields)
        field->setReadOnly(!allowEditing || !editor.isEnabled(C::Fields));
}
