/*
 * Checks how AllowSiteProposal turns a refused visit into a proposed allow-list entry. The rule,
 * family-site mode and lock are first given directly, then read from a SettingsStore over two INI
 * files in a temporary folder. Data-driven rows feed each check through QFETCH. It also covers
 * basicProblem, which rejects empty entries and entries holding blanks, and editorValidator, whose
 * verdict depends on whether whole-site matching is set.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/AllowSiteProposal.h"
#include "state/AppSettings.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"

using Rule = MatchRule;
// Both registrations let QTest::addColumn and QFETCH carry MatchRule and VisitLogQuery::Row
// values.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(VisitLogQuery::Row)

namespace {

VisitLogQuery::Row row(const QString& host, bool refused) {
    VisitLogQuery::Row r;
    r.host = host;
    r.address = QStringLiteral("https://%1/page").arg(host);
    r.refused = refused;
    return r;
}

}  // namespace

class AllowSiteProposalTest : public QObject {
    Q_OBJECT

private slots:
    void proposal_data() {
        QTest::addColumn<VisitLogQuery::Row>("visit");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<bool>("familySite");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        // Under the host rule the entry is the host with a leading dot, and under the substring
        // rule it is the bare host; every refusal row expects an empty entry and its own message.
        const auto blocked = row("www.blocked.example", true);
        QTest::newRow("host rule: the host alone")
            << blocked << Rule::Host << false << false << ".www.blocked.example"
            << "";
        QTest::newRow("substring rule: the host")
            << blocked << Rule::Contains << false << false << "www.blocked.example"
            << "";
        QTest::newRow("family-site refusal") << blocked << Rule::Host << true << false << ""
                                             << AllowSiteProposal::familySiteMessage();
        QTest::newRow("locked list") << blocked << Rule::Contains << false << true << ""
                                     << AllowSiteProposal::lockedMessage();
        QTest::newRow("allowed visit") << row("ok.example", false) << Rule::Host << false << false
                                       << "" << AllowSiteProposal::notRefusedMessage();
        QTest::newRow("local file") << row("", true) << Rule::Contains << false << false << ""
                                    << AllowSiteProposal::noHostMessage();
    }

    void proposal() {
        QFETCH(VisitLogQuery::Row, visit);
        QFETCH(Rule, rule);
        QFETCH(bool, familySite);
        QFETCH(bool, locked);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        const auto outcome = AllowSiteProposal::propose(visit, rule, familySite, locked);
        // An outcome counts as proposed exactly when the expected entry is non-empty, so a refusal
        // must leave the flag off and the entry blank.
        QCOMPARE(outcome.proposed, !entry.isEmpty());
        QCOMPARE(outcome.entry, entry);
        QCOMPARE(outcome.message, message);
    }

    // The rule, family-site mode and the lock as the settings give them.
    void proposalReadsTheSettings() {
        QTemporaryDir dir;
        const QString system = dir.filePath("system.ini");
        SettingsStore settings(dir.filePath("user.ini"), system);
        const auto blocked = row("blocked.example", true);

        // With no Match value stored, the proposal takes the bare-host form, the same as the
        // substring rule; the lowercase "host" written next still selects the dotted form.
        QCOMPARE(AllowSiteProposal::propose(blocked, settings).entry, "blocked.example");
        QVERIFY(settings.write(SettingsKeys::kRestriction, "Match", "host"));
        QCOMPARE(AllowSiteProposal::propose(blocked, settings).entry, ".blocked.example");
        QVERIFY(settings.write(SettingsKeys::kRestriction, "Match", "Contains"));
        QCOMPARE(AllowSiteProposal::propose(blocked, settings).entry, "blocked.example");

        QVERIFY(settings.write(SettingsKeys::kDisney, SettingsKeys::kOnly, "1"));
        QCOMPARE(AllowSiteProposal::propose(blocked, settings).message,
                 AllowSiteProposal::familySiteMessage());
        // Family-site mode is switched back off so that the lock below is the only cause of
        // refusal.
        QVERIFY(settings.write(SettingsKeys::kDisney, SettingsKeys::kOnly, "0"));

        {
            // The scope ends this QSettings object so its change is written to system.ini before a
            // new store opens the file.
            QSettings file(system, QSettings::IniFormat);
            file.setValue("Domains/1", "school.example");
        }
        // The only change from the first store is the Domains entry in the system file, and it
        // makes proposals report the locked list.
        SettingsStore lockedSettings(dir.filePath("user.ini"), system);
        QCOMPARE(AllowSiteProposal::propose(blocked, lockedSettings).message,
                 AllowSiteProposal::lockedMessage());
    }

    void basicCheck_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("valid");
        // A leading dot passes the basic check; an empty entry, blanks only, or a blank inside do
        // not.
        QTest::newRow("host") << "blocked.example" << true;
        QTest::newRow("single host") << ".blocked.example" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("blank inside") << "blocked example" << false;
    }

    void basicCheck() {
        QFETCH(QString, entry);
        QFETCH(bool, valid);
        QCOMPARE(AllowSiteProposal::basicProblem(entry).isEmpty(), valid);
    }

    // The program's check follows the rule in force: a public suffix names no site under the
    // host rule, while the substring rule takes it.
    void editorValidatorFollowsTheRule() {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath("user.ini"), dir.filePath("system.ini"));
        // Each AppSettings is a fresh view over the same store, so a validator built afterwards
        // sees the flag just written.
        QVERIFY(AppSettings(settings).setMatchesWholeSites(true));
        const auto hostCheck = AllowSiteProposal::editorValidator(AppSettings(settings));
        // With whole-site matching a public suffix such as co.uk gets a non-empty problem text,
        // while an empty QString means accepted.
        QVERIFY(!hostCheck(QStringLiteral("co.uk")).isEmpty());
        QCOMPARE(hostCheck(QStringLiteral(".school.example")), QString());
        QVERIFY(AppSettings(settings).setMatchesWholeSites(false));
        QCOMPARE(AllowSiteProposal::editorValidator(AppSettings(settings))(QStringLiteral("co.uk")),
                 QString());
    }
};

// No widgets are created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AllowSiteProposalTest)
#include "tst_allowsiteproposal.moc"
