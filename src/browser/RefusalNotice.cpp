#include "browser/RefusalNotice.h"

#include <QUrl>

#include "policy/AllowedEntry.h"

// Along the bottom, so that a time-limit notice along the top shows beside it; it stays
// until the next allowed page or its close button, so a child sees why nothing happened.
RefusalNotice::RefusalNotice(QWidget* page)
    : QObject(page), m_notice(new BrowserNotice(page, BrowserNotice::Edge::Bottom)) {
    m_notice->setObjectName(QStringLiteral("RefusalNotice"));
}

// Names the host only: it is what an allowed entry would have to name. An address without
// a host (data:, file:, javascript:) is named by its scheme.
QString RefusalNotice::textFor(const QString& address) {
    const QUrl url = AllowedAddress::fromText(address);
    QString name = QUrl::fromAce(url.host(QUrl::EncodeUnicode).toLatin1());
    if (name.isEmpty() && !url.scheme().isEmpty()) name = url.scheme() + QLatin1Char(':');
    if (name.isEmpty()) return QStringLiteral("This page is not allowed here.");
    return QStringLiteral("This page is not allowed here: ") + name;
}

void RefusalNotice::pageRefused(const QString& address) {
    if (m_notice) m_notice->showNotice(textFor(address));
}

void RefusalNotice::pageAllowed() {
    if (m_notice) m_notice->hide();
}
