#pragma once

class QDialog;
class QListWidget;

// Keys that a dialog would otherwise handle on its own: Enter pressing a default button and
// Escape closing the window.
namespace DialogKeys {

// No button of `dialog` is a default button, so Enter in a field presses nothing.
void clearDefaultButtons(QDialog* dialog);

// Escape reaching `dialog` is swallowed: the dialog closes only through its close buttons and
// its window's close control.
void keepOpenOnEscape(QDialog* dialog);

// The first Up or Down in `list` while no line is selected selects the current line, the one
// the focus made current without showing it, rather than moving past it: a user who tabbed
// into the list and pressed Down gets its first line.
void chooseCurrentLineFirst(QListWidget* list);

// The row of the line the user selected in `list`, or -1. The current row alone does not
// count: the focus entering a list makes row 0 current without selecting it.
int selectedRow(const QListWidget* list);

}  // namespace DialogKeys
