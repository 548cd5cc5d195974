/*
 * Reads the Central section of the settings into CentralSettings, trimming every value and using
 * the computer's host name when Machine is empty. It also checks the values before they are used.
 */
#include "central/CentralSettings.h"

#include <QRegularExpression>
#include <QSysInfo>

#include "state/SettingsStore.h"

QString CentralSettings::problem() const {
    // An empty port is accepted. Any other value must be a whole number from 1 to 65535, so "0",
    // "70000" or "54x" give a message that names the value.
    if (!port.isEmpty()) {
        bool isNumber = false;
        const int number = port.toInt(&isNumber);
        if (!isNumber || number < 1 || number > 65535)
            return QStringLiteral("The setting Central/Port is not a port number: \"%1\".")
                .arg(port);
    }
    // The mode joins libpq's connection options, so only a plain word may pass.
    static const QRegularExpression word(QStringLiteral("^[a-z-]+$"));
    if (!sslMode.isEmpty() && !word.match(sslMode).hasMatch())
        return QStringLiteral("The setting Central/SslMode is not an SSL mode: \"%1\".")
            .arg(sslMode);
    // This is checked last, so a port or SSL mode problem is reported first.
    if (machine.isEmpty()) return QStringLiteral("The machine has no name for the central log.");
    return QString();
}

CentralSettings CentralSettings::read(const SettingsStore& settings) {
    const auto value = [&](const char* key) {
        return settings.read(kSection, QLatin1String(key)).trimmed();
    };
    CentralSettings result;
    result.host = value("Host");
    result.port = value("Port");
    result.database = value("Database");
    result.user = value("User");
    result.machine = value("Machine");
    result.sslMode = value("SslMode");
    if (result.machine.isEmpty()) result.machine = QSysInfo::machineHostName();
    return result;
}
