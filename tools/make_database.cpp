// zelvo-make-database --if-missing <application directory>
//
// Puts an empty links database with the schema into the application directory unless the
// directory holds one already, its name in any letter case; an existing file is never
// opened or changed.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "state/AppPaths.h"
#include "state/LinksDatabase.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 || arguments.at(1) != QLatin1String("--if-missing")) {
        std::fprintf(stderr, "usage: zelvo-make-database --if-missing <application directory>\n");
        return 2;
    }

    const AppPaths paths = AppPaths::withPagesInside(arguments.at(2));
    if (paths.databaseExists()) return 0;
    const QString error = LinksDatabase::createEmpty(paths.database());
    // Another process may have created the file in the meantime; that is success too.
    if (error.isEmpty() || AppPaths::withPagesInside(arguments.at(2)).databaseExists()) return 0;
    std::fprintf(stderr, "zelvo-make-database: %s\n", qPrintable(error));
    return 1;
}
