#pragma once

// The names the program gives the application object. The application name "Browser" also
// names the engine's data folder and is the title the desktop shows for a window without
// one. No display name is set: the desktop would append it to every window's title.
namespace AppIdentity {

void apply();

}  // namespace AppIdentity
