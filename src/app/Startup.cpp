#include "app/Startup.h"

#include <QApplication>
#include <QWebEngineProfile>
#include <cstdio>

#include "app/AppFormOpener.h"
#include "app/AppIdentity.h"
#include "app/CentralStartup.h"
#include "app/FrameWindow.h"
#include "app/IdleReset.h"
#include "app/KioskSession.h"
#include "app/SandboxRequirement.h"
#include "app/SplashWindow.h"
#include "app/TerminationRequest.h"
#include "app/TimeLimitRuntime.h"
#include "platform/FreshProfiles.h"
#include "platform/QtDialogService.h"
#include "platform/QtProcessLauncher.h"
#include "platform/QtSpeaker.h"
#include "platform/QtWebComponent.h"
#include "state/ApplicationDirectory.h"
#include "state/SettingsStore.h"
#include "timelimit/Clock.h"

namespace Startup {

long long splashPause() {
    constexpr int kOuter = 2500;
    constexpr int kInner = 2000;
    // volatile keeps the compiler from folding the count away.
    volatile long long iterations = 0;
    for (int outer = 1; outer <= kOuter; ++outer) {
        for (int inner = 1; inner <= kInner; ++inner) iterations = iterations + 1;
    }
    return iterations;
}

int run(QApplication& application) {
    AppIdentity::apply();
    SettingsStore store;
    QtDialogService dialogs;
    QtProcessLauncher launcher;
    // Before the engine starts: as root it would stop the program without a word.
    if (const QString refusal =
            SandboxRequirement::refusalForThisProcess(QCoreApplication::arguments());
        !refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        dialogs.message(nullptr, refusal);
        return 1;
    }
    const std::unique_ptr<Clock> clock = makeSystemClock();
    BrowserContext context;
    context.clock = clock.get();
    const QString executableDirectory = QCoreApplication::applicationDirPath();
    context.paths = ApplicationDirectory::resolve(
        executableDirectory, ApplicationDirectory::userDirectory(),
        ApplicationDirectory::sharedDataDirectory(executableDirectory));
    context.store = &store;
    context.dialogs = &dialogs;
    context.launcher = &launcher;
    // A visitor's session that ended without its reset leaves nothing for the next one.
    KioskSession::clearLeftovers(context.paths);
    // Fresh sessions share no persistent profile: nothing of a visitor reaches the disk.
    std::unique_ptr<KioskSession> session;
    if (context.settings().freshSessions()) {
        session = std::make_unique<KioskSession>(context.paths, dialogs, &FreshProfiles::create);
        context.webComponents = session->webComponents();
    } else {
        context.webComponents = QtWebComponent::factory(
            QtWebComponent::createProfile(QStringLiteral("Zelvo"), &application));
    }
    AppFormOpener forms(context);
    context.forms = &forms;

    // The time limit and the reminders outlive every window.
    const std::unique_ptr<Speaker> speaker = makeSystemSpeaker();
    TimeLimitRuntime timeLimit(context, *clock, speaker.get());
    timeLimit.attachTo(context);
    forms.setTimeLimit(&timeLimit);

    // The browser windows of a fresh session record the files they save and can end it.
    BrowserContext frameContext = context;
    if (session) {
        frameContext.dialogs = &session->dialogs();
        frameContext.endSession = [&session] { session->endSession(); };
    }
    FrameWindow frame(frameContext);
    std::unique_ptr<IdleReset> idleReset;
    if (session) {
        session->attach(&frame);
        if (const int minutes = context.settings().idleMinutes(); minutes > 0) {
            idleReset = std::make_unique<IdleReset>(*clock, minutes, &frame,
                                                    [&session] { session->endSession(); });
        }
    }
    frame.followReminders(timeLimit.reminders(), speaker.get());
    const TerminationRequest termination;
    // A close that arrives while the session manager asks the program to save its data
    // (commitDataRequest) is the session's too.
    frame.setSessionEnding([&termination, &application] {
        return termination.requested() || application.isSavingSession();
    });
    forms.setPolicyChangedHandler([&frame] { frame.replaceWindowsLater(); });

    {
        SplashWindow splash;
        splash.show();
        splash.repaint();
        QCoreApplication::processEvents();
        splashPause();
        splash.close();
    }

    timeLimit.start();
    frame.load();
    const std::unique_ptr<CentralDelivery> delivery = startCentralDelivery(context.paths, store);
    forms.setDeliveryStatus(delivery.get());
    int exitCode = 0;
    // A request that came while the load's dialogs were open has ended their loops already.
    if (!termination.requested()) {
        frame.showAsSet();
        if (idleReset) idleReset->start();
        exitCode = application.exec();
    }
    // Every loop has ended and no dialog is left on the stack: the frame unloads here unless
    // the user closed it already.
    frame.unload();
    if (session) session->finish();
    // At most a second; an unfinished batch is sent again at the next start.
    if (delivery) delivery->stop();
    return exitCode;
}

}  // namespace Startup
