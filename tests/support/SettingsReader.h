#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Reads keys from "Key=value" lines, as a settings section would hold them; a key without a
// line reads as the empty text.
inline std::function<QString(const QString& key)> settingsReader(const QStringList& lines) {
    return [lines](const QString& key) {
        for (const QString& line : lines) {
            if (line.section(QLatin1Char('='), 0, 0) == key)
                return line.section(QLatin1Char('='), 1);
        }
        return QString();
    };
}
