/*
 * Sets which controls of a record editor are enabled. preset gives the whole state for a mode,
 * while each transition method switches only the controls that step changes and leaves the rest as
 * they were.
 */
#include "editors/RecordEditor.h"

using C = RecordEditor::Control;

RecordEditor::State RecordEditor::preset(Mode mode) {
    //                    NewRec AddRec Delete Cancel SaveEd BackTo List   Fields
    switch (mode) {
        case Mode::Browsing:
            // Read by the column heads: browsing enables NewRec, Delete and List, and keeps the
            // fields locked.
            return {true, false, true, false, false, false, true, false};
        case Mode::Adding:
            return {false, true, false, true, false, false, false, true};
        case Mode::Editing:
            return {false, false, false, false, true, true, true, true};
    }
    return {};
}

void RecordEditor::setAll(std::initializer_list<Control> controls, bool enabled) {
    for (Control control : controls) set(control, enabled);
}

void RecordEditor::startAdding() {
    set(C::Fields, true);
    setAll({C::List, C::NewRec, C::DeleteRec}, false);
    setAll({C::AddRec, C::CancelAddNew}, true);
}

void RecordEditor::finishAdding() {
    setAll({C::AddRec, C::CancelAddNew}, false);
    setAll({C::NewRec, C::DeleteRec, C::List}, true);
}

void RecordEditor::cancelAdding() {
    // Cancelling is finishing plus locking the fields, which finishAdding leaves open.
    finishAdding();
    set(C::Fields, false);
}

void RecordEditor::startEditing() {
    setAll({C::BackToReg, C::SaveEdit}, true);
    setAll({C::DeleteRec, C::AddRec, C::NewRec}, false);
    set(C::Fields, true);
}

void RecordEditor::finishEditing() {
    setAll({C::SaveEdit, C::BackToReg}, false);
    setAll({C::DeleteRec, C::NewRec}, true);
}

void RecordEditor::stopEditing() {
    finishEditing();
    set(C::Fields, false);
}

// The buttons are left as they are; only the fields lock and the list becomes usable.
void RecordEditor::listReloaded() {
    set(C::Fields, false);
    set(C::List, true);
}
