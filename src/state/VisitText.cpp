#include "state/VisitText.h"

#include <QUrl>

namespace VisitText {

bool isRefused(const QString& text) {
    return text.endsWith(kRefusedSuffix);
}

QString address(const QString& text) {
    return isRefused(text) ? text.chopped(kRefusedSuffix.size()) : text;
}

QString host(const QString& text) {
    const QString stripped = address(text).trimmed();
    // A typed address may lack its scheme ("example.org/page"); read it as the address bar does.
    QUrl url(stripped);
    if (url.scheme().isEmpty()) url = QUrl::fromUserInput(stripped);
    const QString ascii = url.host(QUrl::FullyEncoded).toLower();
    for (const QChar c : ascii)
        if (c.unicode() > 0x7f) return QString();
    return ascii;
}

}  // namespace VisitText
