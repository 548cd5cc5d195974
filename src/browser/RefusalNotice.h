#pragma once

#include <QObject>
#include <QPointer>

#include "browser/BrowserNotice.h"

class QWidget;

// Tells the user, without blocking, that the policy refused a page: a notice along the
// bottom of the window's page, `RefusalNotice`, naming the site that is not allowed.
class RefusalNotice : public QObject {
    Q_OBJECT
public:
    explicit RefusalNotice(QWidget* page);

    void pageRefused(const QString& address);
    // The next allowed page ends the notice.
    void pageAllowed();
    BrowserNotice* notice() const { return m_notice; }

    static QString textFor(const QString& address);

private:
    QPointer<BrowserNotice> m_notice;
};
