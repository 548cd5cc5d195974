#pragma once

#include <QString>

// The fixed addresses of the product on the network. The vendor's home and problem pages
// ship with the program, so an offline kiosk still shows something useful: AppPaths finds
// them.
namespace FixedAddresses {

QString vendorHelp();
QString databaseDownload();
// Lower-case domain of the family site, and the address of its home page.
QString familySiteDomain();
QString familySiteHome();

}  // namespace FixedAddresses
