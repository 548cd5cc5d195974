/*
 * Sets the organization and application names on the Qt application object.
 */
#include "app/AppIdentity.h"

#include <QCoreApplication>

namespace AppIdentity {

void apply() {
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Browser"));
}

}  // namespace AppIdentity
