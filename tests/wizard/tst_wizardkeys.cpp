/*
 * Qt Test suite that drives the wizard dialog with real key events and checks that keys do nothing
 * unintended. No push button may act as a default button. Return, Enter and Escape on chosen
 * controls must leave the dialog open with no message and stored settings unchanged. Focus
 * arriving in a list must select no row until an arrow key, and Tab must leave the notes editor
 * and save them. Each test builds the wizard through the fixture and uses `write`/`read` with the
 * `K` keys; `focusedOn` clears recorded messages, so each check sees only what its own keystrokes
 * caused.
 */
#include <QLineEdit>
#include <QListWidget>

#include "WizardFixture.h"
#include "WizardTests.h"
#include "state/FixedAddresses.h"

// The wizard at the keyboard: Enter presses no button, Escape closes nothing, the focus
// entering a list chooses no line, and Tab leaves the notes.
class TestWizardKeys : public QObject, protected WizardFixture {
    Q_OBJECT

    // The shown wizard on `tab` with the focus in `name`, and no message shown yet.
    std::unique_ptr<WizardDialog> focusedOn(const char* tab, const char* name) {
        auto wizard = shownOnTab(tab);
        auto* control = child<QWidget>(*wizard, name);
        // TabFocusReason makes the focus arrive as if by Tab, which is the case the list tests
        // depend on.
        control->setFocus(Qt::TabFocusReason);
        // qFatal aborts the whole run, not just this row: a control that cannot take focus would
        // make every key check on it meaningless.
        if (!control->hasFocus()) qFatal("%s takes no focus", name);
        // Drops messages raised while opening the tab or moving the focus.
        m_env->dialogs.messages.clear();
        return wizard;
    }

private slots:
    // Qt Test calls init before every test function and every data row, so each starts from fresh
    // fixture state.
    void init() { setUp(); }

    void noButtonIsADefaultButton() {
        const auto wizard = startWizard();
        // autoDefault is checked as well as isDefault because in a QDialog an autoDefault button
        // becomes the default while it has focus, and Return would then press it.
        for (const QPushButton* button : wizard->findChildren<QPushButton*>()) {
            QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
            QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        }
    }

    void enterPressesNothing_data() {
        QTest::addColumn<QString>("name");
        // Each name is both the row tag and the objectName looked up on the Home Page tab.
        for (const char* name : {"Text2", "icontext", "ManualBrowsing", "Password", "Disney"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void enterPressesNothing() {
        QFETCH(QString, name);
        // Seeding the start page first lets the last comparison prove that neither key rewrote or
        // cleared the stored address.
        write(K::kHome, K::kFirstKey, QStringLiteral("http://school.example/"));
        const auto wizard = focusedOn("Home Page", qPrintable(name));
        QTest::keyClick(child<QWidget>(*wizard, qPrintable(name)), Qt::Key_Return);
        // Key_Enter is the keypad key and differs from Key_Return, so both are sent.
        QTest::keyClick(child<QWidget>(*wizard, qPrintable(name)), Qt::Key_Enter);
        QCOMPARE(m_env->dialogs.messages, QStringList());
        QVERIFY(wizard->isVisible());
        QCOMPARE(read(K::kHome, K::kFirstKey), QStringLiteral("http://school.example/"));
    }

    void escapeClosesNothing_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("name");
        // Each row pairs a tab title with the objectName of a control on that tab.
        QTest::newRow("start page") << "Home Page"
                                    << "Text2";
        QTest::newRow("check box") << "Home Page"
                                   << "ManualBrowsing";
        QTest::newRow("link list") << "Links"
                                   << "LinkList";
        QTest::newRow("version") << "About Box"
                                 << "Text4";
        QTest::newRow("toolbar list") << "ToolBar"
                                      << "IconList";
        QTest::newRow("close button") << "ToolBar"
                                      << "CloseMe";
    }

    void escapeClosesNothing() {
        QFETCH(QString, tab);
        QFETCH(QString, name);
        const auto wizard = focusedOn(qPrintable(tab), qPrintable(name));
        QTest::keyClick(child<QWidget>(*wizard, qPrintable(name)), Qt::Key_Escape);
        QVERIFY(wizard->isVisible());
        QCOMPARE(m_env->dialogs.messages, QStringList());
    }

    // Escape in either add-link field must neither close the dialog nor discard the typed text,
    // and AddRec must stay enabled.
    void escapeWhileAddingALinkKeepsTheTypedLink() {
        const auto wizard = shownOnTab("Links");
        child<QPushButton>(*wizard, "NewRec")->click();
        auto* name = child<QLineEdit>(*wizard, "LinkName");
        auto* url = child<QLineEdit>(*wizard, "URL");
        QTest::keyClicks(name, QStringLiteral("Library"));
        QTest::keyClick(name, Qt::Key_Escape);
        // Typing in the name field does not move the focus, so it is moved to the URL field by
        // hand.
        url->setFocus();
        QTest::keyClicks(url, QStringLiteral("http://library.example/"));
        QTest::keyClick(url, Qt::Key_Escape);
        QVERIFY(wizard->isVisible());
        QCOMPARE(name->text(), QStringLiteral("Library"));
        QCOMPARE(url->text(), QStringLiteral("http://library.example/"));
        QVERIFY(child<QPushButton>(*wizard, "AddRec")->isEnabled());
    }

    void escapeOnAddToToolBarCancelsTheNewButton() {
        write(K::kButtonCount, K::kAmount, QStringLiteral("14"));
        // The saved icon's path is typed into IconPath below.
        const QString ico = savedPicture(QStringLiteral("calc.ico"), "ICO");
        const auto wizard = shownOnTab("ToolBar");
        child<QPushButton>(*wizard, "AddNewIcon")->click();
        auto* name = child<QLineEdit>(*wizard, "IconName");
        QTest::keyClicks(name, QStringLiteral("Calc"));
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClicks(child<QLineEdit>(*wizard, "IconPath"), ico);
        QTest::keyClick(child<QLineEdit>(*wizard, "IconPath"), Qt::Key_Return);
        QTest::keyClicks(child<QLineEdit>(*wizard, "IconCommandLine"), QStringLiteral("calc"));
        QTest::keyClick(child<QLineEdit>(*wizard, "IconCommandLine"), Qt::Key_Return);
        auto* add = child<QPushButton>(*wizard, "AddToToolBar");
        QVERIFY(add->hasFocus());
        // Escape here cancels the new button. The focus goes back to AddNewIcon, the add button is
        // disabled, the name is cleared, and nothing is stored in slot "0" or listed.
        QTest::keyClick(add, Qt::Key_Escape);
        QVERIFY(wizard->isVisible());
        QVERIFY(child<QPushButton>(*wizard, "AddNewIcon")->hasFocus());
        QVERIFY(!add->isEnabled());
        QCOMPARE(name->text(), QString());
        QCOMPARE(read(K::kToolName, "0"), QString());
        QCOMPARE(listLines(*wizard, "IconList"), QStringList());
    }

    // Focus alone makes a row current without selecting it, so DeleteRec finds nothing to delete.
    // Both links stay, and no row is loaded into the URL field.
    void tabIntoTheLinkListThenDeleteDeletesNothing() {
        addLinks({"Library|http://library.example/", "Games|http://games.example/"});
        const auto wizard = focusedOn("Links", "LinkList");
        child<QPushButton>(*wizard, "DeleteRec")->click();
        QCOMPARE(storedLinks(),
                 (QStringList{"Library|http://library.example/", "Games|http://games.example/"}));
        QCOMPARE(child<QLineEdit>(*wizard, "URL")->text(), QString());
    }

    // The first arrow key after Tab chooses the first line, the one the focus made current
    // without showing it.
    void firstArrowAfterTabChoosesTheFirstLine_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
    }
    // Because the current row is not yet selected, either Down or Up selects row 0 ("Library").
    // Only the following Down moves on to "Games".
    void firstArrowAfterTabChoosesTheFirstLine() {
        QFETCH(int, key);
        addLinks({"Library|http://library.example/", "Games|http://games.example/"});
        const auto wizard = focusedOn("Links", "LinkList");
        auto* list = child<QListWidget>(*wizard, "LinkList");
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(child<QLineEdit>(*wizard, "LinkName")->text(), QStringLiteral("Library"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(child<QLineEdit>(*wizard, "LinkName")->text(), QStringLiteral("Games"));
    }

    void tabIntoTheToolbarListChoosesNoButton() {
        // Two toolbar entries are written into slots "0" and "1" before the tab is shown.
        write(K::kButtonCount, K::kAmount, QStringLiteral("14"));
        write(K::kToolName, "0", QStringLiteral("Calc"));
        write(K::kToolFileName, "0", QStringLiteral("calc"));
        write(K::kToolName, "1", QStringLiteral("News"));
        write(K::kToolFileName, "1", QStringLiteral("http://news.example/"));
        const auto wizard = focusedOn("ToolBar", "IconList");
        auto* remove = child<QPushButton>(*wizard, "DeleteFromToolbar1");
        QVERIFY(!remove->isEnabled());
        // A click on a disabled button is ignored, so Calc must still be stored.
        remove->click();
        QCOMPARE(read(K::kToolName, "0"), QStringLiteral("Calc"));
        // An arrow key chooses a line: first the one the focus made current.
        auto* list = child<QListWidget>(*wizard, "IconList");
        // Down selects the current row 0 instead of moving to row 1, and that selection enables
        // the remove button.
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(remove->isEnabled());
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->row(list->selectedItems().first()), 0);
    }

    // The start page shows the family-site address before the long message explains it.
    void familySiteAddressShowsBeforeTheLongMessage() {
        const auto wizard = startWizard();
        auto* startPage = child<QLineEdit>(*wizard, "Text2");
        QStringList shownWith;
        // Records the start-page text at the moment each message is shown. With two messages
        // expected, the last entry is the text in place when the long message appears.
        m_env->dialogs.onMessage = [&](const QString&) { shownWith << startPage->text(); };
        child<QCheckBox>(*wizard, "Disney")->click();
        // Cleared so the hook, which captures locals by reference, cannot run after this test
        // returns.
        m_env->dialogs.onMessage = nullptr;
        QCOMPARE(m_env->dialogs.messages, (QStringList{kDisneyActive, kDisneyLong}));
        QCOMPARE(shownWith.size(), 2);
        QCOMPARE(shownWith.last(), FixedAddresses::familySiteHome());
    }

    void tabLeavesTheNotesAndSavesThem() {
        const auto wizard = focusedOn("About Box", "Text3");
        auto* notes = child<QPlainTextEdit>(*wizard, "Text3");
        QTest::keyClicks(notes, QStringLiteral("Ask at the desk."));
        // Tab normally inserts a tab character in a QPlainTextEdit. Here it must move the focus,
        // leave the text unchanged, show one message and store the notes under kDisclaimer.
        QTest::keyClick(notes, Qt::Key_Tab);
        QVERIFY(!notes->hasFocus());
        QCOMPARE(notes->toPlainText(), QStringLiteral("Ask at the desk."));
        QCOMPARE(m_env->dialogs.messages, QStringList{"This text will appear in the About Box."});
        QCOMPARE(read(K::kDisclaimer, K::kFirstKey), QStringLiteral("Ask at the desk."));
    }
};

// Exposes the suite as a function instead of a QTEST_MAIN entry; qExec returns 0 when every test
// passes.
int runWizardKeysTests(int argc, char** argv) {
    TestWizardKeys tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_wizardkeys.moc"
