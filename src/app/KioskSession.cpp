/*
 * Keeps one visitor session's web engine profile, builds every page component on it, and ends the
 * session in a set order. Each page a component creates is tracked by a guarded pointer.
 * endSession closes the frame's windows and queues finishEnding, which queues itself again while
 * any tracked page is alive. Once none is, it drops the profile, deletes the recorded saved files,
 * clears the clipboard, makes a new profile and opens a fresh browser window. finish does the same
 * cleanup at the program's end, but makes no new profile.
 */
#include "app/KioskSession.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "app/FrameWindow.h"
#include "app/SavedFileRecorder.h"
#include "platform/QtWebComponent.h"
#include "state/SessionFiles.h"

KioskSession::KioskSession(const AppPaths& paths, DialogService& dialogs, ProfileMaker makeProfile)
    : m_paths(paths), m_makeProfile(std::move(makeProfile)) {
    // Save file names pass through the recorder, which writes each one into the session files so
    // that the clearing can find them.
    m_dialogs = std::make_unique<SavedFileRecorder>(
        dialogs, [this](const QString& file) { SessionFiles(m_paths).record(file); });
    m_profile = m_makeProfile(this);
}

KioskSession::~KioskSession() {
    dropProfile();
}

WebComponentFactory KioskSession::webComponents() {
    // The factory captures this rather than the profile, so a window opened after a reset gets the
    // profile that is current then; the list of pages is emptied only by dropProfile.
    return [this](QWidget* parent) {
        auto component = std::make_unique<QtWebComponent>(m_profile, parent);
        m_pages << QPointer<QWebEnginePage>(component->page());
        return component;
    };
}

DialogService& KioskSession::dialogs() const {
    return *m_dialogs;
}

void KioskSession::clearLeftovers(const AppPaths& paths) {
    const SessionFiles files(paths);
    if (files.resetDue()) files.clear();
}

void KioskSession::endSession() {
    // A second End Session while one is still finishing is ignored, and nothing happens before a
    // frame is attached.
    if (m_ending || !m_frame) return;
    m_ending = true;
    m_frame->closeAllWindows();
    QMetaObject::invokeMethod(this, &KioskSession::finishEnding, Qt::QueuedConnection);
}

// Closed windows are deleted from the event loop; a page still alive (a nested loop that has
// not returned yet) puts the rest off again.
void KioskSession::finishEnding() {
    if (pagesLeft()) {
        QMetaObject::invokeMethod(this, &KioskSession::finishEnding, Qt::QueuedConnection);
        return;
    }
    dropProfile();
    clearSaved();
    QGuiApplication::clipboard()->clear();
    // The new profile must exist before newBrowser, because the factory reads m_profile.
    m_profile = m_makeProfile(this);
    m_ending = false;
    if (m_frame) m_frame->newBrowser();
    emit sessionEnded();
}

bool KioskSession::pagesLeft() const {
    for (const QPointer<QWebEnginePage>& page : m_pages)
        if (page) return true;
    return false;
}

void KioskSession::dropProfile() {
    m_pages.clear();
    delete m_profile;
    m_profile = nullptr;
}

void KioskSession::clearSaved() {
    SessionFiles(m_paths).clear();
}

// After the event loop has ended, closed windows still wait for their deletion.
void KioskSession::finish() {
    // Runs the pending deferred deletions so the closed windows' pages are freed; if a page still
    // survives, the profile is kept rather than deleted under it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!pagesLeft()) dropProfile();
    clearSaved();
    QGuiApplication::clipboard()->clear();
}
