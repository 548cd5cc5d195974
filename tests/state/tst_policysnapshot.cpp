/*
 * Checks which single edits make a new PolicySnapshot compare unequal to one taken before the
 * edit. Each row starts from a new temporary Links.mdb holding the domain kids.example and a
 * Browser.ini with Restriction/Allowed=Yes. It takes a snapshot, then applies the row's edit
 * through LinksDatabase or LockingSettingsStore. The edit text is a small command: "row+name" adds
 * a domain, "row=old>new" renames one, "lock" locks the domain list, and anything else is
 * "Section/Key=Value" written to the store.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "LockingSettingsStore.h"
#include "state/LinksDatabase.h"
#include "state/PolicySnapshot.h"

// Which edits count as a changed browsing policy.
class TestPolicySnapshot : public QObject {
    Q_OBJECT

private slots:
    void changes_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << "" << false;
        // Writing the value that is already stored must leave the snapshot equal, so only a
        // changed value counts.
        QTest::newRow("same value written again") << "Restriction/Allowed=Yes" << false;
        QTest::newRow("restriction") << "Restriction/Allowed=No" << true;
        QTest::newRow("family site") << "Disney/Only=1" << true;
        QTest::newRow("typing") << "ManualBrowsing/Allowed=1" << true;
        QTest::newRow("match rule") << "Restriction/Match=Host" << true;
        QTest::newRow("domain row added") << "row+new.example" << true;
        QTest::newRow("domain row edited") << "row=kids.example>kids.example.org" << true;
        QTest::newRow("domains locked") << "lock" << true;
        // Start page, company name and kiosk options lie outside the browsing policy, so editing
        // them leaves the snapshot equal.
        QTest::newRow("start page") << "Home/1=http://else.example/" << false;
        QTest::newRow("company name") << "CompanyInfo/1=Acme" << false;
        QTest::newRow("kiosk option") << "Kiosk/FullScreen=1" << false;
    }

    void changes() {
        QFETCH(QString, edit);
        QFETCH(bool, changed);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("Links.mdb"));
        QVERIFY(LinksDatabase::createEmpty(database).isEmpty());
        LinksDatabase db(database);
        QVERIFY(db.addDomain(QStringLiteral("kids.example")).isEmpty());
        LockingSettingsStore store(dir.filePath(QStringLiteral("Browser.ini")));
        QVERIFY(store.write(QStringLiteral("Restriction"), QStringLiteral("Allowed"),
                            QStringLiteral("Yes")));
        const PolicySnapshot before = PolicySnapshot::take(store, database);
        // Two snapshots of unchanged state must be equal, or every row would report a change
        // whatever its edit.
        QVERIFY(PolicySnapshot::take(store, database) == before);

        if (edit.startsWith(QLatin1String("row+"))) {
            QVERIFY(db.addDomain(edit.mid(4)).isEmpty());
        } else if (edit.startsWith(QLatin1String("row="))) {
            const QStringList texts = edit.mid(4).split(QLatin1Char('>'));
            QVERIFY(db.editDomain(texts.at(0), texts.at(1)).isEmpty());
        } else if (edit == QLatin1String("lock")) {
            store.lockDomains({QStringLiteral("kids.example")});
        } else if (!edit.isEmpty()) {
            // For "Disney/Only=1" the name is "Disney/Only". It splits at the first slash into
            // section "Disney" and key "Only", and the value is everything after the first "=".
            const QString name = edit.section(QLatin1Char('='), 0, 0);
            QVERIFY(store.write(name.section(QLatin1Char('/'), 0, 0),
                                name.section(QLatin1Char('/'), 1),
                                edit.section(QLatin1Char('='), 1)));
        }
        QCOMPARE(PolicySnapshot::take(store, database) != before, changed);
    }
};

QTEST_GUILESS_MAIN(TestPolicySnapshot)
#include "tst_policysnapshot.moc"
