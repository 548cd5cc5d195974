#pragma once

#include <QString>

namespace DialogFilters {

// The one conversion of the program's "description|pattern;pattern|..." filters:
// "desc|*.a;*.b|desc2|*.c" -> "desc (*.a *.b);;desc2 (*.c)". A description that already
// ends with its patterns in parentheses is kept as it is.
QString toQtFilter(const QString& filter);

}  // namespace DialogFilters
