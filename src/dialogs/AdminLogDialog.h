#pragma once

#include <QDate>
#include <QDialog>
#include <QTimeZone>
#include <QTimer>
#include <memory>

#include "dialogs/AllowSiteProposal.h"
#include "services/AppServices.h"
#include "state/VisitLogQuery.h"

class AdminLogModel;
class CentralLogView;
class DeliveryStatusSource;
class QChart;

namespace Ui {
class AdminLogDialog;
}

// `frmAdminLog`: the administrator's reading of the visit log. The newest visits first with
// their local time, the refused ones marked; filters by text, refusal and dates; how many
// rows match; a per-day chart of the last 30 days and the most visited hosts, both following
// the filters (read when their tab is shown); the central log of every machine, with this
// machine's delivery state (read when its tab is shown); and an export of every matching row to a
// CSV file in the download folder. It reads the log as it was when opened, and changes nothing in
// it.
class AdminLogDialog : public QDialog {
    Q_OBJECT

public:
    // `today` ends the chart's 30 days; days and times are those of `zone`.
    AdminLogDialog(const AppServices& services, QDate today,
                   QTimeZone zone = QTimeZone::systemTimeZone(), QWidget* parent = nullptr);
    ~AdminLogDialog() override;

    VisitLogQuery::Filter filter() const;
    const AdminLogModel& model() const { return *m_model; }
    QChart& chart() const { return *m_chart; }

    static QString countLine(int rows);
    static QString exportTitle();
    static QString exportFilter();
    static QString exportedMessage(const QString& file);
    static QString allowTitle();
    static QString allowPrompt();
    static QString addedMessage(const QString& entry);

    // The check an entry must pass before "Allow this site" adds it; by default the basic
    // one, where the program plugs in the domain list editor's.
    void setEntryValidator(AllowSiteProposal::Validator validator);
    // This machine's delivery to the central log, for the central log tab; null when none.
    void setDeliveryStatus(const DeliveryStatusSource* delivery) { m_delivery = delivery; }

public slots:
    // Reads the list, the count, the chart and the hosts again for the current filter.
    void applyFilter();
    void exportRows();
    // Proposes the selected refused row's site for the allowed domains, lets the
    // administrator edit it, checks it and adds it.
    void allowSelected();

private:
    void showPicture();
    void showHosts(const QList<VisitLogQuery::HostCount>& hosts);
    const VisitLogQuery::Row* selectedRow() const;
    void updateAllowButton();
    void openCentralLog();

    std::unique_ptr<Ui::AdminLogDialog> m_ui;
    AppServices m_services;
    QDate m_today;
    QTimeZone m_zone;
    VisitLogQuery m_query;
    qint64 m_upToId = 0;
    AdminLogModel* m_model = nullptr;
    QChart* m_chart = nullptr;
    QTimer m_typingPause;
    bool m_pictureStale = true;
    AllowSiteProposal::Validator m_validator = AllowSiteProposal::basicProblem;
    const DeliveryStatusSource* m_delivery = nullptr;
    CentralLogView* m_central = nullptr;  // made when its tab is first shown
};
