#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "browser/BrowserContext.h"
#include "platform/QtDialogService.h"
#include "platform/QtProcessLauncher.h"
#include "state/LinksDatabase.h"
#include "state/SettingsStore.h"
#include "support/StubWebComponent.h"
#include "timelimit/Clock.h"

// What the benchmarks of whole windows share.

// Completes every navigation at once, as an engine with no cost would.
class InstantWebComponent : public StubWebComponent {
public:
    explicit InstantWebComponent(QWidget* parent) : StubWebComponent({}, new QWidget(parent)) {}
    void Navigate(const QString& address) override {
        emit BeforeNavigate2(address);
        m_location = address;
        emit NavigateComplete2(address);
    }
};

// A message would stop the run at a modal box: none may come.
class NoDialogs : public QtDialogService {
public:
    void message(QWidget*, const QString& text, const QString&) override {
        std::fprintf(stderr, "%s: unexpected message: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(text));
        std::exit(1);
    }
};

// The services of one browser window in `appDir`, which holds an empty database.
struct Services {
    explicit Services(const QString& appDir) : settings(appDir + "/Browser.ini") {
        LinksDatabase::createEmpty(appDir + "/Links.mdb");
        context.paths = AppPaths::withPagesInside(appDir);
        context.store = &settings;
        context.clock = clock.get();
        context.dialogs = &dialogs;
        context.launcher = &launcher;
    }
    SettingsStore settings;
    NoDialogs dialogs;
    QtProcessLauncher launcher;
    std::unique_ptr<Clock> clock = makeSystemClock();
    BrowserContext context;
};

// A folder in memory where there is one, so that the visit row's flush to disk does not
// hide the rest of the window's work.
inline QString scratchParent() {
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                              : QDir::tempPath();
}
