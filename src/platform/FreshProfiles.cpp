/*
 * Creates engine profiles owned by `parent`.
 */
#include "platform/FreshProfiles.h"

#include <QWebEngineProfile>

#include "platform/QtWebComponent.h"

namespace FreshProfiles {

QWebEngineProfile* create(QObject* parent) {
    // An empty storage name makes Qt create an off-the-record profile.
    QWebEngineProfile* profile = QtWebComponent::createProfile(QString(), parent);
    Q_ASSERT(profile->isOffTheRecord());
    return profile;
}

}  // namespace FreshProfiles
