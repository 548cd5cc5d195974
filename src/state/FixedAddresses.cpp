/*
 * Builds the product's fixed addresses: the home and problem pages become file URLs inside the
 * given pages folder, while help, the database download and the family site are constant texts.
 */
#include "state/FixedAddresses.h"

#include <QUrl>

namespace {

// The folder and name are joined with one slash, and QUrl::fromLocalFile percent-encodes
// characters such as spaces in the path.
QString shippedPage(const QString& pagesDirectory, const QString& name) {
    return QUrl::fromLocalFile(pagesDirectory + QLatin1Char('/') + name).toString();
}

}  // namespace

namespace FixedAddresses {

QString vendorHome(const QString& pagesDirectory) {
    return shippedPage(pagesDirectory, QStringLiteral("home.html"));
}

QString vendorProblemPage(const QString& pagesDirectory) {
    return shippedPage(pagesDirectory, QStringLiteral("problem.html"));
}

QString vendorHelp() {
    return QStringLiteral("https://zelvo-browser.example/help/");
}

QString databaseDownload() {
    return QStringLiteral("https://zelvo-browser.example/download/Links.mdb");
}

QString familySiteDomain() {
    return QStringLiteral("disney.com");
}

QString familySiteHome() {
    return QStringLiteral("https://www.disney.com/");
}

}  // namespace FixedAddresses
