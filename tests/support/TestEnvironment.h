#pragma once

#include <QTemporaryDir>
#include <memory>

#include "FakeClock.h"
#include "RecordingDialogService.h"
#include "RecordingFormOpener.h"
#include "RecordingProcessLauncher.h"
#include "browser/BrowserContext.h"
#include "state/SettingsStore.h"

// A private application directory, settings file and recording services for one test case.
struct TestEnvironment {
    QTemporaryDir appDir;
    QTemporaryDir configDir;
    RecordingDialogService dialogs;
    RecordingProcessLauncher launcher;
    RecordingFormOpener forms;
    std::unique_ptr<SettingsStore> settings;
    // A fixed moment, so that no window's date depends on when the test runs.
    FakeClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53))};

    TestEnvironment() : settings(std::make_unique<SettingsStore>(iniFile())) {}
    QString iniFile() const { return configDir.path() + QStringLiteral("/Zelvo/Browser.ini"); }
    QString appPath() const { return appDir.path(); }
    AppPaths paths() const { return AppPaths::withPagesInside(appPath()); }
    // A new store on the same file, as the next run of the program would open it.
    void reopenSettings() { settings = std::make_unique<SettingsStore>(iniFile()); }

    // The services the wizard and the dialogs of this environment share.
    AppServices services() {
        AppServices s;
        s.paths = paths();
        s.store = settings.get();
        s.dialogs = &dialogs;
        s.launcher = &launcher;
        s.forms = &forms;
        return s;
    }
    // The services for browser windows of this environment; the host is set by whoever
    // places the windows.
    BrowserContext context(WebComponentFactory webComponents) {
        BrowserContext c;
        static_cast<AppServices&>(c) = services();
        c.clock = &clock;
        c.webComponents = std::move(webComponents);
        return c;
    }
};
