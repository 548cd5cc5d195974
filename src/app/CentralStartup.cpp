#include "app/CentralStartup.h"

#include "central/CentralSettings.h"
#include "central/SystemUser.h"
#include "state/DatabasePath.h"
#include "state/OutboxSchema.h"

std::unique_ptr<CentralDelivery> startCentralDelivery(const QString& applicationDirectory,
                                                      const SettingsStore& settings) {
    const QString path = applicationDirectory + QStringLiteral("/Links.mdb");
    if (!DatabasePath::exists(path)) return nullptr;
    CentralUploader::Options options;
    options.databaseFile = DatabasePath::resolve(path);
    options.settings = CentralSettings::read(settings);
    // Without the queue no visit is queued; delivery then reports the database's error.
    OutboxSchema::install(options.databaseFile, systemUserName());
    auto delivery = std::make_unique<CentralDelivery>(options);
    delivery->start();
    return delivery;
}
