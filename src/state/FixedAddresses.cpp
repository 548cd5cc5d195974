#include "state/FixedAddresses.h"

#include "state/AppPaths.h"

namespace FixedAddresses {

QString vendorHelp() {
    return QStringLiteral("https://zelvo-browser.example/help/");
}

QString databaseDownload() {
    return QStringLiteral("https://zelvo-browser.example/download/") + AppPaths::databaseFileName();
}

QString familySiteDomain() {
    return QStringLiteral("disney.com");
}

QString familySiteHome() {
    return QStringLiteral("https://www.disney.com/");
}

}  // namespace FixedAddresses
