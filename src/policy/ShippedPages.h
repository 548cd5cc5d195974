#pragma once

#include <QString>
#include <QStringList>

// The program's own pages (its start page and problem page, files beside the executable),
// which the host rule always allows: a kiosk must be able to show them whatever its list.
namespace ShippedPages {

// `address` is the file of one of `pages` (file: addresses), whatever its query or fragment.
bool contains(const QStringList& pages, const QString& address);

}  // namespace ShippedPages
