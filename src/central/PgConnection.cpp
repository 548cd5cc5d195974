/*
 * Opens a named Qt PostgreSQL connection from the central settings, with libpq timeouts and
 * keepalives set before connecting. Each instance registers under a unique name taken from a
 * process-wide counter, so several connections can exist side by side. open() checks the settings,
 * then the driver, then the connection itself, and finally caps statement time. The destructor
 * closes the connection and unregisters its name.
 */
#include "central/PgConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>

namespace {

// Atomic because connections are made on more than one thread; each fetch_add gives a distinct
// suffix, such as 0, 1, 2.
std::atomic<unsigned> connectionCounter{0};

}  // namespace

PgConnection::PgConnection(const CentralSettings& settings, const QString& user,
                           const QString& password)
    : m_name(QStringLiteral("zelvo-central-%1").arg(connectionCounter.fetch_add(1))),
      m_settings(settings) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    db.setHostName(settings.host);
    // An empty port leaves the driver's default in place.
    if (!settings.port.isEmpty()) db.setPort(settings.port.toInt());
    db.setDatabaseName(settings.database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(connectOptions(settings));
}

PgConnection::~PgConnection() {
    // The handle that database() returns is a temporary, so it is gone before removeDatabase drops
    // the name.
    database().close();
    QSqlDatabase::removeDatabase(m_name);
}

QString PgConnection::open() {
    const QString problem = m_settings.problem();
    // A settings problem is reported before any attempt to reach the server.
    if (!problem.isEmpty()) return problem;
    QSqlDatabase db = database();
    // An invalid handle means the QPSQL driver could not be loaded when the connection was added.
    if (!db.isValid())
        return QStringLiteral("The PostgreSQL driver of Qt (QPSQL) is not installed.");
    if (!db.open()) return message(db.lastError());
    QSqlQuery query(db);
    // 30000 ms is the half-minute cap. If it cannot be set, the connection is closed so the caller
    // never holds an open connection without it.
    if (!query.exec(QStringLiteral("SET statement_timeout = 30000"))) {
        const QString error = message(query.lastError());
        db.close();
        return error;
    }
    return QString();
}

QString PgConnection::connectOptions(const CentralSettings& settings) {
    QStringList options{
        QStringLiteral("connect_timeout=5"),
        QStringLiteral("tcp_user_timeout=10000"),
        QStringLiteral("keepalives=1"),
        QStringLiteral("keepalives_idle=30"),
        QStringLiteral("keepalives_interval=10"),
        QStringLiteral("keepalives_count=3"),
        QStringLiteral("application_name=zelvo-browser"),
    };
    // Added only when set; otherwise libpq's default SSL mode applies.
    if (!settings.sslMode.isEmpty()) options << QStringLiteral("sslmode=") + settings.sslMode;
    return options.join(QLatin1Char(';'));
}

QString PgConnection::message(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    // The database text is preferred because it carries the server's or libpq's own words.
    return text.isEmpty() ? error.text().trimmed() : text;
}
