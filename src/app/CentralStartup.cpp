/*
 * Builds the uploader's options from the database path and the central settings, installs the
 * queue schema, then starts delivery and gives ownership to the caller.
 */
#include "app/CentralStartup.h"

#include "central/CentralSettings.h"
#include "central/SystemUser.h"
#include "state/AppPaths.h"
#include "state/OutboxSchema.h"

std::unique_ptr<CentralDelivery> startCentralDelivery(const AppPaths& paths,
                                                      const SettingsStore& settings) {
    // With no database there is no delivery, and the caller gets null.
    if (!paths.databaseExists()) return nullptr;
    CentralUploader::Options options;
    options.databaseFile = paths.database();
    options.settings = CentralSettings::read(settings);
    // Without the queue no visit is queued; delivery then reports the database's error.
    OutboxSchema::install(options.databaseFile, systemUserName());
    auto delivery = std::make_unique<CentralDelivery>(options);
    delivery->start();
    return delivery;
}
