#pragma once

#include <QString>

// How a visit log row's text reads: the address, and for a navigation the policy refused,
// the address followed by a fixed marker.
namespace VisitText {

inline const QString kRefusedSuffix = QStringLiteral(" RESTRICTION ATTEMPT");

bool isRefused(const QString& text);
// The address without the refusal marker.
QString address(const QString& text);
// The address's host in lower-case ASCII (international names in their xn-- form), or an
// empty text when the address names no host (a local file, a malformed address).
QString host(const QString& text);

}  // namespace VisitText
