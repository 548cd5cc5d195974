/*
 * windowsDirectory returns the application's user directory.
 */
#include "platform/SystemDirectories.h"

#include "state/ApplicationDirectory.h"

namespace SystemDirectories {

QString windowsDirectory() {
    return ApplicationDirectory::userDirectory();
}

}  // namespace SystemDirectories
