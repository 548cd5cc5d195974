/*
 * Checks every top-level form the program opens, one data row per form. A row holds a factory
 * lambda, the expected title without and with a company name, and whether the form is a window of
 * its own. Each row runs twice: the company name, or an empty one, is written to the settings
 * before the form is built. The form's object name must equal the row's tag and its title must
 * match. Only own windows are then shown and measured against the 640x480 screen. Each row starts
 * from a fresh TestEnvironment with an empty links database, released in cleanup.
 */
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "FakeWebComponent.h"
#include "ScreenFit.h"
#include "TestEnvironment.h"
#include "app/FrameWindow.h"
#include "app/SplashWindow.h"
#include "browser/BrowserWindow.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AdminLogDialog.h"
#include "dialogs/CompanyProfileDialog.h"
#include "dialogs/DomainListEditor.h"
#include "dialogs/RemindersDialog.h"
#include "dialogs/SetLimitDialog.h"
#include "dialogs/TimeLimitServices.h"
#include "dialogs/TipOfTheDayDialog.h"
#include "dialogs/VisitLogViewer.h"
#include "services/DomainEditorHost.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"
#include "wizard/WizardDialog.h"

namespace {

// The double space checks that titles carry the stored name exactly as written, without collapsing
// spaces.
const QString kCompany = QStringLiteral("Hillside  School");
// The title the log viewer and the tip of the day forms show when no company name is stored.
const QString kUnnamed = QStringLiteral("Configure your Icon.  It'll appear HERE Too!");

// A host that answers every start page query with an empty string, enough to build
// DomainListEditor.
struct NoWizard : DomainEditorHost {
    QString startPageText() const override { return {}; }
};

}  // namespace

// Registers the factory type so it can be a QTest data column.
Q_DECLARE_METATYPE(std::function<QWidget*()>)

// Every window the program opens: its title, with and without a company name, exactly as
// given, and its size within a 640x480 screen with the title bar.
class TestForms : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    NoWizard m_host;

    BrowserContext context() { return m_env->context(FakeWebComponent::factory()); }
    // Time-limit services on the test environment; the admin password prompt always refuses and
    // granting minutes yields an empty string.
    TimeLimitServices timeLimitServices() {
        TimeLimitServices s;
        s.settings = m_env->settings.get();
        s.dialogs = &m_env->dialogs;
        s.databaseFile = m_env->paths().database();
        s.clock = &m_env->clock;
        s.askAdminPassword = [](QWidget*) { return false; };
        s.grantMinutes = [](int) { return QString(); };
        return s;
    }

private slots:
    void init() {
        m_env = std::make_unique<TestEnvironment>();
        // An empty returned string means the database was created; forms that read it at
        // construction need it present.
        QVERIFY(LinksDatabase::createEmpty(m_env->paths().database()).isEmpty());
    }
    void cleanup() { m_env.reset(); }

    // A row: the window's object name, its title without and with a company name, whether it
    // is a window of its own (not one inside the frame), and how the program makes it.
    static void addForm(const char* name, const QString& unnamed, const QString& named,
                        bool ownWindow, std::function<QWidget*()> open) {
        QTest::newRow(name) << open << unnamed << named << ownWindow;
    }

    void titlesAndSizes_data() {
        QTest::addColumn<std::function<QWidget*()>>("open");
        QTest::addColumn<QString>("unnamed");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("ownWindow");
        const QString domains =
            QStringLiteral("Allowable Domains [NO USE \"HTTP://\" OR\" WWW/\" HERE]");
        addForm("MDIForm1", "Zelvo Browser", kCompany, false, [this] {
            auto* frame = new FrameWindow(context());
            frame->load();
            return frame;
        });
        addForm("ZD2", QString(), kCompany, false, [this] {
            auto* window = new BrowserWindow(ProfileKind::ZD2, context());
            window->setUp();
            return window;
        });
        // The splash window has no title, with or without a company name.
        addForm("frmSplash", QString(), QString(), true, [] { return new SplashWindow; });
        addForm("Form1", "Zelvo Browser Wizard", "Zelvo Browser Wizard", true,
                [this] { return new WizardDialog(context()); });
        addForm("Form8", domains, domains, true,
                [this] { return new DomainListEditor(context(), m_host); });
        addForm("frmTip1", kUnnamed, kCompany + " Log File", true,
                [this] { return new VisitLogViewer(context()); });
        addForm("frmTip", kUnnamed, kCompany + " Tip of the Day", true,
                [this] { return new TipOfTheDayDialog(context()); });
        addForm("frmAbout", QString(), kCompany, true,
                [this] { return new AboutDialog(context()); });
        addForm("company", QString(), kCompany, true,
                [this] { return new CompanyProfileDialog(context()); });
        addForm("frmAdminLog", "Visit Log", "Visit Log", true,
                [this] { return new AdminLogDialog(context(), QDate(2026, 3, 14)); });
        addForm("frmSetLimit", "Set Limit", "Set Limit", true,
                [this] { return new SetLimitDialog(timeLimitServices()); });
        addForm("frmReminders", "Reminders", "Reminders", true,
                [this] { return new RemindersDialog(timeLimitServices()); });
    }

    void titlesAndSizes() {
        QFETCH(std::function<QWidget*()>, open);
        QFETCH(QString, unnamed);
        QFETCH(QString, named);
        QFETCH(bool, ownWindow);
        // The setting is written before open() because the forms read the company name while being
        // constructed.
        for (const bool withName : {false, true}) {
            m_env->settings->write(SettingsKeys::kCompanyInfo, SettingsKeys::kFirstKey,
                                   withName ? kCompany : QString());
            // The unique_ptr deletes the form at the end of each pass, so the second pass builds a
            // fresh one.
            const std::unique_ptr<QWidget> window(open());
            QCOMPARE(window->objectName(), QString::fromLatin1(QTest::currentDataTag()));
            QCOMPARE(window->windowTitle(), withName ? named : unnamed);
            // Forms placed inside the frame are checked for their title only.
            if (!ownWindow) continue;
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // Takes the larger of actual size and size hint in each dimension; 600x400 with a hint
            // of 620x380 is measured as 620x400.
            const QSize size = window->size().expandedTo(window->sizeHint());
            QVERIFY2(ScreenFit::fits(size),
                     qPrintable(ScreenFit::describe(window->objectName(), size)));
        }
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
