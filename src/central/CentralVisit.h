#pragma once

#include <QString>

// What the central log derives from a row of the local visit log.
namespace CentralVisit {

// A refused navigation is logged as its address followed by this text.
inline const QString kRefusedSuffix = QStringLiteral(" RESTRICTION ATTEMPT");

bool isRefused(const QString& loggedText);
// The address's host in lower-case ASCII (international names in their ACE form), or empty
// when the address has none (a file, a bare word).
QString hostOf(const QString& loggedText);

}  // namespace CentralVisit
