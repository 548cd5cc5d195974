#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/WebComponent.h"
#include "state/AppPaths.h"

class DialogService;
class FrameWindow;
class QWebEnginePage;
class QWebEngineProfile;
class SavedFileRecorder;

// One visitor's session under fresh sessions: the engine profile that every browser window
// of the session shares, the files the session saved, and the order in which a session ends.
// A page must never outlive its profile, so ending closes every window first and drops the
// profile only from the event loop, once every page of the session has been deleted.
class KioskSession : public QObject {
    Q_OBJECT
public:
    using ProfileMaker = std::function<QWebEngineProfile*(QObject* parent)>;

    KioskSession(const AppPaths& paths, DialogService& dialogs, ProfileMaker makeProfile);
    ~KioskSession() override;

    // Components on the current session's profile, for every browser window.
    WebComponentFactory webComponents();
    // The dialogs of the browser windows, which record each file saved.
    DialogService& dialogs() const;
    // The frame whose windows the session closes and opens.
    void attach(FrameWindow* frame) { m_frame = frame; }

    // A reset left due by a program that did not end cleanly: its saved files are deleted.
    // Runs before the first window, whether fresh sessions are still on or not.
    static void clearLeftovers(const AppPaths& paths);
    // End Session: every window closes now; from the event loop, once the pages are gone, the
    // profile is dropped, the saved files deleted, the clipboard cleared, and a fresh window
    // opens at the start page.
    void endSession();
    // The program's clean end, after the frame has closed its windows.
    void finish();

signals:
    void sessionEnded();

private:
    void finishEnding();
    bool pagesLeft() const;
    void dropProfile();
    void clearSaved();

    AppPaths m_paths;
    ProfileMaker m_makeProfile;
    std::unique_ptr<SavedFileRecorder> m_dialogs;
    QWebEngineProfile* m_profile = nullptr;
    QList<QPointer<QWebEnginePage>> m_pages;
    QPointer<FrameWindow> m_frame;
    bool m_ending = false;
};
