#include "central/SystemUser.h"

#include <pwd.h>
#include <unistd.h>

#include <QByteArray>

QString systemUserName() {
    // The password database names the real user; $USER is whatever the environment says.
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}
