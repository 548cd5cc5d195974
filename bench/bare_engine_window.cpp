// The anchor of bench_first_page: the least a program can do to show one page and log it.
// One QWebEngineView loads the address it is given and, when the load has finished, appends
// the same Visited row as the browser, through the same SQLite connect options.
//
//     bare_engine_window <address> <database file>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

namespace {

// One self-contained call, as the browser's visit log makes it.
bool appendVisit(const QString& file, const QString& address) {
    const QString name = QStringLiteral("bare-visit");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        db.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?mode=rw"));
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.prepare(QStringLiteral("INSERT INTO Visited (Visited) VALUES (?)"));
            query.addBindValue(address);
            ok = ok && query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: bare_engine_window <address> <database file>\n");
        return 2;
    }
    const QString database = arguments.at(2);
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, &view, [&](bool ok) {
        if (ok && !appendVisit(database, view.url().toString()))
            std::fprintf(stderr, "bare_engine_window: the visit was not logged\n");
    });
    view.load(QUrl(arguments.at(1)));
    view.showMaximized();
    return application.exec();
}
