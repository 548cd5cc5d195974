#pragma once

#include <QObject>
#include <QPointer>

#include "browser/BrowserNotice.h"

class QWidget;

// Tells the user, without blocking, that the policy refused a page: a notice along the top
// of the window's page, `RefusalNotice`, naming the site that is not allowed.
class RefusalNotice : public QObject {
    Q_OBJECT
public:
    explicit RefusalNotice(QWidget* page);

    void pageRefused(const QString& address);
    BrowserNotice* notice() const { return m_notice; }

    static QString textFor(const QString& address);

private:
    QPointer<BrowserNotice> m_notice;
};
