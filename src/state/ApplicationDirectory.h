#pragma once

#include <QString>

#include "state/AppPaths.h"

// Where the program finds its database, its tip file and its shipped pages.
//
// Run from a build or an unpacked folder, everything sits beside the executable; that folder
// is recognised by the database in it. Installed from the package, the executable's folder
// is read-only and shared, so each user gets a folder of their own for the files the program
// writes (the database and the tip file), filled from the installed copies whenever one is
// missing, while the pages are read where the package put them.
namespace ApplicationDirectory {

// The folders for an executable in `executableDirectory`. `userDirectory` and
// `sharedDataDirectory` are used only when the executable's folder holds no database: then
// the user folder is created and a missing database or tip file is copied into it from
// the shared folder. A file that cannot be copied stays missing; the caller reports a
// missing database as usual, naming the user folder.
AppPaths resolve(const QString& executableDirectory, const QString& userDirectory,
                 const QString& sharedDataDirectory);

// This user's folder: $XDG_DATA_HOME/Zelvo, by default ~/.local/share/Zelvo.
QString userDirectory();

// Where the package installs the pristine database, tip file and pages, for a program in
// `executableDirectory`: /usr/share/zelvo-browser for /usr/bin.
QString sharedDataDirectory(const QString& executableDirectory);

}  // namespace ApplicationDirectory
