#pragma once

#include "platform/AdminPassword.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"

// Stores the administrator password with few rounds, so that tests of wrong answers stay
// quick. False when the store refuses the write.
inline bool storeQuickPassword(SettingsStore& store, const QString& password) {
    return store.write(QString::fromLatin1(SettingsKeys::kPassword),
                       QString::fromLatin1(SettingsKeys::kHash),
                       AdminPassword::hash(password, 1000));
}
