#pragma once

#include "state/AppSettings.h"

// Whether the kiosk keeps its frame open: with an administrator password set and
// `Kiosk`/`ExitLocked` on, the user closes the frame only with the password, and the last
// browser window stays. Without a password there is nothing to ask for, so nothing is locked.
class ExitLock {
public:
    explicit ExitLock(AppSettings settings) : m_settings(settings) {}

    bool locked() const { return m_settings.exitLocked() && m_settings.hasPassword(); }
    // A browser window may close on its own unless it is the last one under the lock.
    bool windowMayClose(int openWindows) const { return !locked() || openWindows > 1; }

private:
    AppSettings m_settings;
};
