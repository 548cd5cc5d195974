#pragma once

#include <QString>

// The program's name as people read it: the splash, the frame's title until a company name
// replaces it, and the title of a message or input box that names none. The application
// name the engine's folder and untitled windows use is another name ("Browser").
namespace ProductName {

inline QString title() {
    return QStringLiteral("Zelvo Browser");
}

}  // namespace ProductName
