/*
 * Builds the administrator's log dialog around one VisitLogQuery: a paged table model, a day chart
 * with a host list, and a central log view made on demand. Every filter control ends in
 * applyFilter. It reads the filter from the widgets, recounts, resets the model and marks the
 * chart stale. The chart and the hosts are read again only while their tab is showing. The filter
 * always carries m_upToId, fixed at construction, so the count, the pages, the chart and the
 * export all see the same rows. Prompts and messages all go through the dialog service.
 */
#include "dialogs/AdminLogDialog.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>

#include "central/CentralSettings.h"
#include "dialogs/AdminLogModel.h"
#include "dialogs/CentralLogView.h"
#include "dialogs/DayChart.h"
#include "services/DialogService.h"
#include "state/LinksDatabase.h"
#include "state/VisitLogCsv.h"
#include "ui_AdminLogDialog.h"

namespace {

// Typing pauses this long before the log is read again, so a word typed costs one reading.
constexpr int kTypingPauseMs = 300;

}  // namespace

// m_query is built from m_zone, which is declared before it and so is initialised first; if the
// header reversed those two members, the query would receive an unconstructed zone.
AdminLogDialog::AdminLogDialog(const AppServices& services, QDate today, QTimeZone zone,
                               QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::AdminLogDialog>()),
      m_services(services),
      m_today(today),
      m_zone(std::move(zone)),
      m_query(services.paths.database(), m_zone) {
    m_ui->setupUi(this);
    // Rows logged while the dialog is open stay out, so pages, count and chart agree.
    m_upToId = m_query.newestId().value;

    // The model is handed the query by value and is parented to the dialog, which deletes it.
    m_model = new AdminLogModel(m_query, m_zone, this);
    m_ui->tblVisits->setModel(m_model);
    m_ui->tblVisits->verticalHeader()->hide();
    // Each row is six pixels taller than a line of text.
    m_ui->tblVisits->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_ui->tblVisits->horizontalHeader()->setStretchLastSection(false);
    m_ui->tblVisits->horizontalHeader()->setSectionResizeMode(AdminLogModel::AddressColumn,
                                                              QHeaderView::Stretch);
    // Wide enough for a timestamp in the model's yyyy-MM-dd HH:mm:ss form plus two spaces.
    m_ui->tblVisits->setColumnWidth(
        AdminLogModel::TimeColumn,
        fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00  ")));

    // The QChartView made below takes ownership of the chart.
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    auto* chartView = new QChartView(m_chart, m_ui->chartHost);
    chartView->setObjectName(QStringLiteral("chtDays"));
    chartView->setRenderHint(QPainter::Antialiasing);
    m_ui->chartHost->layout()->addWidget(chartView);

    // The range opens on the last seven days with today included: today minus 6 through today.
    m_ui->dteFrom->setDate(m_today.addDays(-6));
    m_ui->dteTo->setDate(m_today);

    // Each keystroke restarts the single-shot timer, so only a pause of 300 ms triggers a reading.
    // Enter applies the filter at once.
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &AdminLogDialog::applyFilter);
    connect(m_ui->txtFind, &QLineEdit::textChanged, this, [this] { m_typingPause.start(); });
    connect(m_ui->txtFind, &QLineEdit::returnPressed, this, &AdminLogDialog::applyFilter);
    connect(m_ui->chkRefused, &QCheckBox::toggled, this, &AdminLogDialog::applyFilter);
    // Ticking or unticking the range both re-read, because either changes whether the dates belong
    // to the filter.
    connect(m_ui->chkDates, &QCheckBox::toggled, this, [this](bool on) {
        m_ui->dteFrom->setEnabled(on);
        m_ui->dteTo->setEnabled(on);
        applyFilter();
    });
    // The dates count only while the range is ticked.
    for (QDateEdit* edit : {m_ui->dteFrom, m_ui->dteTo})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            // While the range is unticked a date change leaves the filter as it was, so nothing is
            // read.
            if (m_ui->chkDates->isChecked()) applyFilter();
        });
    connect(m_ui->cmdExport, &QPushButton::clicked, this, &AdminLogDialog::exportRows);
    // Each tab is filled only when it becomes current. The chart is read if stale. The central
    // view is made on the first visit and opened again on every visit.
    connect(m_ui->tabLog, &QTabWidget::currentChanged, this, [this] {
        if (m_ui->tabLog->currentWidget() == m_ui->tabDays) showPicture();
        if (m_ui->tabLog->currentWidget() == m_ui->tabCentral) openCentralLog();
    });
    connect(m_ui->cmdAllow, &QPushButton::clicked, this, &AdminLogDialog::allowSelected);
    // The Allow button follows both the current row and a model reset, because a reset replaces
    // the rows under the selection.
    connect(m_ui->tblVisits->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AdminLogDialog::updateAllowButton);
    connect(m_model, &QAbstractItemModel::modelReset, this, &AdminLogDialog::updateAllowButton);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // The first reading fills the list and the count before the dialog is shown.
    applyFilter();
}

AdminLogDialog::~AdminLogDialog() = default;

// 0 and 1 get their own wording; for example, 5 gives "5 visits match."
QString AdminLogDialog::countLine(int rows) {
    if (rows == 0) return QStringLiteral("No visits match.");
    if (rows == 1) return QStringLiteral("1 visit matches.");
    return QStringLiteral("%1 visits match.").arg(rows);
}

QString AdminLogDialog::exportTitle() {
    return QStringLiteral("Export Visit Log");
}

QString AdminLogDialog::exportFilter() {
    return QStringLiteral("CSV files (*.csv)|*.csv");
}

QString AdminLogDialog::exportedMessage(const QString& file) {
    return QStringLiteral("The visits were saved to '%1'.").arg(file);
}

// The dates enter only while the range is ticked; otherwise from and to keep the Filter's
// defaults. The id bound always applies.
VisitLogQuery::Filter AdminLogDialog::filter() const {
    VisitLogQuery::Filter f;
    f.text = m_ui->txtFind->text();
    f.refusedOnly = m_ui->chkRefused->isChecked();
    if (m_ui->chkDates->isChecked()) {
        f.from = m_ui->dteFrom->date();
        f.to = m_ui->dteTo->date();
    }
    f.upToId = m_upToId;
    return f;
}

void AdminLogDialog::applyFilter() {
    // Stopping a pending pause keeps a direct call, such as Enter or a checkbox, from being
    // followed by a second identical reading.
    m_typingPause.stop();
    const VisitLogQuery::Filter current = filter();
    const auto count = m_query.count(current);
    const QString listError = m_model->reset(current);
    // Both readings succeeded: the count line. The count succeeded but the list failed: the list's
    // error. Otherwise: the count's error.
    m_ui->lblCount->setText(count.ok() && listError.isEmpty()
                                ? countLine(count.value)
                                : (count.ok() ? listError : count.error));
    // The chart and the hosts read the whole period: only when their tab is on show.
    m_pictureStale = true;
    if (m_ui->tabLog->currentWidget() == m_ui->tabDays) showPicture();
}

void AdminLogDialog::showPicture() {
    // The chart is marked fresh before reading, so another visit to the tab reads nothing until
    // the filter changes again.
    if (!m_pictureStale) return;
    m_pictureStale = false;
    const VisitLogQuery::Filter current = filter();
    // The chart's days end at m_today, the date the dialog was given.
    DayChart::show(*m_chart, m_query.perDay(current, m_today).value);
    showHosts(m_query.topHosts(current).value);
}

void AdminLogDialog::showHosts(const QList<VisitLogQuery::HostCount>& hosts) {
    m_ui->lstHosts->clear();
    // Each host is listed as, for example, "example.com (12)".
    for (const auto& host : hosts)
        m_ui->lstHosts->addItem(QStringLiteral("%1 (%2)").arg(host.host).arg(host.visits));
}

void AdminLogDialog::openCentralLog() {
    // The view is made once, with the settings read from the store at that moment; later visits
    // reuse it and only call open again.
    if (!m_central)
        m_central = new CentralLogView({m_ui->cboMachine, m_ui->cboUser, m_ui->tblCentral,
                                        m_ui->lblCentralState, m_ui->lblDelivery},
                                       CentralSettings::read(*m_services.store),
                                       *m_services.dialogs, m_delivery, this);
    m_central->open();
}

void AdminLogDialog::exportRows() {
    // visit-log.csv is offered as the name; an empty result means the administrator cancelled.
    const QString file = m_services.dialogs->saveFileName(this, exportTitle(), exportFilter(),
                                                          QStringLiteral("visit-log.csv"));
    if (file.isEmpty()) return;
    // The export uses the current filter, including the id bound, so the file holds the rows that
    // the count line counted.
    const QString error = VisitLogCsv::write(m_query, filter(), file, m_zone);
    m_services.dialogs->message(this, error.isEmpty() ? exportedMessage(file) : error);
}

QString AdminLogDialog::allowTitle() {
    return QStringLiteral("Allow This Site");
}

QString AdminLogDialog::allowPrompt() {
    return QStringLiteral("Add this entry to the allowed domains:");
}

QString AdminLogDialog::addedMessage(const QString& entry) {
    return QStringLiteral("'%1' was added to the allowed domains.").arg(entry);
}

void AdminLogDialog::setEntryValidator(AllowSiteProposal::Validator validator) {
    m_validator = std::move(validator);
}

const VisitLogQuery::Row* AdminLogDialog::selectedRow() const {
    // With no current row the index's row is -1, which rowAt turns into null.
    return m_model->rowAt(m_ui->tblVisits->currentIndex().row());
}

void AdminLogDialog::updateAllowButton() {
    const VisitLogQuery::Row* row = selectedRow();
    // Only a refused row can be proposed for the allowed domains.
    m_ui->cmdAllow->setEnabled(row && row->refused);
}

void AdminLogDialog::allowSelected() {
    const VisitLogQuery::Row* row = selectedRow();
    if (!row) return;
    // propose decides whether the row's site can be offered at all; when it cannot, its message
    // says why and nothing is prompted.
    const auto outcome = AllowSiteProposal::propose(*row, *m_services.store);
    if (!outcome.proposed) {
        m_services.dialogs->message(this, outcome.message);
        return;
    }
    QString entry = outcome.entry;
    // Repeats until an entry passes or the prompt is cancelled; a rejected entry comes back as the
    // next prompt's text so it can be corrected.
    for (;;) {
        const auto typed = m_services.dialogs->inputText(this, allowPrompt(), allowTitle(), entry);
        if (!typed) return;
        // Trimmed before both the check and the save, so surrounding blanks never reach the list.
        entry = typed->trimmed();
        const QString problem = m_validator(entry);
        if (problem.isEmpty()) break;
        m_services.dialogs->message(this, problem);
    }
    // A LinksDatabase is opened on the database path just for this one write.
    const QString error = LinksDatabase(m_services.paths.database()).addDomain(entry);
    m_services.dialogs->message(this, error.isEmpty() ? addedMessage(entry) : error);
}
