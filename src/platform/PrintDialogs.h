#pragma once

class QPageSetupDialog;
class QPrintDialog;

// Qt's print and page setup dialogs made ready for the browser and for a 640x480 screen.
namespace PrintDialogs {

// Files are written only through the program's own save dialog, so the print dialog offers
// printers only. It fits the screen as Qt makes it, its options shown or not.
void prepare(QPrintDialog& dialog);

// Qt's page setup dialog is taller than a 640x480 screen leaves below the title bar. Hiding
// its "Page Layout" group (pages per sheet, which the browser does not offer) and tightening
// the spacing keeps paper, orientation, margins and the OK and Cancel buttons on the screen.
void fit(QPageSetupDialog& dialog);

}  // namespace PrintDialogs
