#pragma once

#include <memory>

#include "central/CentralDelivery.h"

class AppPaths;
class SettingsStore;

// Puts the delivery queue into the links database (older databases
// lack it), records the user of the visits to come and, while Central/Host is set, starts
// delivering to the central log. Null when the database is missing. Runs after the start-up
// compaction, which must find no connection open.
std::unique_ptr<CentralDelivery> startCentralDelivery(const AppPaths& paths,
                                                      const SettingsStore& settings);
