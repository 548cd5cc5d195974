#include "browser/RefusalNotice.h"

#include <QUrl>

#include "policy/AllowedEntry.h"

RefusalNotice::RefusalNotice(QWidget* page) : QObject(page), m_notice(new BrowserNotice(page)) {
    m_notice->setObjectName(QStringLiteral("RefusalNotice"));
}

// Names the host only: it is what an allowed entry would have to name, and it holds no text
// the label could take for markup.
QString RefusalNotice::textFor(const QString& address) {
    const QString host = AllowedAddress::webHost(AllowedAddress::fromText(address));
    if (host.isEmpty()) return QStringLiteral("This page is not allowed in this browser.");
    return QStringLiteral("%1 is not among the allowed sites, so this page is not shown.")
        .arg(QUrl::fromAce(host.toLatin1()));
}

void RefusalNotice::pageRefused(const QString& address) {
    if (m_notice) m_notice->showNotice(textFor(address));
}
