#pragma once

#include <QObject>
#include <QPointer>

#include "central/CentralLogReader.h"
#include "central/CentralSettings.h"

class DeliveryStatusSource;
class DialogService;
class QComboBox;
class QLabel;
class QTableWidget;
class QWidget;
struct DeliveryStatus;

// The central log tab of the administrator's log: every machine's visits, filtered by
// machine and user, and this machine's delivery state. The administrator's PostgreSQL login
// is asked the first time the tab is opened and lives in this view's reader only; a login the
// server refuses is forgotten, so the next opening asks again. Queries run on the reader's
// thread; their answers fill the controls when they arrive.
class CentralLogView : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QComboBox* machine;
        QComboBox* user;
        QTableWidget* visits;
        QLabel* state;
        QLabel* delivery;
    };

    // `delivery` may be null: this machine then delivers nothing.
    CentralLogView(Controls controls, CentralSettings settings, DialogService& dialogs,
                   const DeliveryStatusSource* delivery, QWidget* parent);

    // Shows the delivery state and, once the login is given, reads the log.
    void open();

    static QString deliveryLine(const DeliveryStatus* status);
    static QString loginPrompt();
    static QString passwordPrompt();
    static QString loginTitle();
    static QString noLoginText();
    static QString readingText();
    static QString allMachines();
    static QString allUsers();
    static QString countLine(int rows);

signals:
    // After the visits of a query arrived and are on show (or its error is).
    void visitsShown();

private:
    void readVisits();
    void showNames(const QStringList& machines, const QStringList& users, const QString& error);
    void showVisits(const QList<CentralLogReader::Visit>& visits, const QString& error);
    void forgetLogin(const QString& error);

    Controls m_controls;
    CentralSettings m_settings;
    DialogService& m_dialogs;
    const DeliveryStatusSource* m_delivery;
    QWidget* m_parent;
    QPointer<CentralLogReader> m_reader;
};
