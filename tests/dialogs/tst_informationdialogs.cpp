/*
 * Checks the tip-of-the-day, about and company-profile dialogs against a DialogsFixture that
 * init() creates before each test and cleanup() destroys after it. Each test first writes settings
 * or files into the fixture, then builds a dialog from the fixture's services and inspects its
 * children by object name. The system-info tests read the fixture's recording launcher and dialog
 * service instead of starting real programs or showing message boxes. The tip tests pass explicit
 * seeds so that random draws can be repeated and compared.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "DialogsFixture.h"
#include "ScreenFit.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CompanyProfileDialog.h"
#include "dialogs/InformationDialogs.h"
#include "dialogs/TipOfTheDayDialog.h"
#include "state/AppPaths.h"
#include "state/SettingsKeys.h"
#include "state/TipFile.h"

using namespace SettingsKeys;

namespace {

// Tries QLabel, button, QLineEdit and QPlainTextEdit in turn; any other widget, such as the QFrame
// lines, falls back to its window title, which the data rows expect to be empty.
QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
    return widget->windowTitle();
}

// A launcher whose every launch fails, as when the program vanished after it was found.
struct FailingLauncher : RecordingProcessLauncher {
    // The base class still records the command line before this reports failure, so only the
    // return value differs from a normal launch.
    bool launch(const QString& commandLine) override {
        RecordingProcessLauncher::launch(commandLine);
        return false;
    }
};

// The nine company values in settings-key order: index i is stored under key i+1 and shown in
// field c(i+1); index 0 is the name that the captions follow.
const QStringList kCompanyFields{
    "Zelvo Ltd", "1 Main St", "555-0100",           "Springfield",           "Oregon",
    "97403",     "555-0199",  "info@zelvo.example", "https://zelvo.example/"};

}  // namespace

class InformationDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogsFixture> m_fx;

    // Writes the raw bytes, line endings included, to the tip-file path derived from the fixture's
    // application directory. A failed QVERIFY here returns only from this helper, but the failure
    // is still recorded against the calling test.
    void writeTips(const QByteArray& bytes) {
        QFile file(AppPaths::withPagesInside(m_fx->appDir.path()).tipFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Reads the tip currently shown, from the label named lblTipText.
    QString tipText(TipOfTheDayDialog& dialog) {
        return dialog.findChild<QLabel*>(QStringLiteral("lblTipText"))->text();
    }
    void clickNextTip(TipOfTheDayDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    }
    // Writes keys "1" to "9" of the company section; when withName is false, key "1" gets an empty
    // string, so the dialogs see no name while the other eight fields stay filled.
    void storeCompany(bool withName) {
        for (int i = 0; i < kCompanyFields.size(); ++i) {
            m_fx->settings->write(kCompanyInfo, QString::number(i + 1),
                                  i == 0 && !withName ? QString() : kCompanyFields[i]);
        }
    }

private slots:
    // A new fixture for every test function, and every data row, so settings, files and recorded
    // launches never leak between them.
    void init() { m_fx = std::make_unique<DialogsFixture>(); }
    void cleanup() { m_fx.reset(); }

    // Each form's fixed texts as designed, before any settings are stored.
    void fixedTexts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("enabled");
        // Row names combine form and child, for example "frmTip cmdOK", so a failure names the
        // widget.
        auto row = [](const char* form, const char* name, const char* cls, const char* text) {
            QTest::addRow("%s %s", form, name) << form << name << cls << text << "" << true;
        };
        row("frmTip", "Label1", "QLabel", "Did you know...");
        row("frmTip", "cmdNextTip", "QPushButton", "&Next Tip");
        row("frmTip", "cmdOK", "QPushButton", "OK");
        row("frmAbout", "Label3", "QLabel", "Version");
        row("frmAbout", "cmdOK", "QPushButton", "OK");
        row("frmAbout", "cmdSysInfo", "QPushButton", "&System Info...");
        row("frmAbout", "AboutPicture", "QLabel", "");
        row("frmAbout", "Text1", "QPlainTextEdit", "");
        row("frmAbout", "Line1", "QFrame", "");
        row("frmAbout", "Line2", "QFrame", "");
        const char* labels[] = {"Company Name",  "Address",         "Fax",
                                "City / Region", "State / Country", "Zip / Code",
                                "Phone",         "E-Mail",          "Web Site"};
        for (int i = 0; i < 9; ++i) {
            const QByteArray label = "Label" + QByteArray::number(i + 1);
            const QByteArray field = "c" + QByteArray::number(i + 1);
            row("company", label.constData(), "QLabel", labels[i]);
            row("company", field.constData(), "QLineEdit", "");
        }
    }
    void fixedTexts() {
        QFETCH(QString, form);
        QFETCH(QString, objectName);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, enabled);
        // Only the dialog named by the form column is built; an unknown form leaves the pointer
        // null, and the QVERIFY below fails.
        std::unique_ptr<QDialog> dialog;
        if (form == "frmTip") dialog = std::make_unique<TipOfTheDayDialog>(m_fx->services());
        if (form == "frmAbout") dialog = std::make_unique<AboutDialog>(m_fx->services());
        if (form == "company") dialog = std::make_unique<CompanyProfileDialog>(m_fx->services());
        QVERIFY(dialog);
        // Each dialog carries its form name as its object name, and that name is what the
        // system-info and screen-fit messages report.
        QCOMPARE(dialog->objectName(), form);
        auto* widget = dialog->findChild<QWidget*>(objectName);
        QVERIFY2(widget, qPrintable(objectName));
        // inherits() also accepts subclasses of the expected class, so a derived widget passes as
        // well.
        QVERIFY(widget->inherits(className.toLatin1()));
        QCOMPARE(textOf(widget), text);
        QCOMPARE(widget->toolTip(), toolTip);
        QCOMPARE(widget->isEnabled(), enabled);
    }

    // Each LabelN must have cN as its buddy, so the label's mnemonic moves focus to the matching
    // field.
    void companyLabelsBelongToTheirFields() {
        CompanyProfileDialog dialog(m_fx->services());
        for (int i = 1; i <= 9; ++i) {
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
            QCOMPARE(label->buddy(), dialog.findChild<QLineEdit*>(QStringLiteral("c%1").arg(i)));
        }
    }

    void dialogsFitASmallScreen() {
        const std::vector<std::shared_ptr<QDialog>> dialogs{
            std::make_shared<TipOfTheDayDialog>(m_fx->services()),
            std::make_shared<AboutDialog>(m_fx->services()),
            std::make_shared<CompanyProfileDialog>(m_fx->services())};
        for (const auto& dialog : dialogs) {
            // Takes the larger of the size hint and the current size in each dimension, so a
            // dialog already resized beyond its hint is measured at its real size.
            const QSize size = dialog->sizeHint().expandedTo(dialog->size());
            QVERIFY2(ScreenFit::fits(size),
                     qPrintable(ScreenFit::describe(dialog->objectName(), size)));
        }
    }

    // Two rows: company key "1" empty, then key "1" holding the name; the other eight fields are
    // stored in both rows.
    void captionsAndLabelsFollowTheCompanyName_data() {
        QTest::addColumn<bool>("withName");
        QTest::newRow("no company name") << false;
        QTest::newRow("company name") << true;
    }
    void captionsAndLabelsFollowTheCompanyName() {
        QFETCH(bool, withName);
        storeCompany(withName);
        m_fx->settings->write(kVersion, kFirstKey, QStringLiteral("2.1 (classroom)"));
        m_fx->settings->write(kDisclaimer, kFirstKey, QStringLiteral("Line one\nLine two"));
        // The caption and name label are expected to be empty when no name is stored, not to show
        // a placeholder.
        const QString name = withName ? kCompanyFields[0] : QString();

        AboutDialog about(m_fx->services());
        QCOMPARE(about.windowTitle(), name);
        QCOMPARE(about.findChild<QLabel*>("Label1")->text(), name);
        QCOMPARE(about.findChild<QLabel*>("Label2")->text(), QStringLiteral("2.1 (classroom)"));
        QCOMPARE(about.findChild<QPlainTextEdit*>("Text1")->toPlainText(),
                 QStringLiteral("Line one\nLine two"));

        CompanyProfileDialog company(m_fx->services());
        QCOMPARE(company.windowTitle(), name);
        for (int i = 0; i < 9; ++i) {
            // Only c1 depends on the row; c2 to c9 show the stored values in both rows.
            const QString expected = i == 0 ? name : kCompanyFields[i];
            QCOMPARE(company.findChild<QLineEdit*>(QStringLiteral("c%1").arg(i + 1))->text(),
                     expected);
        }

        TipOfTheDayDialog tip(m_fx->services());
        // Without a name, the tip dialog falls back to a fixed instruction caption instead of an
        // empty one.
        QCOMPARE(tip.windowTitle(),
                 withName ? name + QStringLiteral(" Tip of the Day")
                          : QStringLiteral("Configure your Icon.  It'll appear HERE Too!"));
    }

    // Text typed into the first dialog is lost when it is destroyed unsaved: the second dialog and
    // the settings store both still hold the original address.
    void companyFieldsAreReadAgainAtEachOpening() {
        storeCompany(true);
        {
            // The inner scope destroys the first dialog before the second one is built.
            CompanyProfileDialog first(m_fx->services());
            first.findChild<QLineEdit*>("c2")->setText(QStringLiteral("typed, never saved"));
        }
        CompanyProfileDialog second(m_fx->services());
        QCOMPARE(second.findChild<QLineEdit*>("c2")->text(), kCompanyFields[1]);
        QCOMPARE(m_fx->settings->read(kCompanyInfo, QStringLiteral("2")), kCompanyFields[1]);
    }

    void iconAndPictureComeFromTheStore() {
        const QString png = m_fx->writePicture(QStringLiteral("logo.png"), "PNG");
        const QString bmp = m_fx->writePicture(QStringLiteral("about.bmp"), "BMP");
        // Both picture paths must be non-empty before they go into the settings.
        QVERIFY(!png.isEmpty() && !bmp.isEmpty());
        m_fx->settings->write(kIcon, kFirstKey, png);
        m_fx->settings->write(kAboutImage, kFirstKey, bmp);

        AboutDialog about(m_fx->services());
        QVERIFY(!about.windowIcon().isNull());
        QVERIFY(!about.findChild<QLabel*>("AboutPicture")->pixmap().isNull());
        // The company and tip dialogs take their window icon from the same icon setting as the
        // about dialog.
        QVERIFY(!CompanyProfileDialog(m_fx->services()).windowIcon().isNull());
        QVERIFY(!TipOfTheDayDialog(m_fx->services()).windowIcon().isNull());

        // Clearing both settings must leave a null icon and a null pixmap, not the previous
        // pictures.
        m_fx->settings->write(kIcon, kFirstKey, QString());
        m_fx->settings->write(kAboutImage, kFirstKey, QString());
        AboutDialog plain(m_fx->services());
        QVERIFY(plain.windowIcon().isNull());
        QVERIFY(plain.findChild<QLabel*>("AboutPicture")->pixmap().isNull());
    }

    // Paths to files that do not exist leave the designed empty picture, and the version label is
    // still filled from its own setting.
    void unreadablePicturesLeaveTheDesignAndFillTheRest() {
        m_fx->settings->write(kIcon, kFirstKey, m_fx->appFile("missing.ico"));
        m_fx->settings->write(kAboutImage, kFirstKey, m_fx->appFile("missing.bmp"));
        m_fx->settings->write(kVersion, kFirstKey, QStringLiteral("7"));
        AboutDialog about(m_fx->services());
        QVERIFY(about.findChild<QLabel*>("AboutPicture")->pixmap().isNull());
        QCOMPARE(about.findChild<QLabel*>("Label2")->text(), QStringLiteral("7"));
    }

    // Two candidates are installed, yet only the second one installed is launched: the dialog's
    // own search order chooses it, not the install order. No message is shown.
    void systemInfoLaunchesTheFirstProgramFound() {
        m_fx->installProgram(QStringLiteral("lshw-gtk"));
        const QString hardinfo = m_fx->installProgram(QStringLiteral("hardinfo"));
        AboutDialog about(m_fx->services());
        about.StartSysInfo(m_fx->programsDir.path());
        QCOMPARE(m_fx->launcher.launched, QStringList{hardinfo});
        QCOMPARE(m_fx->dialogs.messages, QStringList());
    }

    // Four ways to end in the same unavailable message: no program on the path, a launch that
    // fails, a family-site setting, and a domain-restriction setting. In the last two a program is
    // installed but must not be launched.
    void systemInfoIsUnavailable_data() {
        QTest::addColumn<bool>("programInstalled");
        QTest::addColumn<bool>("launchFails");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no program found") << false << false << ""
                                          << ""
                                          << "";
        QTest::newRow("launch failed") << true << true << ""
                                       << ""
                                       << "";
        QTest::newRow("family-site mode") << true << false << kDisney << kOnly << "1";
        QTest::newRow("domain restriction") << true << false << kRestriction << kAllowed << "Yes";
    }
    void systemInfoIsUnavailable() {
        QFETCH(bool, programInstalled);
        QFETCH(bool, launchFails);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        if (programInstalled) m_fx->installProgram(QStringLiteral("kinfocenter"));
        if (!section.isEmpty()) m_fx->settings->write(section, key, value);
        FailingLauncher failing;
        // Only this local copy of the services gets the failing launcher, so the fixture's
        // launcher records nothing in any row.
        AppServices services = m_fx->services();
        if (launchFails) services.launcher = &failing;

        AboutDialog about(services);
        about.StartSysInfo(m_fx->programsDir.path());
        QCOMPARE(m_fx->dialogs.messages,
                 QStringList{"System Information Is Unavailable At This Time"});
        QCOMPARE(m_fx->launcher.launched, QStringList());
    }

    // The button searches the PATH of the process.
    void systemInfoButtonSearchesPath() {
        // PATH is narrowed to the fixture's programs directory. The first click finds nothing and
        // shows the message; the second click, after a program is installed, launches it. This
        // shows the search runs at each click, not once when the dialog is built.
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", m_fx->programsDir.path().toLocal8Bit());
        AboutDialog about(m_fx->services());
        about.findChild<QPushButton*>("cmdSysInfo")->click();
        const QString cpuX = m_fx->installProgram(QStringLiteral("cpu-x"));
        about.findChild<QPushButton*>("cmdSysInfo")->click();
        // PATH is restored before any comparison, so a failing QCOMPARE cannot leave the process
        // with the test's PATH.
        qputenv("PATH", savedPath);
        QCOMPARE(m_fx->dialogs.messages,
                 QStringList{"System Information Is Unavailable At This Time"});
        QCOMPARE(m_fx->launcher.launched, QStringList{cpuX});
    }

    void missingOrUnreadableTipFileShowsTheInstructions_data() {
        QTest::addColumn<bool>("directoryInItsPlace");
        QTest::newRow("missing") << false;
        // chmod 000 does not stop root from reading: a directory of that name cannot be read.
        QTest::newRow("unreadable") << true;
    }
    void missingOrUnreadableTipFileShowsTheInstructions() {
        QFETCH(bool, directoryInItsPlace);
        if (directoryInItsPlace)
            QVERIFY(QDir().mkpath(AppPaths::withPagesInside(m_fx->appDir.path()).tipFile()));
        TipOfTheDayDialog dialog(m_fx->services());
        // The instructions must match exactly, including their CRLF line breaks and trailing
        // space.
        const QString instructions = QStringLiteral(
            "That the tip file was not found? \r\n\r\nCreate a text file named T34.txt using "
            "NotePad with 1 tip per line. Then place it in the same directory as the "
            "application. ");
        QCOMPARE(tipText(dialog), instructions);
        // LoadTips reports failure when no tip file can be read, and Next Tip keeps showing the
        // instructions.
        QVERIFY(!dialog.LoadTips());
        clickNextTip(dialog);
        QCOMPARE(tipText(dialog), instructions);
    }

    // An empty file gives an empty tip, both when the dialog opens and after Next Tip, not the
    // instructions.
    void emptyTipFileShowsNothing() {
        writeTips(QByteArray());
        TipOfTheDayDialog dialog(m_fx->services());
        QCOMPARE(tipText(dialog), QString());
        clickNextTip(dialog);
        QCOMPARE(tipText(dialog), QString());
    }

    // The quotes are kept and the CRLF is stripped; with a single tip, every draw shows it again.
    void oneTipIsShownAtEveryNextTip() {
        writeTips("\"Hello\"\r\n");
        TipOfTheDayDialog dialog(m_fx->services());
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(tipText(dialog), QStringLiteral("\"Hello\""));
            clickNextTip(dialog);
        }
    }

    void nextTipDrawsEveryTipAtRandom() {
        // The empty line before the last CRLF counts as a third tip, so the deck holds "a", "b"
        // and "" in file order.
        writeTips("a\r\nb\r\n\r\n");
        const QStringList tips{"a", "b", ""};
        for (quint32 seed : {1u, 2u, 12345u}) {
            TipOfTheDayDialog dialog(m_fx->services(), nullptr, seed);
            QCOMPARE(dialog.deck().tips(), tips);
            QSet<QString> seen;
            bool repeated = false;
            QString previous = tipText(dialog);
            seen << previous;
            // In 200 draws per seed, all three tips must appear and at least one draw must repeat
            // the tip before it, so draws are made with replacement, not by cycling through the
            // deck.
            for (int i = 0; i < 200; ++i) {
                clickNextTip(dialog);
                QVERIFY(tips.contains(tipText(dialog)));
                repeated = repeated || tipText(dialog) == previous;
                previous = tipText(dialog);
                seen << previous;
            }
            QCOMPARE(seen.size(), 3);
            QVERIFY(repeated);
        }
    }

    // Eight tips, ten draws: seed 7 twice must give identical sequences, and seeds 7 and 8 must
    // differ.
    void sameSeedDrawsTheSameTips() {
        writeTips("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
        auto draws = [this](quint32 seed) {
            TipOfTheDayDialog dialog(m_fx->services(), nullptr, seed);
            QStringList shown;
            for (int i = 0; i < 10; ++i) {
                shown << tipText(dialog);
                clickNextTip(dialog);
            }
            return shown;
        };
        QCOMPARE(draws(7), draws(7));
        QVERIFY(draws(7) != draws(8));
    }

    // Key 0 stands for clicking the OK button instead of sending a key.
    void okEnterAndEscapeCloseTheTip_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("click OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void okEnterAndEscapeCloseTheTip() {
        QFETCH(int, key);
        writeTips("a\r\n");
        TipOfTheDayDialog dialog(m_fx->services());
        dialog.show();
        // Waits until the window is exposed, so key clicks reach a dialog that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (key == 0)
            dialog.findChild<QPushButton*>("cmdOK")->click();
        else
            QTest::keyClick(&dialog, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
    }

    // showTipOfTheDay keeps the open dialog in the QPointer. The first call creates a modeless,
    // visible dialog. A second call while it exists shows that same dialog again without rereading
    // tips, so "first" stays although the file now says "second". After OK, the pointer clears
    // (QTRY_VERIFY waits for it), and the third call builds a new dialog that reads "second".
    void tipOfTheDayIsModelessAndBroughtForwardWhenChosenAgain() {
        writeTips("first\r\n");
        QWidget window;
        QPointer<TipOfTheDayDialog> open;
        InformationDialogs::showTipOfTheDay(open, m_fx->services(), &window);
        QVERIFY(open);
        QVERIFY(!open->isModal());
        QVERIFY(open->isVisible());
        TipOfTheDayDialog* const first = open.data();

        writeTips("second\r\n");
        open->hide();
        InformationDialogs::showTipOfTheDay(open, m_fx->services(), &window);
        QCOMPARE(open.data(), first);
        QVERIFY(open->isVisible());
        QCOMPARE(tipText(*open), QStringLiteral("first"));

        open->findChild<QPushButton*>("cmdOK")->click();
        QTRY_VERIFY(!open);
        InformationDialogs::showTipOfTheDay(open, m_fx->services(), &window);
        QVERIFY(open);
        QCOMPARE(tipText(*open), QStringLiteral("second"));
        // The last dialog is deleted by hand before the window it was shown for goes out of scope.
        delete open.data();
    }
};

// QTEST_MAIN supplies main(), which runs each private slot with init() before it and cleanup()
// after it; the moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(InformationDialogsTest)
#include "tst_informationdialogs.moc"
