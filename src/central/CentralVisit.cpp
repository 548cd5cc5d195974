/*
 * Strips the refusal suffix from a logged entry, then reduces the remaining address to its
 * lower-case encoded host.
 */
#include "central/CentralVisit.h"

#include <QUrl>

namespace CentralVisit {

bool isRefused(const QString& loggedText) {
    return loggedText.endsWith(kRefusedSuffix);
}

QString hostOf(const QString& loggedText) {
    const QString address =
        isRefused(loggedText) ? loggedText.chopped(kRefusedSuffix.size()) : loggedText;
    return QUrl(address.trimmed()).host(QUrl::FullyEncoded).toLower();
}

}  // namespace CentralVisit
