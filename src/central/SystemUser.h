#pragma once

#include <QString>

// The login name of the operating-system user running the program, or empty.
QString systemUserName();
