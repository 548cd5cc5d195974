/*
 * Tests ApplicationDirectory on real folders under a temporary root. resolve picks the
 * executable's folder when a database file sits beside the executable. Otherwise it picks the user
 * folder, creating it and copying the database and tip file from the shared folder when they are
 * missing. place and contents write and read back a flat folder as a name-to-bytes map, so each
 * row's folders can be compared whole. Further slots check that copies are writable and how the
 * shared and user folders are derived.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "state/AppPaths.h"
#include "state/ApplicationDirectory.h"

using Files = QMap<QString, QByteArray>;
// Registers the map with the meta-type system so it can serve as a test data column.
Q_DECLARE_METATYPE(Files)

// Which folder the program works in, and what it copies there, on real folders: the
// executable's, the user's and the shared data folder of an installed package.
class ApplicationDirectoryTest : public QObject {
    Q_OBJECT

    static void place(const QString& folder, const Files& files) {
        // place creates the folder even for an empty map, so the executable and shared folders
        // exist in every row.
        QDir().mkpath(folder);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(folder + QLatin1Char('/') + it.key());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
    }

    static Files contents(const QString& folder) {
        Files files;
        // Hidden files are listed too, so any dot-named file left behind also appears in the
        // comparison.
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : names) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly)) files.insert(name, file.readAll());
        }
        return files;
    }

private slots:
    void resolvesAndFillsTheUserFolder_data() {
        QTest::addColumn<Files>("executable");
        QTest::addColumn<Files>("user");
        QTest::addColumn<Files>("shared");
        QTest::addColumn<bool>("runsFromExecutableFolder");
        QTest::addColumn<Files>("userAfter");

        const Files shipped{{"Links.mdb", "shipped db"}, {"T34.txt", "shipped tips"}};
        // A database beside the executable, in any letter case, keeps the program in that folder
        // and no user folder is made; the tip file alone is not enough.
        QTest::newRow("build tree: database beside the executable")
            << Files{{"Links.mdb", "db"}} << Files{} << shipped << true << Files{};
        QTest::newRow("build tree: database name in another case")
            << Files{{"LINKS.MDB", "db"}} << Files{} << shipped << true << Files{};
        QTest::newRow("tip file alone does not make the executable's folder the home")
            << Files{{"T34.txt", "tips"}} << Files{} << shipped << false << shipped;
        QTest::newRow("installed, first start: both copied into a new user folder")
            << Files{} << Files{} << shipped << false << shipped;
        // Files already in the user folder are kept and only missing ones are copied; a database
        // name in another case counts as present.
        QTest::newRow("user's database and tips are never replaced")
            << Files{} << Files{{"Links.mdb", "mine"}, {"T34.txt", "mine + added tip"}} << shipped
            << false << Files{{"Links.mdb", "mine"}, {"T34.txt", "mine + added tip"}};
        QTest::newRow("a deleted database comes back, the tips stay")
            << Files{} << Files{{"T34.txt", "mine"}} << shipped << false
            << Files{{"Links.mdb", "shipped db"}, {"T34.txt", "mine"}};
        QTest::newRow("user's database in another case is the database")
            << Files{} << Files{{"links.mdb", "mine"}} << shipped << false
            << Files{{"links.mdb", "mine"}, {"T34.txt", "shipped tips"}};
        // A leftover .part file does not count as the database. Both files are copied, and
        // userAfter lists only those two, so the .part file is gone afterwards.
        QTest::newRow("a copy cut short earlier is redone")
            << Files{} << Files{{"Links.mdb.part", "shi"}} << shipped << false << shipped;
        // With nothing shared, the user folder is still created and chosen but stays empty.
        QTest::newRow("nothing installed: the user folder stays without a database")
            << Files{} << Files{} << Files{} << false << Files{};
    }

    void resolvesAndFillsTheUserFolder() {
        QFETCH(Files, executable);
        QFETCH(Files, user);
        QFETCH(Files, shared);
        QFETCH(bool, runsFromExecutableFolder);
        QFETCH(Files, userAfter);

        QTemporaryDir root;
        const QString executableDir = root.filePath(QStringLiteral("bin"));
        const QString userDir = root.filePath(QStringLiteral("home/.local/share/Zelvo"));
        const QString sharedDir = root.filePath(QStringLiteral("share/zelvo-browser"));
        place(executableDir, executable);
        // The user folder is made only when a row gives files, so the first-start rows check that
        // resolve creates it.
        if (!user.isEmpty()) place(userDir, user);
        place(sharedDir, shared);

        const AppPaths folders = ApplicationDirectory::resolve(executableDir, userDir, sharedDir);

        if (runsFromExecutableFolder) {
            QCOMPARE(folders.directory(), executableDir);
            // The pages folder sits under the executable's folder in the build-tree case and under
            // the shared folder otherwise.
            QCOMPARE(folders.pagesDirectory(), executableDir + QStringLiteral("/pages"));
            QVERIFY(!QFileInfo::exists(userDir));
        } else {
            QCOMPARE(folders.directory(), userDir);
            QCOMPARE(folders.pagesDirectory(), sharedDir + QStringLiteral("/pages"));
            QVERIFY(QFileInfo(userDir).isDir());
        }
        QCOMPARE(contents(userDir), userAfter);
        // resolve must leave the shared folder unchanged in every row.
        QCOMPARE(contents(sharedDir), shared);
    }

    // The package installs its files read-only for users; the user's copies must take
    // the wizard's appended tips and the visit log.
    void copiesAreWritableByTheUser() {
        QTemporaryDir root;
        const QString sharedDir = root.filePath(QStringLiteral("share"));
        place(sharedDir, {{"Links.mdb", "db"}, {"T34.txt", "tips"}});
        // The shared files are made read-only for everyone, so a copy that kept the source
        // permissions could not be appended to.
        for (const char* name : {"Links.mdb", "T34.txt"})
            QFile::setPermissions(sharedDir + QLatin1Char('/') + QLatin1String(name),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString userDir = root.filePath(QStringLiteral("user"));

        ApplicationDirectory::resolve(root.filePath(QStringLiteral("bin")), userDir, sharedDir);

        for (const char* name : {"Links.mdb", "T34.txt"}) {
            QFile copy(userDir + QLatin1Char('/') + QLatin1String(name));
            // Opening each copy for append shows the user can write to it.
            QVERIFY2(copy.open(QIODevice::Append), name);
        }
    }

    void sharedDataIsTheInstallLayoutsDataFolder() {
        // The shared folder is the bin folder's parent joined with share and the program's data
        // folder name.
        QCOMPARE(ApplicationDirectory::sharedDataDirectory(QStringLiteral("/usr/bin")),
                 QStringLiteral("/usr/share/zelvo-browser"));
        QCOMPARE(ApplicationDirectory::sharedDataDirectory(QStringLiteral("/opt/zelvo/bin")),
                 QStringLiteral("/opt/zelvo/share/zelvo-browser"));
    }

    void userFolderFollowsXdgDataHome() {
        // The variable is saved and put back afterwards only if it was set before, so an unset
        // variable stays unset.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/srv/data");
        QCOMPARE(ApplicationDirectory::userDirectory(), QStringLiteral("/srv/data/Zelvo"));
        qunsetenv("XDG_DATA_HOME");
        // Without XDG_DATA_HOME the user folder falls back to .local/share under the home folder.
        QCOMPARE(ApplicationDirectory::userDirectory(),
                 QDir::homePath() + QStringLiteral("/.local/share/Zelvo"));
        if (!saved.isNull()) qputenv("XDG_DATA_HOME", saved);
    }
};

QTEST_GUILESS_MAIN(ApplicationDirectoryTest)
#include "tst_applicationdirectory.moc"
