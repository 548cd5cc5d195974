/*
 * Exercises SettingsStore, the case-insensitive INI store behind Browser.ini, together with the
 * SettingsKeys first-start and re-initialise routines. Each test function gets its own user file
 * under a per-function subdirectory of one temporary directory. init deletes that file and opens a
 * new store, so the data rows of one function also start empty. reopen replaces the store to stand
 * for a restart. Checks against the file's text, or through a raw QSettings, show what really
 * reached the disk. Locked keys come from a second, system file passed to the two-argument
 * constructor.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"

class TestSettingsStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // User file for the current test; its directory is not created beforehand, so the store's
    // first write has to create it.
    QString m_file;
    std::unique_ptr<SettingsStore> m_store;

    // Drops the old store and opens the same file again, as a restart would, so only what was
    // saved survives.
    void reopen() { m_store = std::make_unique<SettingsStore>(m_file); }
    static void writeFile(const QString& name, const QByteArray& text) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // The system file is named after the test function, so the data rows of one test overwrite the
    // same file in turn.
    QString lockedSystemFile(const QByteArray& text) const {
        const QString name =
            m_dir.path() + QStringLiteral("/%1-system.ini").arg(QTest::currentTestFunction());
        writeFile(name, text);
        return name;
    }
    // Gives empty text when the file cannot be opened, so checks on a missing file see no content.
    QString fileText() const {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    // A subdirectory named after the test function keeps tests apart inside the shared temporary
    // directory. Removing the file resets it between data rows, which share that name.
    void init() {
        m_file = m_dir.path() +
                 QStringLiteral("/%1/Zelvo/Browser.ini").arg(QTest::currentTestFunction());
        QFile::remove(m_file);
        reopen();
    }

    // With XDG_CONFIG_HOME set, the file is Zelvo/Browser.ini under it; once unset, the path falls
    // back to .config in the home directory.
    void defaultFileFollowsXdgConfigHome() {
        qputenv("XDG_CONFIG_HOME", "/tmp/zelvo-config");
        QCOMPARE(SettingsStore::defaultFile(),
                 QStringLiteral("/tmp/zelvo-config/Zelvo/Browser.ini"));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(
            SettingsStore::defaultFile().endsWith(QStringLiteral("/.config/Zelvo/Browser.ini")));
    }

    // Reading alone must not create the file, and an unknown section or key reads as an empty
    // string.
    void freshStoreReadsEmpty() {
        QCOMPARE(m_store->read(SettingsKeys::kHome, SettingsKeys::kFirstKey), QString());
        QCOMPARE(m_store->read(QStringLiteral("NoSuchSection"), QStringLiteral("x")), QString());
        QVERIFY(!QFile::exists(m_file));
    }

    void namesMatchWithoutRegardToCase_data() {
        QTest::addColumn<QString>("writeSection");
        QTest::addColumn<QString>("writeKey");
        QTest::addColumn<QString>("readSection");
        QTest::addColumn<QString>("readKey");
        QTest::newRow("Toolname/ToolName") << "Toolname"
                                           << "3"
                                           << "ToolName"
                                           << "3";
        QTest::newRow("ToolFilename/ToolFileName") << "ToolFilename"
                                                   << "0"
                                                   << "ToolFileName"
                                                   << "0";
        QTest::newRow("EMail/Email") << "EMail"
                                     << "Selection"
                                     << "Email"
                                     << "Selection";
        QTest::newRow("key case") << "Disney"
                                  << "only"
                                  << "DISNEY"
                                  << "Only";
    }

    // The value is first written under the read spelling, then overwritten under the other
    // spelling. Both spellings must then read the new value, before and after a restart, and the
    // file must hold it only once.
    void namesMatchWithoutRegardToCase() {
        QFETCH(QString, writeSection);
        QFETCH(QString, writeKey);
        QFETCH(QString, readSection);
        QFETCH(QString, readKey);
        QVERIFY(m_store->write(readSection, readKey, QStringLiteral("old")));
        QVERIFY(m_store->write(writeSection, writeKey, QStringLiteral("value")));
        QCOMPARE(m_store->read(readSection, readKey), QStringLiteral("value"));
        reopen();
        QCOMPARE(m_store->read(readSection, readKey), QStringLiteral("value"));
        QCOMPARE(m_store->read(writeSection, writeKey), QStringLiteral("value"));
        // One value, not two spellings side by side.
        QCOMPARE(fileText().count(QStringLiteral("value")), 1);
    }

    // Sections written by hand in lower or upper case are found under the spelling the keys use.
    void handWrittenFileIsReadInAnySpelling() {
        QDir().mkpath(QFileInfo(m_file).path());
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[toolname]\n0=Calculator\n[HOME]\n1=http://example.org/\n");
        file.close();
        reopen();
        QCOMPARE(m_store->read(SettingsKeys::kToolName, QStringLiteral("0")),
                 QStringLiteral("Calculator"));
        QCOMPARE(m_store->read(SettingsKeys::kHome, SettingsKeys::kFirstKey),
                 QStringLiteral("http://example.org/"));
    }

    // Blanks around a hand-written value go unless double quotes keep them.
    void handWrittenBlanksAreKeptOnlyInQuotes_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("unquoted") << QByteArray("Only= 1 ") << QStringLiteral("1");
        QTest::newRow("quoted") << QByteArray("Only=\" 1\"") << QStringLiteral(" 1");
    }

    void handWrittenBlanksAreKeptOnlyInQuotes() {
        QFETCH(QByteArray, line);
        QFETCH(QString, value);
        QDir().mkpath(QFileInfo(m_file).path());
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Disney]\n" + line + "\n");
        file.close();
        reopen();
        QCOMPARE(m_store->read(SettingsKeys::kDisney, SettingsKeys::kOnly), value);
    }

    // Values that an INI writer must escape or quote: line breaks, separators, brackets, quotes,
    // backslashes, comment characters, edge blanks, a 100000-character string and non-ASCII text.
    void valuesSurviveRestartUnchanged_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("line breaks") << QStringLiteral("First line\nSecond line\r\nThird  line\n");
        QTest::newRow("ini syntax") << QStringLiteral("a, b; c = [d] \"e\" \\f @g #h");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  padded  ");
        QTest::newRow("long") << QString(100000, QLatin1Char('x'));
        QTest::newRow("non-ASCII") << QStringLiteral("Kindergarten Zürich – \u00e9t\u00e9");
    }

    void valuesSurviveRestartUnchanged() {
        QFETCH(QString, value);
        QVERIFY(m_store->write(SettingsKeys::kDisclaimer, SettingsKeys::kFirstKey, value));
        reopen();
        QCOMPARE(m_store->read(SettingsKeys::kDisclaimer, SettingsKeys::kFirstKey), value);
    }

    // The file is read straight after write, with the store still alive, so write must save before
    // it returns.
    void writeReachesTheDiskBeforeReturning() {
        m_store->write(SettingsKeys::kHome, SettingsKeys::kFirstKey,
                       QStringLiteral("http://kids.example/"));
        QVERIFY(fileText().contains(QStringLiteral("http://kids.example/")));
    }

    // The first start fills in the keys without a value and keeps what a prepared file holds.
    void firstStartWritesSlotsZeroToHundredOnce() {
        // Slot 101 lies outside the 0 to 100 range, and ToolName/100 already holds a value; the
        // first start may replace neither.
        m_store->write(SettingsKeys::kToolName, QStringLiteral("101"), QStringLiteral("kept"));
        m_store->write(SettingsKeys::kToolName, QStringLiteral("100"), QStringLiteral("prepared"));
        m_store->write(SettingsKeys::kHome, SettingsKeys::kFirstKey, QStringLiteral("http://old/"));
        QVERIFY(SettingsKeys::runFirstStartIfNeeded(*m_store));

        // A raw QSettings reads the file as saved, without the store's case handling, so the
        // sections must be on disk in these exact spellings.
        QSettings raw(m_file, QSettings::IniFormat);
        for (const char* section :
             {SettingsKeys::kToolName, SettingsKeys::kToolImage, SettingsKeys::kToolFileName}) {
            raw.beginGroup(QLatin1String(section));
            QStringList keys = raw.childKeys();
            keys.removeAll(QStringLiteral("101"));
            // Each tool section holds exactly slots 0 to 100, that is 101 keys, once the extra
            // slot 101 is set aside.
            QCOMPARE(keys.size(), 101);
            for (int slot = 0; slot <= 100; ++slot) {
                QVERIFY(keys.contains(QString::number(slot)));
                // Only ToolName/100 keeps a value; every other slot was written empty.
                const bool prepared = slot == 100 && raw.group() == QLatin1String("ToolName");
                QCOMPARE(raw.value(QString::number(slot)).toString(),
                         prepared ? QStringLiteral("prepared") : QString());
            }
            raw.endGroup();
        }
        QCOMPARE(m_store->read(SettingsKeys::kToolName, QStringLiteral("101")),
                 QStringLiteral("kept"));
        QCOMPARE(m_store->read(SettingsKeys::kHome, SettingsKeys::kFirstKey),
                 QStringLiteral("http://old/"));

        // A second call after a restart returns false and must not reset Home to empty.
        m_store->write(SettingsKeys::kHome, SettingsKeys::kFirstKey, QStringLiteral("http://new/"));
        reopen();
        QVERIFY(!SettingsKeys::runFirstStartIfNeeded(*m_store));
        QCOMPARE(m_store->read(SettingsKeys::kHome, SettingsKeys::kFirstKey),
                 QStringLiteral("http://new/"));
    }

    // An administrator's Browser.ini copied in place before the first start keeps its policy.
    void firstStartKeepsAPreparedFile() {
        QDir().mkpath(QFileInfo(m_file).path());
        writeFile(m_file,
                  "[Restriction]\nAllowed=Yes\n[ManualBrowsing]\nAllowed=1\n"
                  "[Home]\n1=http://school.example/\n[Toolname]\n0=Mail\n");
        reopen();
        // The prepared file has values but has not been through a first start, so the first start
        // still runs and fills in only the keys that are missing.
        QVERIFY(SettingsKeys::runFirstStartIfNeeded(*m_store));
        reopen();
        using namespace SettingsKeys;
        QCOMPARE(m_store->read(kRestriction, kAllowed), QStringLiteral("Yes"));
        QCOMPARE(m_store->read(kManualBrowsing, kAllowed), QStringLiteral("1"));
        QCOMPARE(m_store->read(kHome, kFirstKey), QStringLiteral("http://school.example/"));
        QCOMPARE(m_store->read(kToolName, QStringLiteral("0")), QStringLiteral("Mail"));
        // Disney/Only was absent from the prepared file, so it is added with an empty value.
        QCOMPARE(m_store->read(kDisney, kOnly), QString());
        // The first start records Install/FirstStartDone as 1.
        QCOMPARE(m_store->read(kInstall, kFirstStartDone), QStringLiteral("1"));
    }

    void lockedKeyWinsOverTheUsersFile() {
        using namespace SettingsKeys;
        // The system file spells its names in lower case and locks Disney/Only to an empty value;
        // an empty locked value still counts as locked.
        const QString system = lockedSystemFile(
            "[restriction]\nallowed=Yes\n[Home]\n1=http://school.example/\n"
            "[Disney]\nOnly=\n");
        m_store = std::make_unique<SettingsStore>(m_file, system);
        QVERIFY(m_store->isLocked(QStringLiteral("Restriction"), QStringLiteral("Allowed")));
        QVERIFY(m_store->isLocked(QStringLiteral("DISNEY"), QStringLiteral("only")));
        QVERIFY(!m_store->isLocked(kManualBrowsing, kAllowed));

        // Whatever the user's file holds or lacks.
        QCOMPARE(m_store->read(kRestriction, kAllowed), QStringLiteral("Yes"));
        // Writes to locked keys fail and leave those sections out of the user file, while a write
        // to an unlocked key still succeeds.
        QVERIFY(!m_store->write(kRestriction, kAllowed, QStringLiteral("No")));
        QVERIFY(!m_store->write(kDisney, kOnly, QStringLiteral("1")));
        QVERIFY(m_store->write(kManualBrowsing, kAllowed, QStringLiteral("0")));
        QVERIFY(!fileText().contains(QStringLiteral("Restriction")));
        QVERIFY(!fileText().contains(QStringLiteral("Disney")));
        // Values that the user file holds for locked keys are ignored on read.
        writeFile(m_file, "[Restriction]\nAllowed=No\n[Disney]\nOnly=1\n");
        m_store = std::make_unique<SettingsStore>(m_file, system);
        QCOMPARE(m_store->read(kRestriction, kAllowed), QStringLiteral("Yes"));
        QCOMPARE(m_store->read(kDisney, kOnly), QString());

        // A deleted user file brings back the first start, which leaves locked keys alone.
        QVERIFY(QFile::remove(m_file));
        m_store = std::make_unique<SettingsStore>(m_file, system);
        QVERIFY(SettingsKeys::runFirstStartIfNeeded(*m_store));
        // Re-initialising sets Home to the problem page. Home is locked, so the school page stays
        // and no [Home] section is written.
        SettingsKeys::reinitialise(*m_store, QStringLiteral("file:///problem.html"));
        QCOMPARE(m_store->read(kRestriction, kAllowed), QStringLiteral("Yes"));
        QCOMPARE(m_store->read(kHome, kFirstKey), QStringLiteral("http://school.example/"));
        // The section holds the match rule, which is not locked, and nothing else.
        QSettings raw(m_file, QSettings::IniFormat);
        raw.beginGroup(QStringLiteral("Restriction"));
        // The first start writes Restriction/Match but skips Allowed, because Allowed is locked.
        QCOMPARE(raw.childKeys(), QStringList{QStringLiteral("Match")});
        raw.endGroup();
        QVERIFY(!fileText().contains(QStringLiteral("[Home]")));
        QVERIFY(fileText().contains(QStringLiteral("[ManualBrowsing]")));
    }

    void lockedDomains_data() {
        QTest::addColumn<QByteArray>("systemText");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("domains");
        QTest::newRow("no section")
            << QByteArray("[Restriction]\nAllowed=Yes\n") << false << QStringList{};
        // Keys are taken in numeric order from 1, and reading stops at the first missing number.
        // Here 1 and 2 are found and 3 is missing, so 4 is dropped.
        QTest::newRow("in order, up to the first gap")
            << QByteArray("[domains]\n2=kids.example\n1=/lessons/\n4=gap.example\n") << true
            << QStringList{"/lessons/", "kids.example"};
    }

    void lockedDomains() {
        QFETCH(QByteArray, systemText);
        QFETCH(bool, locked);
        QFETCH(QStringList, domains);
        const SettingsStore store(m_file, lockedSystemFile(systemText));
        // A system file without a [domains] section gives no value rather than an empty list, and
        // so does a store opened without any system file.
        QCOMPARE(store.lockedDomains().has_value(), locked);
        QCOMPARE(store.lockedDomains().value_or(QStringList{}), domains);
        QVERIFY(!SettingsStore(m_file).lockedDomains().has_value());
    }

    // The same keys in order, but for the match rule, which only the first start writes.
    void firstStartAndReinitialiseWriteTheSameKeysInOrder() {
        auto first = SettingsKeys::firstStartEntries();
        const auto reset =
            SettingsKeys::reinitialiseEntries(QStringLiteral("file:///problem.html"));
        // 1 AboutImage and 9 CompanyInfo, then Disclaimer, Disney, EMail, Home, Icontext,
        // ManualBrowsing, Restriction/Allowed and Restriction/Match. These are followed by 303
        // tool slots (3 sections times 101) and Version, 322 entries in all.
        QCOMPARE(first.size(), size_t(1 + 9 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 303 + 1));
        // The first start's keys as the administrator's documentation lists them, plus the
        // match rule, which only the first start writes.
        const auto lines = [](const std::vector<SettingsStore::Entry>& entries) {
            QStringList out;
            for (const auto& e : entries) out << e.section + '/' + e.key + '=' + e.value;
            return out;
        };
        // Sections come in alphabetical order. The three tool sections are interleaved slot by
        // slot: FileName, Image, then Name for each number from 0 to 100.
        const auto table = [](const QString& home, bool withMatch) {
            QStringList out{"AboutImage/1=",           "CompanyInfo/1=",      "CompanyInfo/2=",
                            "CompanyInfo/3=",          "CompanyInfo/4=",      "CompanyInfo/5=",
                            "CompanyInfo/6=",          "CompanyInfo/7=",      "CompanyInfo/8=",
                            "CompanyInfo/9=",          "Disclaimer/1=",       "Disney/Only=",
                            "EMail/Selection=",        "Home/1=" + home,      "Icontext/1=",
                            "ManualBrowsing/Allowed=", "Restriction/Allowed="};
            if (withMatch) out << "Restriction/Match=Host";
            for (int n = 0; n <= 100; ++n)
                out << QStringLiteral("ToolFileName/%1=").arg(n)
                    << QStringLiteral("ToolImage/%1=").arg(n)
                    << QStringLiteral("ToolName/%1=").arg(n);
            out << "Version/1=";
            return out;
        };
        QCOMPARE(lines(first), table(QString(), true));
        QCOMPARE(lines(reset), table(QStringLiteral("file:///problem.html"), false));
        // The match rule must sit directly after Restriction/Allowed.
        const auto match = std::find_if(first.begin(), first.end(), [](const auto& entry) {
            return entry.key == QLatin1String(SettingsKeys::kMatch);
        });
        QVERIFY(match != first.end() && match != first.begin());
        QCOMPARE(match->section, QStringLiteral("Restriction"));
        QCOMPARE(match->value, QStringLiteral("Host"));
        QCOMPARE((match - 1)->section, QStringLiteral("Restriction"));
        QCOMPARE((match - 1)->key, QStringLiteral("Allowed"));
        first.erase(match);
        QCOMPARE(reset.size(), first.size());
        // With the match rule removed, both lists pair up by index, and only Home differs in
        // value.
        for (size_t i = 0; i < first.size(); ++i) {
            QCOMPARE(first[i].section, reset[i].section);
            QCOMPARE(first[i].key, reset[i].key);
            const bool isHome = first[i].section == QLatin1String(SettingsKeys::kHome);
            QCOMPARE(reset[i].value, isHome ? QStringLiteral("file:///problem.html") : QString());
            QCOMPARE(first[i].value, QString());
        }
        QCOMPARE(first.front().section, QStringLiteral("AboutImage"));
        // The last entry is Version, so the one before it is the last tool slot, ToolName/100.
        QCOMPARE(first[first.size() - 2].section, QStringLiteral("ToolName"));
        QCOMPARE(first[first.size() - 2].key, QStringLiteral("100"));
        QCOMPARE(first.back().section, QStringLiteral("Version"));
    }

    // Re-initialising keeps the administrator's rule; a locked rule is never written.
    void matchRuleKeptByReinitialiseAndLock() {
        using namespace SettingsKeys;
        // The first start writes Host. A user's Contains then survives reinitialise, whose entries
        // leave Match out.
        QVERIFY(runFirstStartIfNeeded(*m_store));
        QCOMPARE(m_store->read(kRestriction, kMatch), QStringLiteral("Host"));
        m_store->write(kRestriction, kMatch, QStringLiteral("Contains"));
        reinitialise(*m_store, QStringLiteral("file:///problem.html"));
        QCOMPARE(m_store->read(kRestriction, kMatch), QStringLiteral("Contains"));

        // With the rule locked to Contains, the first start skips Match entirely, and the user
        // file never mentions it.
        QVERIFY(QFile::remove(m_file));
        m_store = std::make_unique<SettingsStore>(
            m_file, lockedSystemFile("[Restriction]\nMatch=Contains\n"));
        QVERIFY(runFirstStartIfNeeded(*m_store));
        QCOMPARE(m_store->read(kRestriction, kMatch), QStringLiteral("Contains"));
        QVERIFY(!m_store->write(kRestriction, kMatch, QStringLiteral("Host")));
        QVERIFY(!fileText().contains(QStringLiteral("Match")));
    }

    // ButtonCount/Amount is not among the reinitialise entries, so it survives, while
    // CompanyInfo/9 is reset to empty and Home becomes the problem page. The first start does not
    // run again afterwards.
    void reinitialiseKeepsButtonCountAndMarker() {
        SettingsKeys::runFirstStartIfNeeded(*m_store);
        m_store->write(SettingsKeys::kButtonCount, SettingsKeys::kAmount, QStringLiteral("19"));
        m_store->write(SettingsKeys::kCompanyInfo, QStringLiteral("9"), QStringLiteral("www"));
        SettingsKeys::reinitialise(*m_store, QStringLiteral("file:///problem.html"));
        QCOMPARE(m_store->read(SettingsKeys::kButtonCount, SettingsKeys::kAmount),
                 QStringLiteral("19"));
        QCOMPARE(m_store->read(SettingsKeys::kCompanyInfo, QStringLiteral("9")), QString());
        QCOMPARE(m_store->read(SettingsKeys::kHome, SettingsKeys::kFirstKey),
                 QStringLiteral("file:///problem.html"));
        QVERIFY(!SettingsKeys::runFirstStartIfNeeded(*m_store));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
