#pragma once

#include "state/AppPaths.h"
#include "state/AppSettings.h"

class DialogService;
class FormOpener;
class ProcessLauncher;
class SettingsStore;

// The services that windows, the wizard and the dialogs share.
struct AppServices {
    AppPaths paths;
    SettingsStore* store = nullptr;
    DialogService* dialogs = nullptr;
    ProcessLauncher* launcher = nullptr;
    // Opens the program's own forms; null where no form may be opened.
    FormOpener* forms = nullptr;

    AppSettings settings() const { return AppSettings(*store); }
};
