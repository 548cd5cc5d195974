/*
 * Checks AdminLogDialog's central log tab against a database of its own on the test PostgreSQL
 * cluster. The database is seeded with three visits from two machines and given a reader login.
 * Each test uses a DialogsFixture whose settings point at the cluster and whose recorded dialogs
 * answer the login and password prompts from queues. openCentral() switches to the tab and waits
 * for CentralLogView's visitsShown, and only then are the table, combo boxes and labels read by
 * object name. FixedDelivery returns a status the test sets, so the delivery line is checked
 * without running any delivery.
 */
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "DialogsFixture.h"
#include "PgTestServer.h"
#include "central/CentralSettings.h"
#include "central/DeliveryStatus.h"
#include "dialogs/AdminLogDialog.h"
#include "dialogs/CentralLogView.h"

namespace {

// Password of the reader login made in initTestCase(); tests feed it, or a wrong one, to the
// password prompt.
const QString kAdminPassword = QStringLiteral("teacher");

// Hands the dialog whatever status the test has written into the field.
class FixedDelivery : public DeliveryStatusSource {
public:
    DeliveryStatus status;
    DeliveryStatus deliveryStatus() const override { return status; }
};

// Finds a child by object name and aborts the whole run with qFatal when it is missing, so no
// caller ever gets null.
template <typename T = QWidget>
T* child(const QWidget& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// The table's rows as "machine/user/address".
QStringList shownRows(const AdminLogDialog& dialog) {
    const auto* table = child<QTableWidget>(dialog, "tblCentral");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + '/' + table->item(row, 1)->text() + '/' +
                    table->item(row, 3)->text();
    return rows;
}

}  // namespace

// The administrator's log reading the central log of a real PostgreSQL cluster.
class CentralAdminLogTest : public QObject {
    Q_OBJECT

    PgTestServer m_server;
    // Created once in initTestCase() and shared by every test, which only read from it.
    QString m_database;
    // Name of the reader login, built by createReader() from the database name.
    QString m_admin;

    // Writes host, port and database under the central section; no user is written, so the login
    // comes from the queued input prompt answer.
    void pointAtServer(DialogsFixture& fixture) {
        const QString section = CentralSettings::kSection;
        QVERIFY(fixture.settings->write(section, "Host", "127.0.0.1"));
        QVERIFY(fixture.settings->write(section, "Port", m_server.port()));
        QVERIFY(fixture.settings->write(section, "Database", m_database));
    }

    // Opens the central log tab and waits for its first visits (or error).
    void openCentral(AdminLogDialog& dialog) {
        // Switching to the tab is what starts the read. visitsShown marks both a list of visits
        // and an error, so the wait covers both.
        auto* tabs = child<QTabWidget>(dialog, "tabLog");
        tabs->setCurrentWidget(child(dialog, "tabCentral"));
        auto* view = dialog.findChild<CentralLogView*>();
        QVERIFY(view);
        QSignalSpy shown(view, &CentralLogView::visitsShown);
        QVERIFY(shown.wait(10'000));
    }

private slots:
    // Skips the test when the environment names no cluster, but fails when the run requires one.
    // The seed gives lab-7 two visits and lab-8 one, with users ann and bob, so the filters below
    // find 3, then 2, then 1 row.
    void initTestCase() {
        if (!m_server.available()) {
            if (PgTestServer::required()) QFAIL("No PostgreSQL cluster in the environment.");
            QSKIP("Needs a PostgreSQL cluster: run through scripts/with-postgres.sh.");
        }
        m_database = m_server.createDatabase(QStringLiteral(ZELVO_CENTRAL_SQL));
        QVERIFY(!m_database.isEmpty());
        m_server.sql(m_database,
                     "INSERT INTO visits (machine, seq, user_name, visited_at, address, host, "
                     "refused) VALUES "
                     "('lab-7', 1, 'ann', now(), 'https://a.example/', 'a.example', false), "
                     "('lab-7', 2, 'bob', now(), 'https://b.example/', 'b.example', true), "
                     "('lab-8', 1, 'ann', now(), 'https://c.example/', 'c.example', false)");
        m_admin = m_server.createReader(m_database, kAdminPassword);
    }

    // Every machine's rows, then those of one machine and of one user; the login is asked
    // once for the view.
    void listsEveryMachineWithFilters() {
        DialogsFixture fixture;
        pointAtServer(fixture);
        // One login and one password queued, taken in turn by the view's two prompts.
        fixture.dialogs.inputs << m_admin;
        fixture.dialogs.passwords << kAdminPassword;
        AdminLogDialog dialog(fixture.services(), QDate(2026, 11, 20));
        openCentral(dialog);
        // Exactly one password prompt, carrying the view's own prompt text.
        QCOMPARE(fixture.dialogs.passwordPrompts, QStringList{CentralLogView::passwordPrompt()});
        QCOMPARE(shownRows(dialog).size(), 3);
        QCOMPARE(child<QLabel>(dialog, "lblCentralState")->text(), CentralLogView::countLine(3));

        auto* view = dialog.findChild<CentralLogView*>();
        auto* machine = child<QComboBox>(dialog, "cboMachine");
        auto* user = child<QComboBox>(dialog, "cboUser");
        // The machine box is polled, since it may still be filling after the first visits are
        // shown; with two seeded machines and two seeded users, each box ends with three entries.
        QTRY_COMPARE(machine->count(), 3);
        QCOMPARE(user->count(), 3);
        // One spy serves both filter changes; each wait takes the next visitsShown.
        QSignalSpy shown(view, &CentralLogView::visitsShown);
        machine->setCurrentText("lab-7");
        QVERIFY(shown.wait(10'000));
        QCOMPARE(shownRows(dialog).size(), 2);
        for (const QString& row : shownRows(dialog)) QVERIFY(row.startsWith("lab-7/"));

        user->setCurrentText("ann");
        QVERIFY(shown.wait(10'000));
        // The filters combine: lab-7 with ann leaves only the first seeded row.
        QCOMPARE(shownRows(dialog), QStringList{"lab-7/ann/https://a.example/"});

        // Going back to the tab reads nothing again and asks nothing.
        auto* tabs = child<QTabWidget>(dialog, "tabLog");
        // Leaving the tab and coming back must not prompt again, so the count stays 1.
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(child(dialog, "tabCentral"));
        QCOMPARE(fixture.dialogs.passwordPrompts.size(), 1);
    }

    // The server's refusal is shown as it is, and the next opening asks for the login again.
    void wrongLoginShowsTheError() {
        DialogsFixture fixture;
        pointAtServer(fixture);
        // Two logins queued, one for each opening of the tab.
        fixture.dialogs.inputs << m_admin << m_admin;
        fixture.dialogs.passwords << QStringLiteral("not the password");
        AdminLogDialog dialog(fixture.services(), QDate(2026, 11, 20));
        openCentral(dialog);
        const QString error = child<QLabel>(dialog, "lblCentralState")->text();
        // The server's own refusal text must reach the state label; the label is printed when it
        // does not match.
        QVERIFY2(error.contains("password authentication failed"), qPrintable(error));
        QVERIFY(shownRows(dialog).isEmpty());

        auto* tabs = child<QTabWidget>(dialog, "tabLog");
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(child(dialog, "tabCentral"));
        // After a refused login, the second opening prompts again, for two prompts in all.
        QCOMPARE(fixture.dialogs.passwordPrompts.size(), 2);
    }

    // The rows waiting and the last error of this machine's delivery, next to the log.
    void showsTheDeliveryState() {
        DialogsFixture fixture;
        pointAtServer(fixture);
        // 17 rows waiting plus an error; both must appear in the delivery label.
        FixedDelivery delivery;
        delivery.status.enabled = true;
        delivery.status.queued = 17;
        delivery.status.lastError = QStringLiteral("could not connect to server");
        AdminLogDialog dialog(fixture.services(), QDate(2026, 11, 20));
        dialog.setDeliveryStatus(&delivery);
        // No login or password is queued in this test.
        child<QTabWidget>(dialog, "tabLog")->setCurrentWidget(child(dialog, "tabCentral"));
        const QString line = child<QLabel>(dialog, "lblDelivery")->text();
        QVERIFY2(line.contains("17") && line.contains("could not connect to server"),
                 qPrintable(line));
        // No login given: nothing is read, and the view says why.
        QCOMPARE(child<QLabel>(dialog, "lblCentralState")->text(), CentralLogView::noLoginText());
        // With no delivery source, the line must not carry the queued count.
        QVERIFY(!CentralLogView::deliveryLine(nullptr).contains("17"));
    }
};

QTEST_MAIN(CentralAdminLogTest)
#include "tst_centraladminlog.moc"
