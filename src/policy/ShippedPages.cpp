/*
 * Compares file addresses by their cleaned local paths, so a query, fragment or "." and ".."
 * segments cannot keep a shipped page from matching; a non-file address never matches.
 */
#include "policy/ShippedPages.h"

#include <QDir>
#include <QUrl>

#include "policy/AllowedEntry.h"

namespace ShippedPages {

bool contains(const QStringList& pages, const QString& address) {
    const QUrl url = AllowedAddress::fromText(address);
    if (!url.isLocalFile()) return false;
    const QString file = QDir::cleanPath(url.toLocalFile());
    for (const QString& page : pages) {
        const QUrl shipped(page);
        if (shipped.isLocalFile() && QDir::cleanPath(shipped.toLocalFile()) == file) return true;
    }
    return false;
}

}  // namespace ShippedPages
