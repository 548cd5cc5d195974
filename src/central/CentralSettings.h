#pragma once

#include <QString>

class SettingsStore;

// Where this machine delivers its visits: the settings section "Central", whose keys the
// administrator's system settings file can lock. Delivery is on while `Host` is set. The
// password is never a setting: libpq reads it from ~/.pgpass or the file PGPASSFILE names.
struct CentralSettings {
    static inline const QString kSection = QStringLiteral("Central");

    QString host;
    QString port;  // empty: libpq's default
    QString database;
    QString user;
    QString machine;  // the machine's name in the central log
    QString sslMode;  // empty: libpq's default

    bool enabled() const { return !host.isEmpty(); }
    // Why these settings cannot be used, or empty.
    QString problem() const;

    // `Machine` defaults to the host name of this computer.
    static CentralSettings read(const SettingsStore& settings);
};
