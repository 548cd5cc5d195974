#pragma once

class QPageSetupDialog;

// Qt's page setup dialog is taller than a 640x480 screen leaves below the title bar. Hiding
// its "Page Layout" group (pages per sheet, which the browser does not offer) and tightening
// the spacing keeps paper, orientation, margins and the OK and Cancel buttons on the screen.
namespace CompactPageSetup {

void fit(QPageSetupDialog& dialog);

}  // namespace CompactPageSetup
