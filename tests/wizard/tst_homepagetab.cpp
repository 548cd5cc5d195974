/*
 * Exercises the home-page tab of WizardDialog through its widgets and the fake environment in
 * m_env. Settings written before startWizard() decide what the dialog shows and what it re-runs at
 * start; clicks and focus events then change the store. m_env->dialogs records the messages,
 * prompts, filters and folders the tab asks for, and answers from its queued files and inputs
 * lists. Form openings land in m_env->forms.opened. init() calls setUp() before each test, and the
 * tests assume it clears the queues and recordings.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "WizardFixture.h"
#include "WizardTests.h"
#include "state/FixedAddresses.h"
#include "widgets/LockedControls.h"
#include "wizard/MaintenanceCommands.h"

// The "Home Page" tab: start page, icon, safe options, domain restriction and the
// maintenance buttons.
class TestHomePageTab : public QObject, protected WizardFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }

    // Only the exact string "1" counts as on, so the last row (" 1" and "Yes") re-runs nothing.
    // The messages column gives the start-up messages in order: manual browsing first, then the
    // two family-site ones.
    void storedFlagsRerunTheirActions_data() {
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("disney");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("neither") << "0"
                                 << "" << QStringList();
        QTest::newRow("manual") << "1"
                                << "0" << QStringList{kManualOn};
        QTest::newRow("disney") << ""
                                << "1" << QStringList{kDisneyActive, kDisneyLong};
        QTest::newRow("both") << "1"
                              << "1" << QStringList{kManualOn, kDisneyActive, kDisneyLong};
        QTest::newRow("not exactly 1") << " 1"
                                       << "Yes" << QStringList();
    }

    void storedFlagsRerunTheirActions() {
        QFETCH(QString, manual);
        QFETCH(QString, disney);
        QFETCH(QStringList, messages);
        write(K::kManualBrowsing, K::kAllowed, manual);
        write(K::kDisney, K::kOnly, disney);
        // A home page is stored first, so the test can see the family-site flag overwrite it at
        // start and leave it alone otherwise.
        write(K::kHome, K::kFirstKey, QStringLiteral("http://school.example/"));
        const auto wizard = startWizard();
        QCOMPARE(m_env->dialogs.messages, messages);
        const bool disneyOn = disney == QLatin1String("1");
        // With the family-site flag on, start-up replaces the stored home page with
        // FixedAddresses::familySiteHome(), and the field shows whatever ends up stored.
        QCOMPARE(read(K::kHome, K::kFirstKey), disneyOn ? FixedAddresses::familySiteHome()
                                                        : QStringLiteral("http://school.example/"));
        QCOMPARE(child<QLineEdit>(*wizard, "Text2")->text(), read(K::kHome, K::kFirstKey));
        QCOMPARE(child<QCheckBox>(*wizard, "ManualBrowsing")->isChecked(), manual == "1");
        QCOMPARE(child<QCheckBox>(*wizard, "Disney")->isChecked(), disneyOn);
        // The manual flag is read back exactly as written, even " 1", so start-up re-runs the
        // action without rewriting the stored value.
        QCOMPARE(read(K::kManualBrowsing, K::kAllowed), manual);
    }

    void manualBrowsingClick() {
        const auto wizard = startWizard();
        auto* box = child<QCheckBox>(*wizard, "ManualBrowsing");
        // Two clicks turn manual browsing on and then off; each click shows its own message, and
        // the store ends at "0".
        box->click();
        box->click();
        QCOMPARE(m_env->dialogs.messages, (QStringList{kManualOn, kManualOff}));
        QCOMPARE(read(K::kManualBrowsing, K::kAllowed), QStringLiteral("0"));
    }

    void disneyDisabledWithSixEmptyAnswers() {
        write(K::kDisney, K::kOnly, QStringLiteral("1"));
        const auto wizard = startWizard();
        // Start-up messages from the stored flag are cleared so only those caused by unticking
        // remain.
        m_env->dialogs.messages.clear();
        m_env->dialogs.inputs << QString() << QString();  // the rest are cancelled
        child<QCheckBox>(*wizard, "Disney")->click();
        // Two empty answers plus four with no queued input give six prompts before the dialog
        // stops asking; only the first prompt text is checked here.
        QCOMPARE(m_env->dialogs.prompts.size(), 6);
        QCOMPARE(m_env->dialogs.prompts.first(),
                 QStringLiteral("The Disney option has been disabled.  Please enter a new default "
                                "home page for the browser before proceeding."));
        QCOMPARE(m_env->dialogs.messages,
                 QStringList{"Since an empty value is not allowed for proper program operation, "
                             "we'll enter an address for you.  Take a guess?"});
        // After six empty answers the field gets the vendor home under the app path, while the
        // store still holds familySiteHome() from start-up, so field and setting differ on this
        // path.
        QCOMPARE(child<QLineEdit>(*wizard, "Text2")->text(),
                 AppPaths::withPagesInside(m_env->appPath()).vendorHome());
        QCOMPARE(read(K::kHome, K::kFirstKey), FixedAddresses::familySiteHome());
        // The family-site flag is written as "0" even though no address was entered.
        QCOMPARE(read(K::kDisney, K::kOnly), QStringLiteral("0"));
    }

    void disneyDisabledWithAFirstAnswer() {
        write(K::kDisney, K::kOnly, QStringLiteral("1"));
        const auto wizard = startWizard();
        m_env->dialogs.messages.clear();
        m_env->dialogs.inputs << QStringLiteral("http://library.example/");
        child<QCheckBox>(*wizard, "Disney")->click();
        // A non-empty first answer ends the prompting at once: one prompt, no message, and both
        // the field and the setting take the answer.
        QCOMPARE(m_env->dialogs.prompts.size(), 1);
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(read(K::kHome, K::kFirstKey), QStringLiteral("http://library.example/"));
        QCOMPARE(child<QLineEdit>(*wizard, "Text2")->text(),
                 QStringLiteral("http://library.example/"));
    }

    void restrictionCaptionFollowsTheStore_data() {
        // Only the exact "Yes" turns the caption to kEnable; "yes" and empty both leave kIgnore.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Yes") << "Yes" << kEnable;
        QTest::newRow("yes") << "yes" << kIgnore;
        QTest::newRow("empty") << "" << kIgnore;
    }

    void restrictionCaptionFollowsTheStore() {
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        write(K::kRestriction, K::kAllowed, stored);
        const auto wizard = startWizard();
        QCOMPARE(child<QPushButton>(*wizard, "Command1")->text(), caption);
    }

    void toggleWithEmptyDomains() {
        const auto wizard = startWizard();
        child<QPushButton>(*wizard, "Command1")->click();
        // With no domains stored, the toggle refuses with kDomainsFirst and writes nothing, so the
        // setting stays empty rather than becoming "No".
        QCOMPARE(m_env->dialogs.messages, QStringList{kDomainsFirst});
        QCOMPARE(child<QPushButton>(*wizard, "Command1")->text(), kIgnore);
        QCOMPARE(read(K::kRestriction, K::kAllowed), QString());
    }

    void toggleWithDomains() {
        fillDomains({QStringLiteral("school.example")});
        const auto wizard = startWizard();
        auto* toggle = child<QPushButton>(*wizard, "Command1");
        // With one domain, each click flips both the caption and the stored value: kEnable with
        // "Yes", then kIgnore with "No".
        toggle->click();
        QCOMPARE(toggle->text(), kEnable);
        QCOMPARE(read(K::kRestriction, K::kAllowed), QStringLiteral("Yes"));
        toggle->click();
        QCOMPARE(toggle->text(), kIgnore);
        QCOMPARE(read(K::kRestriction, K::kAllowed), QStringLiteral("No"));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void toggleWithAnEmptyFirstDomainDoesNothing() {
        fillDomains({QString(), QStringLiteral("school.example")});
        const auto wizard = startWizard();
        // An empty first domain row makes the click do nothing at all, not even the kDomainsFirst
        // message, even though a later row holds a domain.
        child<QPushButton>(*wizard, "Command1")->click();
        QCOMPARE(child<QPushButton>(*wizard, "Command1")->text(), kIgnore);
        QCOMPARE(read(K::kRestriction, K::kAllowed), QString());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void homePageSavedWhenItLosesTheFocus() {
        const auto wizard = startWizard();
        auto* field = child<QLineEdit>(*wizard, "Text2");
        field->setText(QStringLiteral("http://typed.example/"));
        // setText alone stores nothing; the value is written only when the field loses the focus.
        QCOMPARE(read(K::kHome, K::kFirstKey), QString());
        // A constructed focus-out event is sent straight to the field, so no window has to be
        // shown or focused.
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(field, &focusOut);
        QCOMPARE(read(K::kHome, K::kFirstKey), QStringLiteral("http://typed.example/"));
    }

    void homePageFileDialogRemembersItsChoice() {
        const auto wizard = startWizard();
        auto* field = child<QLineEdit>(*wizard, "Text2");
        // The double-click is sent straight to the field at (5, 5) for the same reason, and it
        // opens the file chooser.
        const auto doubleClick = [field] {
            QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &event);
        };
        write(K::kHome, K::kFirstKey, QStringLiteral("http://before.example/"));
        doubleClick();  // cancelled before any choice: empties field and setting
        QCOMPARE(field->text(), QString());
        QCOMPARE(read(K::kHome, K::kFirstKey), QString());
        // The queued file answers only the next dialog. The double-click after it finds the queue
        // empty and counts as a cancel, which restores that earlier choice instead of emptying the
        // field.
        m_env->dialogs.files << QStringLiteral("/srv/pages/start.html");
        doubleClick();
        doubleClick();  // cancelled: the earlier choice comes back
        QCOMPARE(field->text(), QStringLiteral("/srv/pages/start.html"));
        QCOMPARE(read(K::kHome, K::kFirstKey), QStringLiteral("/srv/pages/start.html"));
        // The home-page chooser uses the all-files filter, unlike the picture choosers.
        QCOMPARE(m_env->dialogs.filters.first(), QStringLiteral("All Files (*.*)|*.*"));
    }

    void domainsAndReadLogOpenThroughTheOpener() {
        const auto wizard = startWizard();
        child<QPushButton>(*wizard, "Command14")->click();
        child<QPushButton>(*wizard, "Command4")->click();
        child<QPushButton>(*wizard, "cmdAdminLog")->click();
        // Each button asks the form opener in m_env->forms instead of showing a form itself, and
        // the openings are recorded in click order; the admin log carries its caller's text.
        QCOMPARE(m_env->forms.opened,
                 (QStringList{"Form8", "frmTip1", "frmAdminLog from the wizard"}));
    }

    void setLimitAndRemindersOpenThroughTheOpener() {
        const auto wizard = startWizard();
        child<QPushButton>(*wizard, "Command10")->click();
        child<QPushButton>(*wizard, "Command11")->click();
        QCOMPARE(m_env->forms.opened, (QStringList{"SetLimitDialog", "RemindersDialog"}));
    }

    void setLimitAndRemindersNeedAnOpener() {
        // With no form opener in the services, the dialog is built directly from the edited copy,
        // and the two buttons that need the opener start disabled.
        AppServices withoutForms = services();
        withoutForms.forms = nullptr;
        WizardDialog wizard(withoutForms);
        QVERIFY(!child<QPushButton>(wizard, "Command10")->isEnabled());
        QVERIFY(!child<QPushButton>(wizard, "Command11")->isEnabled());
    }

    void iconBoxKeepsTheIconOnCancel() {
        const QString stored = bitmap(QStringLiteral("stored.ico"));
        const QString icon = bitmap(QStringLiteral("app.ico"));
        write(K::kIcon, K::kFirstKey, stored);
        const auto wizard = startWizard();
        auto* box = child<QLabel>(*wizard, "Image6");
        QVERIFY(showsPicture(box));
        // Clicking the box and cancelling before any choice clears only the preview; the stored
        // icon stays until a file is actually chosen.
        click(box);  // cancelled, nothing chosen before: the box empties, the setting stays
        QVERIFY(!showsPicture(box));
        QCOMPARE(read(K::kIcon, K::kFirstKey), stored);

        m_env->dialogs.files << icon;
        // Clicking the text field opens the same chooser as the box; a chosen file updates the
        // preview, the setting and the field text together.
        click(child<QLineEdit>(*wizard, "icontext"));
        QVERIFY(showsPicture(box));
        QCOMPARE(read(K::kIcon, K::kFirstKey), icon);
        QCOMPARE(child<QLineEdit>(*wizard, "icontext")->text(), icon);
        // One dialog per click, both with the .ico filter and both starting in the app path,
        // unlike the about-box chooser whose first dialog sets no folder.
        QCOMPARE(m_env->dialogs.filters, QStringList(2, QStringLiteral("Pictures (*.ico)|*.ico")));
        QCOMPARE(m_env->dialogs.directories, QStringList(2, m_env->appPath()));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // Maintenance buttons.

    void clearLogButton_data() {
        QTest::addColumn<int>("visits");
        QTest::addColumn<bool>("databaseThere");
        QTest::newRow("empty log") << 0 << true;
        QTest::newRow("full log") << 1500 << true;
        QTest::newRow("missing database") << 0 << false;
    }

    void clearLogButton() {
        QFETCH(int, visits);
        QFETCH(bool, databaseThere);
        // Rows cover an empty Visited table, a large one, and a database file that disappears.
        fillVisits(visits);
        // One quick link is stored so the test can see that clearing the log leaves the link list
        // alone.
        QVERIFY(TestDatabase::execute(
            database(),
            QStringLiteral(
                "INSERT INTO Links (Name, URL) VALUES ('News', 'http://news.example/')")));
        const auto wizard = startWizard();
        auto* links = child<QListWidget>(*wizard, "LinkList");
        QCOMPARE(links->count(), 1);
        m_env->dialogs.messages.clear();
        // The file is removed only after the wizard has loaded the link list, so the list shows
        // one row in every case before the click.
        if (!databaseThere) QVERIFY(QFile::remove(database()));

        child<QPushButton>(*wizard, "Command2")->click();
        if (databaseThere) {
            QCOMPARE(m_env->dialogs.messages, QStringList{kLogCleared});
            // The Visited table ends empty whether it held 0 or 1500 rows.
            QCOMPARE(
                TestDatabase::number(database(), QStringLiteral("SELECT COUNT(*) FROM Visited")),
                0);
            QCOMPARE(links->count(), 1);
        } else {
            // The failure's own text, then the quick-link list is read again: that fails too,
            // with its own message, and the list keeps what it showed.
            QCOMPARE(m_env->dialogs.messages.size(), 2);
            QVERIFY(!m_env->dialogs.messages.contains(kLogCleared));
            QCOMPARE(links->count(), 1);
            QVERIFY(!QFile::exists(database()));
        }
    }

    void maintenanceButtonsReachTheirCommands() {
        const auto wizard = startWizard();
        child<QPushButton>(*wizard, "Command16")->click();
        // The help button shows exactly MaintenanceCommands::helpMessage() and nothing else.
        QCOMPARE(m_env->dialogs.messages, QStringList{MaintenanceCommands::helpMessage()});
        m_env->dialogs.inputs << QStringLiteral("Hello");
        child<QPushButton>(*wizard, "Command13")->click();
        QCOMPARE(m_env->dialogs.prompts,
                 QStringList{QStringLiteral("Please enter a new tip of the day.")});
        QFile tips(m_env->appPath() + QStringLiteral("/T34.txt"));
        QVERIFY(tips.open(QIODevice::ReadOnly));
        // The new tip is written to T34.txt in the app path as one quoted line ending in CR LF,
        // and it is the file's whole content.
        QCOMPARE(tips.readAll(), QByteArray("\"Hello\"\r\n"));
    }

    // The match rule: stored at the click, the label says what the settings allow.
    void matchHostStoresTheRule_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        // An empty stored rule behaves like "Contains": the box is unticked.
        QTest::newRow("none, from before the choice") << "" << false;
        QTest::newRow("Contains") << "Contains" << false;
        QTest::newRow("Host") << "Host" << true;
    }

    void matchHostStoresTheRule() {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        write(K::kRestriction, K::kMatch, stored);
        // Restriction is stored as "Yes" so the label names the match rule instead of saying that
        // all sites are allowed.
        write(K::kRestriction, K::kAllowed, QStringLiteral("Yes"));
        const auto wizard = startWizard();
        auto* box = child<QCheckBox>(*wizard, "MatchHost");
        auto* label = child<QLabel>(*wizard, "RuleInForce");
        const QString host = "Only the listed sites are allowed";
        const QString contains = "Only addresses that contain a listed entry are allowed";
        QCOMPARE(box->isChecked(), ticked);
        QCOMPARE(label->text(), ticked ? host : contains);
        box->click();
        // Each click writes the opposite rule at once and updates the label to match.
        QCOMPARE(read(K::kRestriction, K::kMatch), ticked ? "Contains" : "Host");
        QCOMPARE(label->text(), ticked ? contains : host);
        box->click();
        QCOMPARE(read(K::kRestriction, K::kMatch), ticked ? "Host" : "Contains");
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // The label follows the restriction toggle and family-site mode too.
    void ruleInForceFollowsTheToggle() {
        fillDomains({QStringLiteral("school.example")});
        write(K::kRestriction, K::kMatch, QStringLiteral("Host"));
        const auto wizard = startWizard();
        auto* label = child<QLabel>(*wizard, "RuleInForce");
        // The rule is "Host", but the restriction is still off, so the label says all sites are
        // allowed until the toggle turns it on.
        QCOMPARE(label->text(), QStringLiteral("All sites are allowed"));
        child<QPushButton>(*wizard, "Command1")->click();
        QCOMPARE(label->text(), QStringLiteral("Only the listed sites are allowed"));
        child<QCheckBox>(*wizard, "MatchHost")->click();
        QCOMPARE(label->text(),
                 QStringLiteral("Only addresses that contain a listed entry are allowed"));
        child<QPushButton>(*wizard, "Command1")->click();
        // Turning the restriction off again brings back the all-sites text whatever the match rule
        // is.
        QCOMPARE(label->text(), QStringLiteral("All sites are allowed"));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // Ticking the box counts the rows the host rule cannot use; unticking says nothing.
    void tickingMatchHostCountsInvalidRows_data() {
        QTest::addColumn<QStringList>("domains");
        QTest::addColumn<QStringList>("messages");
        // The message gives the count of rejected rows, with singular or plural wording; "moodle"
        // passes, while "co.uk", "com" and "bad entry" are the rows rejected here.
        QTest::newRow("all valid") << QStringList{"school.example", "moodle"} << QStringList{};
        QTest::newRow("one invalid")
            << QStringList{"school.example", "co.uk"}
            << QStringList{
                   "1 allowed domain is not a valid site name and will be ignored under "
                   "this rule.  The Domains editor marks them and says why."};
        QTest::newRow("two invalid")
            << QStringList{"com", "school.example", "bad entry"}
            << QStringList{
                   "2 allowed domains are not valid site names and will be ignored "
                   "under this rule.  The Domains editor marks them and says why."};
    }

    void tickingMatchHostCountsInvalidRows() {
        QFETCH(QStringList, domains);
        QFETCH(QStringList, messages);
        fillDomains(domains);
        write(K::kRestriction, K::kMatch, QStringLiteral("Contains"));
        const auto wizard = startWizard();
        auto* box = child<QCheckBox>(*wizard, "MatchHost");
        box->click();
        QCOMPARE(read(K::kRestriction, K::kMatch), QStringLiteral("Host"));
        QCOMPARE(m_env->dialogs.messages, messages);
        box->click();
        // Unticking adds no message, so the list still equals the one recorded when ticking.
        QCOMPARE(m_env->dialogs.messages, messages);
    }

    void lockedMatchRuleShowsDisabled() {
        write(K::kRestriction, K::kMatch, QStringLiteral("Contains"));
        // Locking the restriction's match entry disables the box and gives it
        // LockedControls::toolTip(), while the stored "Contains" still shows as unticked.
        m_locks->lock(QStringLiteral("restriction"), QStringLiteral("match"));
        const auto wizard = startWizard();
        auto* box = child<QCheckBox>(*wizard, "MatchHost");
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toolTip(), LockedControls::toolTip());
        QVERIFY(!box->isChecked());
    }
};

int runHomePageTabTests(int argc, char** argv) {
    TestHomePageTab tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_homepagetab.moc"
