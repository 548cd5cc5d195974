#pragma once

#include <QStringList>

#include "state/AppPaths.h"

// What a visitor's fresh session leaves to clear, kept in the application directory so that
// a session cut short by a crash or a power cut is cleared at the next start: the files the
// session saved, and a marker that a reset is due.
class SessionFiles {
public:
    explicit SessionFiles(const AppPaths& paths) : m_paths(paths) {}

    // A session has begun that will have something to clear.
    bool markResetDue() const;
    bool resetDue() const;
    // Adds a file the session saved; the reset deletes it.
    bool record(const QString& filePath) const;
    QStringList recorded() const;
    // Deletes every recorded file that still exists, then the list and the marker. Returns
    // the files that could not be deleted; the list keeps them for the next reset.
    QStringList clear() const;

private:
    AppPaths m_paths;
};
