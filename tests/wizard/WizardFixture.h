/*
 * Gives each wizard test the same starting point: a fresh test environment, a settings store that
 * can lock keys, and an empty links database, all built by setUp(). startWizard() and shownOnTab()
 * build a WizardDialog on the environment's services, and child() and listLines() reach its named
 * controls. The fill, add and store helpers seed the database and settings, and storedLinks() and
 * read() inspect what the wizard wrote. The string constants are the exact messages the wizard
 * shows, and every other helper uses m_env, so setUp() must have run first.
 */
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "DatabaseFixture.h"
#include "LockingSettingsStore.h"
#include "QuickPassword.h"
#include "TestEnvironment.h"
#include "state/AppPaths.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"
#include "wizard/WizardDialog.h"

namespace K = SettingsKeys;

// What every wizard test class starts from: a fresh environment with a settings store that
// can lock keys and an empty links database, the wizard built on it, and the messages the
// wizard shows. Each test class calls setUp() from its init().
class WizardFixture {
protected:
    // Tests compare these texts character for character, so their spelling and spacing must match
    // what the wizard shows.
    static inline const QString kManualOn = QStringLiteral("Manual Browsing Allowed Dis-Allowed.");
    static inline const QString kManualOff = QStringLiteral("Manual Browsing Allowed.");
    static inline const QString kDisneyActive = QStringLiteral("Disney option is active.");
    static inline const QString kDisneyLong = QStringLiteral(
        "The Disney Selection always over writes the default Home Page selection.  When in use, "
        "the Disney option will not include access to Domains listed in the Domain area.  NO "
        "NEED to erase all those laborious entries!");
    static inline const QString kDomainsFirst = QStringLiteral(
        "This feature can only be enabled once the Domains feature is utilized.  Click on the "
        "Domains button and add the domain names in the following form.");
    static inline const QString kEnable = QStringLiteral("Enable Domian Restrictions");
    static inline const QString kIgnore = QStringLiteral("Ignore Domian Restrictions");
    static inline const QString kImageShown =
        QStringLiteral("This image will now appear in the About Box.");
    static inline const QString kImageErased = QStringLiteral("Image has been erased.");
    static inline const QString kVersionSaved =
        QStringLiteral("This Version description will appear in the About Box.");
    static inline const QString kNotesSaved =
        QStringLiteral("This text will appear in the About Box.");
    static inline const QString kLogCleared = QStringLiteral("The Log File has been cleared.");

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Sends a synthetic focus-out straight to the control, so handlers that react to losing focus
    // run without moving real focus; the reason lets a test choose which path is exercised.
    static void loseFocus(QWidget* control, Qt::FocusReason reason) {
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(control, &focusOut);
    }

    // True once the label holds a non-null pixmap.
    static bool showsPicture(const QLabel* box) { return !box->pixmap().isNull(); }

    void setUp() {
        // The store is created first so that m_locks can keep a typed pointer to it before
        // ownership moves into the environment.
        m_env = std::make_unique<TestEnvironment>();
        auto store = std::make_unique<LockingSettingsStore>(m_env->iniFile());
        m_locks = store.get();
        m_env->settings = std::move(store);
        // createEmpty reports success with an empty string, so any text it returns is a failure.
        QVERIFY(LinksDatabase::createEmpty(database()).isEmpty());
    }

    std::unique_ptr<TestEnvironment> m_env;
    // A non-owning pointer to the store owned by m_env->settings, kept with its own type for lock
    // calls; it is valid only while m_env lives.
    LockingSettingsStore* m_locks = nullptr;

    QString database() const { return m_env->paths().database(); }
    QString read(const char* section, const char* key) const {
        return m_env->settings->read(section, key);
    }
    void write(const char* section, const char* key, const QString& value) {
        // A failed write fails the test from inside this helper; as with any QVERIFY in a void
        // helper, only the helper returns, and the calling test goes on.
        QVERIFY(m_env->settings->write(section, key, value));
    }
    AppServices services() const { return m_env->services(); }
    std::unique_ptr<WizardDialog> startWizard() {
        auto wizard = std::make_unique<WizardDialog>(services());
        // The wizard loads from the current settings and database here, so data must be seeded
        // before this call.
        wizard->startUp();
        return wizard;
    }
    template <typename T>
    static T* child(const WizardDialog& wizard, const char* name) {
        T* found = wizard.findChild<T*>(QString::fromLatin1(name));
        // A missing control ends the whole run, because callers use the pointer at once.
        if (!found) qFatal("no control %s", name);
        return found;
    }
    void fillVisits(int rows) {
        // Adds `rows` generated addresses to the Visited table.
        QVERIFY(TestDatabase::insertEach(
            database(), QStringLiteral("INSERT INTO Visited (Visited) VALUES (?)"),
            TestDatabase::numbered(QStringLiteral("http://v/%1"), rows)));
    }
    void fillDomains(const QStringList& domains) {
        QVERIFY(TestDatabase::insertEach(
            database(), QStringLiteral("INSERT INTO Domains (URL) VALUES (?)"), domains));
    }
    void addLinks(const QStringList& links) {
        LinksDatabase db(database());
        for (const QString& link : links)
            QVERIFY(db.addLink(link.section('|', 0, 0), link.section('|', 1)).isEmpty());
    }
    // Every quick link as "name|address", in key order.
    QStringList storedLinks() const {
        QStringList links;
        for (const QString& row : TestDatabase::dump(database())) {
            const QStringList fields = row.split(QLatin1Char('|'));
            // Each dump row is split on '|': field 0 names the table and field 1 is skipped, so
            // the rest rejoined gives "name|address".
            if (fields.value(0) == QLatin1String("Links")) links << fields.mid(2).join('|');
        }
        return links;
    }
    static QStringList listLines(const WizardDialog& wizard, const char* name) {
        QStringList lines;
        const auto* list = child<QListWidget>(wizard, name);
        // Lines come out in the list's display order.
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    // A 32x32 dark blue picture in the application directory.
    QString savedPicture(const QString& fileName, const char* format) const {
        QPixmap picture(32, 32);
        picture.fill(Qt::darkBlue);
        const QString file = m_env->appPath() + QLatin1Char('/') + fileName;
        // The run stops if the file cannot be written, since tests then load it by path.
        if (!picture.save(file, format)) qFatal("cannot save %s", qPrintable(file));
        return file;
    }
    // The started wizard, shown and active on the tab captioned `caption`, so that the
    // focus moves as a user sees it.
    std::unique_ptr<WizardDialog> shownOnTab(const char* caption) {
        auto wizard = startWizard();
        auto* tabs = child<QTabWidget>(*wizard, "SSTab1");
        // Every tab is compared, so with duplicate captions the last match wins, and an unknown
        // caption leaves the current tab as it was.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QLatin1String(caption)) tabs->setCurrentIndex(i);
        wizard->show();
        // Waiting until the window is active makes focus changes reach the controls as they would
        // for a user.
        if (!QTest::qWaitForWindowActive(wizard.get())) qFatal("wizard not active");
        return wizard;
    }
    // A small bitmap in the application directory.
    QString bitmap(const QString& name) const {
        const QString file = m_env->appPath() + QLatin1Char('/') + name;
        // The BMP format is given explicitly, so the extension in `name` does not decide how the
        // 8x8 RGB32 image is written.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!image.save(file, "BMP")) qFatal("cannot write %s", qPrintable(file));
        return file;
    }
    void storeQuickPassword(const QString& password) {
        // The leading :: reaches the free function; without it this member's own name would hide
        // it.
        QVERIFY(::storeQuickPassword(*m_env->settings, password));
    }
};
