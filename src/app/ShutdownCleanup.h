#pragma once

class AppPaths;

// What the frame leaves tidy when it closes.
namespace ShutdownCleanup {

// Deletes the lock files the database engine may leave in the application directory.
// SQLite's own journal files are never touched: they may be needed to bring the database
// back to a consistent state.
void deleteLockFiles(const AppPaths& paths);

}  // namespace ShutdownCleanup
