#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The web engine isolates each page in a sandbox that does not work for the root user: as
// root it stops the program at once unless its sandbox is explicitly switched off. The
// program never switches it off by itself; it explains, before the engine starts, why it
// cannot run.
namespace SandboxRequirement {

// The reason the program cannot start, or an empty text when it can. The sandbox counts as
// switched off when QTWEBENGINE_DISABLE_SANDBOX is set (`disableVariableSet`), or
// "--no-sandbox" is among the engine's extra flags (QTWEBENGINE_CHROMIUM_FLAGS) or the
// program's arguments.
QString refusal(bool runsAsRoot, bool disableVariableSet, const QByteArray& chromiumFlags,
                const QStringList& arguments);

// The same for this process and its environment.
QString refusalForThisProcess(const QStringList& arguments);

}  // namespace SandboxRequirement
