/*
 * Drives the administrator's visit log dialog against a database seeded afresh for each case, with
 * "today" fixed and times in one named zone. The cases check the dialog's fixed texts and size,
 * the list order, and the 30-day chart and host list. They also cover filtering, paged reading,
 * CSV export, and allowing the site of a refused visit. Other cases cover reporting an unreadable
 * file, the password gate in AdminLogAccess::admit and the button in VisitLogViewer that opens the
 * form. Dialog side effects are read back from the recording services in DialogsFixture.
 */
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "DatabaseFixture.h"
#include "DialogsFixture.h"
#include "FormTexts.h"
#include "QuickPassword.h"
#include "RecordingFormOpener.h"
#include "dialogs/AdminLogAccess.h"
#include "dialogs/AdminLogDialog.h"
#include "dialogs/AdminLogModel.h"
#include "dialogs/DayChart.h"
#include "dialogs/VisitLogViewer.h"
#include "platform/AdminPasswordPrompt.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

// Lets the Origin enum be used as a QTest data column in the password cases.
Q_DECLARE_METATYPE(AdminLogAccess::Origin)

namespace {

// A fixed zone and date keep day boundaries and the chart's 30-day range the same wherever the
// test runs.
const QTimeZone kZone("America/New_York");
const QDate kToday(2026, 11, 20);

// Builds a local time on a November 2026 day in the fixed zone. For example, day 19 at 23:00 and
// day 20 at 0:00 fall on different chart days.
QDateTime local(int day, int hour) {
    return QDateTime(QDate(2026, 11, day), QTime(hour, 0), kZone);
}

template <typename T = QWidget>
T* child(const QWidget& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    // A missing control stops the whole run, rather than failing later on a null pointer.
    if (!found) qFatal("no control %s", name);
    return found;
}

// The chart's two bar sets as "day:visits/refused" for the days with any, once its tab is
// on show.
QString busyDays(const AdminLogDialog& dialog) {
    // The chart is built when its tab is shown, so the tab is selected before the series are read.
    auto* tabs = child<QTabWidget>(dialog, "tabLog");
    tabs->setCurrentWidget(child(dialog, "tabDays"));
    const QChart& chart = dialog.chart();
    const auto series = chart.series();
    // Anything but one stacked series with two 30-bar sets comes back as a descriptive string, so
    // the QCOMPARE that follows shows what went wrong.
    if (series.size() != 1) return QStringLiteral("%1 series").arg(series.size());
    const auto sets = static_cast<QStackedBarSeries*>(series.first())->barSets();
    if (sets.size() != 2 || sets[0]->label() != DayChart::visitsName() ||
        sets[1]->label() != DayChart::refusedName() || sets[0]->count() != 30 ||
        sets[1]->count() != 30)
        return QStringLiteral("unexpected bar sets");
    QStringList busy;
    // Bar i stands for kToday minus (29 - i) days, so bar 29 is today and bar 0 is October 22. A
    // visit on November 2 is 18 days back and lands on bar 11. Only days with a non-zero bar
    // appear.
    for (int i = 0; i < 30; ++i)
        if (sets[0]->at(i) || sets[1]->at(i))
            busy << QStringLiteral("%1:%2/%3")
                        .arg(kToday.addDays(i - 29).day())
                        .arg(sets[0]->at(i))
                        .arg(sets[1]->at(i));
    return busy.join(' ');
}

QStringList hosts(const AdminLogDialog& dialog) {
    // The host list is read from the same tab as the chart, so that tab is shown first.
    child<QTabWidget>(dialog, "tabLog")->setCurrentWidget(child(dialog, "tabDays"));
    QStringList texts;
    const auto* list = child<QListWidget>(dialog, "lstHosts");
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

}  // namespace

class AdminLogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogsFixture> m_fx;

    QString database() const { return m_fx->appFile("Links.mdb"); }
    std::unique_ptr<AdminLogDialog> open() {
        return std::make_unique<AdminLogDialog>(m_fx->services(), kToday, kZone);
    }
    static QString countLine(const AdminLogDialog& dialog) {
        return child<QLabel>(dialog, "lblCount")->text();
    }

private slots:
    // Runs before each case. A new fixture gives each case its own directories and database.
    void init() {
        QVERIFY(kZone.isValid());
        m_fx = std::make_unique<DialogsFixture>();
        QVERIFY(LinksDatabase::createEmpty(database()).isEmpty());
        // Raw inserts give a row with no time. The four appended visits are timed, and two of them
        // are refused.
        QVERIFY(TestDatabase::execute(
            database(), "INSERT INTO Visited (Visited) VALUES ('http://old.example/')"));
        const LinksDatabase db(database());
        QVERIFY(db.appendVisit("https://a.example/1", local(2, 9)).isEmpty());
        QVERIFY(db.appendVisit("https://b.example/x RESTRICTION ATTEMPT", local(19, 23)).isEmpty());
        QVERIFY(db.appendVisit("https://a.example/2", local(20, 0)).isEmpty());
        QVERIFY(db.appendVisit("https://c.example/ RESTRICTION ATTEMPT", local(20, 8)).isEmpty());
    }

    void fixedTexts_data() {
        FormTexts::addColumns();
        using FormTexts::row;
        row("frmAdminLog", "AdminLogDialog", "Visit Log");
        row("lblFind", "QLabel", "Fi&nd:");
        row("txtFind", "QLineEdit", {});
        row("chkRefused", "QCheckBox", "&Refused only");
        row("chkDates", "QCheckBox", "&From");
        row("dteFrom", "QDateEdit", {}, {}, false);
        row("lblTo", "QLabel", "to");
        row("dteTo", "QDateEdit", {}, {}, false);
        row("lblHosts", "QLabel", "Most visited &hosts:");
        row("cmdAllow", "QPushButton", "&Allow This Site...",
            "Add the site of the selected refused visit to the allowed domains.", false);
        row("cmdExport", "QPushButton", "&Export...");
        row("cmdClose", "QPushButton", "Close");
    }

    void fixedTexts() {
        const auto dialog = open();
        FormTexts::check(dialog.get());
    }

    void fitsTheSmallestScreen() {
        const auto dialog = open();
        // Both the preferred and the minimum size must fit a 640 by 480 screen, and so must the
        // dialog's actual size.
        const QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
        QVERIFY2(size.width() <= 640 && size.height() <= 480,
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY(dialog->width() <= 640 && dialog->height() <= 480);
    }

    void listsNewestFirstWithTimeAndRefusal() {
        const auto dialog = open();
        const AdminLogModel& model = dialog->model();
        auto cells = [&](int row) {
            QStringList texts;
            for (int column = 0; column < model.columnCount(); ++column)
                texts << model.index(row, column).data().toString();
            return texts;
        };
        QCOMPARE(countLine(*dialog), "5 visits match.");
        QCOMPARE(model.rowCount(), 5);
        // The refused row shows its address without the suffix and is marked Refused.
        QCOMPARE(cells(0), QStringList({"2026-11-20 08:00:00", "https://c.example/", "Refused"}));
        QCOMPARE(cells(1), QStringList({"2026-11-20 00:00:00", "https://a.example/2", ""}));
        // The untimed row comes last and shows the model's placeholder text instead of a time.
        QCOMPARE(cells(4), QStringList({AdminLogModel::noTimeText(), "http://old.example/", ""}));
        // Refused visits are counted apart from plain visits. On the 20th there is one of each,
        // giving 1/1.
        QCOMPARE(busyDays(*dialog), "2:1/0 19:0/1 20:1/1");
        QCOMPARE(dialog->chart().title(), "2026-10-22 to 2026-11-20");
        // The untimed old.example row is not among the hosts.
        QCOMPARE(hosts(*dialog), QStringList({"a.example (2)", "b.example (1)", "c.example (1)"}));
    }

    void filtersChangeListCountChartAndHosts() {
        const auto dialog = open();
        child<QCheckBox>(*dialog, "chkRefused")->setChecked(true);
        QCOMPARE(countLine(*dialog), "2 visits match.");
        QCOMPARE(dialog->model().rowCount(), 2);
        QCOMPARE(busyDays(*dialog), "19:0/1 20:0/1");
        QCOMPARE(hosts(*dialog), QStringList({"b.example (1)", "c.example (1)"}));

        // Changed while another tab is on show, the picture is read when its tab comes back.
        child<QTabWidget>(*dialog, "tabLog")->setCurrentIndex(0);
        child<QCheckBox>(*dialog, "chkRefused")->setChecked(false);
        // Matching ignores case. QTRY_COMPARE waits because typed text is not applied at once.
        QTest::keyClicks(child<QLineEdit>(*dialog, "txtFind"), "A.EXAMPLE");
        QTRY_COMPARE(countLine(*dialog), "2 visits match.");
        QCOMPARE(busyDays(*dialog), "2:1/0 20:1/0");
        QCOMPARE(hosts(*dialog), QStringList({"a.example (2)"}));

        // The date range leaves out the rows without a time.
        child<QLineEdit>(*dialog, "txtFind")->clear();
        // Both ends of the range are the 19th and are inclusive. The untimed rows drop out,
        // leaving one match and the singular wording.
        child<QDateEdit>(*dialog, "dteFrom")->setDate({2026, 11, 19});
        child<QDateEdit>(*dialog, "dteTo")->setDate({2026, 11, 19});
        child<QCheckBox>(*dialog, "chkDates")->setChecked(true);
        QVERIFY(child<QDateEdit>(*dialog, "dteFrom")->isEnabled());
        QCOMPARE(countLine(*dialog), "1 visit matches.");
        QCOMPARE(busyDays(*dialog), "19:0/1");

        child<QLineEdit>(*dialog, "txtFind")->setText("nowhere");
        // Return applies the find text at once, so no wait is needed here.
        QTest::keyClick(child<QLineEdit>(*dialog, "txtFind"), Qt::Key_Return);
        QCOMPARE(countLine(*dialog), "No visits match.");
        QCOMPARE(dialog->model().rowCount(), 0);
        QCOMPARE(busyDays(*dialog), "");
    }

    void listReadsAPageAtATime() {
        QStringList many = TestDatabase::numbered("https://many.example/%1", 450);
        // With 450 more untimed rows there are 455 in all.
        QVERIFY(
            TestDatabase::insertEach(database(), "INSERT INTO Visited (Visited) VALUES (?)", many));
        const auto dialog = open();
        // fetchMore is non-const, while model() only hands out a const reference.
        auto& model = const_cast<AdminLogModel&>(dialog->model());
        // The count covers every matching row, even though only the first kPageRows are loaded.
        QCOMPARE(countLine(*dialog), "455 visits match.");
        QCOMPARE(model.rowCount(), AdminLogModel::kPageRows);
        while (model.canFetchMore({})) model.fetchMore({});
        QCOMPARE(model.rowCount(), 455);
        // The last row inserted comes first, even though it has no time.
        QCOMPARE(model.index(0, AdminLogModel::AddressColumn).data().toString(),
                 "https://many.example/449");
    }

    void exportSavesEveryMatchingRow() {
        QVERIFY(TestDatabase::insertEach(database(), "INSERT INTO Visited (Visited) VALUES (?)",
                                         TestDatabase::numbered("https://many.example/%1", 300)));
        const auto dialog = open();
        const QString file = m_fx->appFile("export.csv");
        // The queued path answers the save dialog. With no path queued, the dialog counts as
        // cancelled.
        m_fx->dialogs.files.enqueue(file);

        child<QPushButton>(*dialog, "cmdExport")->click();

        QCOMPARE(m_fx->dialogs.filters, QStringList{AdminLogDialog::exportFilter()});
        QCOMPARE(m_fx->dialogs.messages, QStringList{AdminLogDialog::exportedMessage(file)});
        const QList<QByteArray> lines = TestDatabase::readBytes(file).split('\n');
        // The file has one header, 305 data rows, and an empty piece after the final newline. Each
        // line ends in a carriage return.
        QCOMPARE(lines.size(), 1 + 305 + 1);
        QCOMPARE(lines.first(), "\xEF\xBB\xBFTime,Address,Refused,Host\r");
        // The first data row is the last inserted, untimed row, with empty time and host fields.
        QCOMPARE(lines.at(1), ",https://many.example/299,No,\r");
    }

    void exportCancelledWritesNothing() {
        const auto dialog = open();
        child<QPushButton>(*dialog, "cmdExport")->click();
        QCOMPARE(m_fx->dialogs.messages, QStringList());
        // Nothing besides the database appears in the application directory.
        QCOMPARE(QDir(m_fx->appDir.path()).entryList(QDir::Files), QStringList{"Links.mdb"});
    }

    void allowFromARefusedRow() {
        const auto dialog = open();
        auto* table = child<QTableView>(*dialog, "tblVisits");
        auto* allow = child<QPushButton>(*dialog, "cmdAllow");
        const auto domains = [&] {
            return LinksDatabase(database()).listInKeyOrder(LinksDatabase::Table::Domains).value;
        };
        // Row 1 is not refused, so Allow stays disabled. Row 0, the refused c.example visit,
        // enables it.
        table->setCurrentIndex(dialog->model().index(1, 0));
        QVERIFY(!allow->isEnabled());
        table->setCurrentIndex(dialog->model().index(0, 0));
        QVERIFY(allow->isEnabled());

        // Cancelled: nothing is added.
        allow->click();
        QCOMPARE(m_fx->dialogs.initialTexts, QStringList{"c.example"});
        QCOMPARE(domains(), QStringList());

        // An edited entry that fails the check is said, and asked again.
        dialog->setEntryValidator([](const QString& entry) {
            return entry == "bad" ? QString("not a site") : QString();
        });
        // The first answer fails the validator: its message is shown and the prompt repeats with
        // the rejected text as its start. The second answer is trimmed before it is added.
        m_fx->dialogs.inputs << "bad"
                             << " c.example ";
        allow->click();
        QCOMPARE(m_fx->dialogs.initialTexts, QStringList({"c.example", "c.example", "bad"}));
        QCOMPARE(m_fx->dialogs.messages,
                 QStringList({"not a site", AdminLogDialog::addedMessage("c.example")}));
        QCOMPARE(domains(), QStringList{"c.example"});

        // Under the host rule the proposal is the host alone.
        QVERIFY(m_fx->settings->write(SettingsKeys::kRestriction, "Match", "Host"));
        allow->click();
        QCOMPARE(m_fx->dialogs.initialTexts.last(), ".c.example");

        // A filter change leaves no row selected.
        child<QCheckBox>(*dialog, "chkRefused")->setChecked(true);
        QVERIFY(!allow->isEnabled());
    }

    void allowSaysWhyNothingCanBeAdded() {
        // With this settings value, Allow explains that nothing can be added and shows no prompt
        // at all.
        QVERIFY(m_fx->settings->write(SettingsKeys::kDisney, SettingsKeys::kOnly, "1"));
        const auto dialog = open();
        child<QTableView>(*dialog, "tblVisits")->setCurrentIndex(dialog->model().index(0, 0));
        child<QPushButton>(*dialog, "cmdAllow")->click();
        QCOMPARE(m_fx->dialogs.messages, QStringList{AllowSiteProposal::familySiteMessage()});
        QCOMPARE(m_fx->dialogs.prompts, QStringList());
    }

    void unreadableLogIsSaid() {
        // The database is removed, so opening the dialog must report the file by name in the count
        // line without creating it again.
        QVERIFY(QFile::remove(database()));
        const auto dialog = open();
        QVERIFY(countLine(*dialog).contains("Links.mdb"));
        QCOMPARE(dialog->model().rowCount(), 0);
        QVERIFY(!QFile::exists(database()));
    }

    void passwordIsAskedOutsideTheWizard_data() {
        QTest::addColumn<bool>("passwordSet");
        QTest::addColumn<AdminLogAccess::Origin>("origin");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("admitted");
        using Origin = AdminLogAccess::Origin;
        QTest::newRow("no password") << false << Origin::VisitLog << QStringList() << 0 << true;
        QTest::newRow("right password")
            << true << Origin::VisitLog << QStringList{"secret"} << 1 << true;
        // Prompting stops after three wrong answers, so the fourth, correct answer is never read.
        QTest::newRow("wrong three times")
            << true << Origin::VisitLog << QStringList{"a", "b", "c", "secret"} << 3 << false;
        // No answer is queued, so the single prompt is cancelled and access is refused.
        QTest::newRow("cancelled") << true << Origin::VisitLog << QStringList() << 1 << false;
        // Coming from the wizard skips the prompt even though a password is set.
        QTest::newRow("from the wizard") << true << Origin::Wizard << QStringList() << 0 << true;
    }

    void passwordIsAskedOutsideTheWizard() {
        QFETCH(bool, passwordSet);
        QFETCH(AdminLogAccess::Origin, origin);
        QFETCH(QStringList, answers);
        QFETCH(int, prompts);
        QFETCH(bool, admitted);
        if (passwordSet) QVERIFY(storeQuickPassword(*m_fx->settings, QStringLiteral("secret")));
        for (const QString& answer : answers) m_fx->dialogs.passwords.enqueue(answer);

        QCOMPARE(AdminLogAccess::admit(m_fx->services(), nullptr, origin), admitted);
        QCOMPARE(m_fx->dialogs.passwordPrompts.size(), prompts);
    }

    void visitLogViewerOpensTheAdministratorsLog() {
        RecordingFormOpener forms;
        AppServices services = m_fx->services();
        // With a form opener present, the button opens the log form by name through it.
        services.forms = &forms;
        VisitLogViewer viewer(services);
        child<QPushButton>(viewer, "cmdAdminLog")->click();
        QCOMPARE(forms.opened, QStringList{"frmAdminLog"});

        // Without the program's forms there is nothing to open it with.
        VisitLogViewer alone(m_fx->services());
        QVERIFY(child<QPushButton>(alone, "cmdAdminLog")->isHidden());
    }
};

QTEST_MAIN(AdminLogTest)
#include "tst_adminlog.moc"
