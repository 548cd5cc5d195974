/*
 * Drives the central log tab: the constructor sets up the visits table and the machine and user
 * filters, and open() shows this machine's delivery state, then asks the administrator's login and
 * creates a reader. The reader answers through namesRead and visitsRead, which fill the filters
 * and the table; changing either filter reruns readVisits with the chosen names. A failed visits
 * query deletes the reader through forgetLogin, and a null m_reader is what makes the next open()
 * ask for the login again. An empty Central/Host setting stops open() before any login is asked.
 */
#include "dialogs/CentralLogView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

#include "central/DeliveryStatus.h"
#include "services/DialogService.h"

namespace {

// The order must match the header labels set in the constructor and the texts list built in
// showVisits; ColumnCount sizes both.
enum Column { MachineColumn, UserColumn, TimeColumn, AddressColumn, RefusedColumn, ColumnCount };

// The name chosen in `box`; empty while its first line, all names, is chosen.
QString chosenName(const QComboBox* box) {
    // Index 0 is always the "all" line that fill puts first, so only an index above 0 is a real
    // name; the "all" line gives the filter an empty name.
    return box->currentIndex() > 0 ? box->currentText() : QString();
}

// Fills `box` with `all` and `names`, keeping the name chosen before when it is still there.
void fill(QComboBox* box, const QString& all, const QStringList& names) {
    // Read before clear(), which drops the current choice.
    const QString chosen = chosenName(box);
    // Keeps clear and refill from emitting currentIndexChanged, which is connected to readVisits
    // and would start a query on a half-filled box.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(all);
    box->addItems(names);
    // findText gives -1 when the earlier name is no longer listed, and max turns that into 0, the
    // "all" line; for example "alice" chosen and missing from the new names gives -1, then 0.
    box->setCurrentIndex(std::max(0, box->findText(chosen, Qt::MatchExactly)));
}

}  // namespace

CentralLogView::CentralLogView(Controls controls, CentralSettings settings, DialogService& dialogs,
                               const DeliveryStatusSource* delivery, QWidget* parent)
    : QObject(parent),
      m_controls(controls),
      m_settings(std::move(settings)),
      m_dialogs(dialogs),
      m_delivery(delivery),
      m_parent(parent) {
    QTableWidget* table = m_controls.visits;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({QStringLiteral("Machine"), QStringLiteral("User"),
                                      QStringLiteral("Time"), QStringLiteral("Address"),
                                      QStringLiteral("Refused")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(AddressColumn, QHeaderView::Stretch);
    // Until the reader sends names, each filter holds only its "all" line.
    fill(m_controls.machine, allMachines(), {});
    fill(m_controls.user, allUsers(), {});
    // A change of either filter queries again; before a login readVisits returns at once, since
    // m_reader is still null.
    for (QComboBox* box : {m_controls.machine, m_controls.user})
        connect(box, &QComboBox::currentIndexChanged, this, &CentralLogView::readVisits);
}

QString CentralLogView::deliveryLine(const DeliveryStatus* status) {
    // A null status or a disabled one gives the single sentence; otherwise two sentences follow,
    // one for the queue and one for the last error.
    if (!status || !status->enabled)
        return QStringLiteral("This machine does not deliver its visits to the central log.");
    const QString queued =
        status->queued < 0
            ? QStringLiteral("The queue of this machine cannot be read: %1").arg(status->queueError)
            : QStringLiteral("Visits of this machine waiting for delivery: %1.")
                  .arg(status->queued);
    const QString error = status->lastError.isEmpty()
                              ? QStringLiteral("No delivery has failed.")
                              : QStringLiteral("Last delivery error: %1").arg(status->lastError);
    return queued + QLatin1Char(' ') + error;
}

QString CentralLogView::loginPrompt() {
    return QStringLiteral("Your PostgreSQL user name for the central log:");
}

QString CentralLogView::passwordPrompt() {
    return QStringLiteral("Your PostgreSQL password for the central log:");
}

QString CentralLogView::loginTitle() {
    return QStringLiteral("Central Log");
}

QString CentralLogView::noLoginText() {
    return QStringLiteral("The central log is read with your own PostgreSQL login.");
}

QString CentralLogView::readingText() {
    return QStringLiteral("Reading the central log...");
}

QString CentralLogView::allMachines() {
    return QStringLiteral("All machines");
}

QString CentralLogView::allUsers() {
    return QStringLiteral("All users");
}

QString CentralLogView::countLine(int rows) {
    if (rows == 1) return QStringLiteral("1 visit.");
    return QStringLiteral("%1 visits.").arg(rows);
}

void CentralLogView::open() {
    // The delivery line is refreshed at every opening, also when a login is already held.
    if (m_delivery) {
        // Copied into a local so the pointer handed to deliveryLine points at a live value.
        const DeliveryStatus status = m_delivery->deliveryStatus();
        m_controls.delivery->setText(deliveryLine(&status));
    } else {
        m_controls.delivery->setText(deliveryLine(nullptr));
    }
    // A reader already exists, so the login given earlier is kept and nothing is asked or read
    // again.
    if (m_reader) return;
    if (!m_settings.enabled()) {
        m_controls.state->setText(
            QStringLiteral("No central log is set up (the setting Central/Host is empty)."));
        return;
    }
    const auto login = m_dialogs.inputText(m_parent, loginPrompt(), loginTitle());
    // A cancelled dialog and a blank name both count as no login, and then the password is not
    // asked.
    if (!login || login->trimmed().isEmpty()) {
        m_controls.state->setText(noLoginText());
        return;
    }
    const auto password = m_dialogs.inputPassword(m_parent, passwordPrompt(), loginTitle());
    // Only a cancelled dialog stops here; an empty password is passed on.
    if (!password) {
        m_controls.state->setText(noLoginText());
        return;
    }
    // The reader is parented to this view, and the connections are made before the first query so
    // its answers reach showNames and showVisits.
    m_reader = new CentralLogReader(m_settings, login->trimmed(), *password, this);
    connect(m_reader, &CentralLogReader::namesRead, this, &CentralLogView::showNames);
    connect(m_reader, &CentralLogReader::visitsRead, this, &CentralLogView::showVisits);
    m_reader->readNames();
    readVisits();
}

void CentralLogView::readVisits() {
    // m_reader is null before a login is given and after forgetLogin.
    if (!m_reader) return;
    CentralLogReader::Filter filter;
    filter.machine = chosenName(m_controls.machine);
    filter.user = chosenName(m_controls.user);
    // The reading text stays until showVisits puts the count or an error in its place.
    m_controls.state->setText(readingText());
    m_reader->readVisits(filter);
}

void CentralLogView::showNames(const QStringList& machines, const QStringList& users,
                               const QString& error) {
    // The visits' answer, asked right after, settles whether the login stays.
    if (!error.isEmpty()) {
        m_controls.state->setText(error);
        return;
    }
    fill(m_controls.machine, allMachines(), machines);
    fill(m_controls.user, allUsers(), users);
}

void CentralLogView::showVisits(const QList<CentralLogReader::Visit>& visits,
                                const QString& error) {
    QTableWidget* table = m_controls.visits;
    // Emptied first, so an error leaves an empty table behind it.
    table->setRowCount(0);
    if (!error.isEmpty()) {
        forgetLogin(error);
        emit visitsShown();
        return;
    }
    table->setRowCount(static_cast<int>(visits.size()));
    for (int row = 0; row < visits.size(); ++row) {
        const CentralLogReader::Visit& visit = visits.at(row);
        // A visit without a time gets an empty cell; the others are shown in local time.
        const QString time =
            visit.visitedAt.isNull()
                ? QString()
                : visit.visitedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QStringList texts{visit.machine, visit.user, time, visit.address,
                                visit.refused ? QStringLiteral("Refused") : QString()};
        for (int column = 0; column < ColumnCount; ++column)
            table->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
    m_controls.state->setText(countLine(static_cast<int>(visits.size())));
    // Emitted on both the error and the success path.
    emit visitsShown();
}

// The server's words stand as they are; the login goes, so that opening the tab again asks.
void CentralLogView::forgetLogin(const QString& error) {
    m_controls.state->setText(error);
    // deleteLater rather than delete, as this runs from the reader's own visitsRead signal;
    // clear() nulls the pointer at once, so open() asks again even before the reader is gone.
    if (m_reader) m_reader->deleteLater();
    m_reader.clear();
}
