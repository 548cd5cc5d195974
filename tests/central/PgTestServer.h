#pragma once

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUuid>
#include <QtTest>

// The throwaway PostgreSQL cluster that scripts/with-postgres.sh runs beside the tests, driven
// through its own tools (psql, pg_ctl) so that nothing of the code under test checks itself.
class PgTestServer {
public:
    PgTestServer()
        : m_port(qEnvironmentVariable("ZELVO_TEST_PG_PORT")),
          m_password(qEnvironmentVariable("ZELVO_TEST_PG_PASSWORD")),
          m_data(qEnvironmentVariable("ZELVO_TEST_PG_DATA")),
          m_bin(qEnvironmentVariable("ZELVO_TEST_PG_BIN")),
          m_owner(qEnvironmentVariable("ZELVO_TEST_PG_AS")) {}

    bool available() const { return !m_port.isEmpty() && !m_password.isEmpty(); }
    // A run that promised a cluster (scripts/test.sh) fails without one; a plain ctest skips.
    static bool required() { return qEnvironmentVariableIsSet("ZELVO_REQUIRE_PG"); }
    QString port() const { return m_port; }

    // psql as the superuser, or as `login` with `password`; the output rows, '|' between
    // columns. An empty *error means success.
    QStringList psql(const QString& database, const QStringList& arguments, QString* error,
                     const QString& login = QStringLiteral("postgres"),
                     const QString& password = {}) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGPASSWORD"), password.isEmpty() ? m_password : password);
        env.remove(QStringLiteral("PGPASSFILE"));
        process.setProcessEnvironment(env);
        process.start(
            m_bin + QStringLiteral("/psql"),
            QStringList{QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                        m_port, QStringLiteral("-U"), login, QStringLiteral("-d"), database,
                        QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"),
                        QStringLiteral("-F|"), QStringLiteral("-v"),
                        QStringLiteral("ON_ERROR_STOP=1")} +
                arguments);
        const bool finished = process.waitForFinished(60'000);
        const QString stderrText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            *error = stderrText.isEmpty() ? QStringLiteral("psql failed") : stderrText;
        else
            error->clear();
        QStringList rows =
            QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        rows.removeAll(QString());
        return rows;
    }

    QStringList sql(const QString& database, const QString& statement) const {
        QString error;
        const QStringList rows = psql(database, {QStringLiteral("-c"), statement}, &error);
        if (!error.isEmpty()) qWarning("psql: %s", qPrintable(error));
        return rows;
    }

    // A database of its own with the central log's schema from `schemaFile`; its name.
    QString createDatabase(const QString& schemaFile) const {
        const QString name =
            QStringLiteral("zelvo_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        QString error;
        psql(QStringLiteral("postgres"), {QStringLiteral("-c"), "CREATE DATABASE " + name}, &error);
        if (error.isEmpty()) psql(name, {QStringLiteral("-f"), schemaFile}, &error);
        if (!error.isEmpty()) qWarning("createDatabase: %s", qPrintable(error));
        return error.isEmpty() ? name : QString();
    }

    // A login in the writer group, as the administrator makes one per machine.
    QString createWriter(const QString& password) const {
        const QString name =
            QStringLiteral("writer_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        sql(QStringLiteral("postgres"), QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN "
                                                       "ROLE zelvo_writer")
                                            .arg(name, password));
        return name;
    }

    // A login that may only read the visits of `database`, as the administrator makes one to
    // view the log; its name.
    QString createReader(const QString& database, const QString& password) const {
        const QString name = QStringLiteral("admin_") + database;
        sql(database, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'; GRANT SELECT ON visits "
                                     "TO %1")
                          .arg(name, password));
        return name;
    }

    bool stop() const {
        return pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
    }
    bool start() const {
        return pgCtl({QStringLiteral("-l"), m_data + QStringLiteral("/../server.log"),
                      QStringLiteral("start")});
    }

private:
    bool pgCtl(const QStringList& arguments) const {
        QStringList command{m_bin + QStringLiteral("/pg_ctl"),
                            QStringLiteral("-D"),
                            m_data,
                            QStringLiteral("-w"),
                            QStringLiteral("-t"),
                            QStringLiteral("60")};
        command += arguments;
        if (m_owner == QLatin1String("postgres") && ::geteuid() == 0)
            command = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), m_owner,
                                  QStringLiteral("--")} +
                      command;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(command.takeFirst(), command);
        return process.waitForFinished(90'000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QString m_port;
    QString m_password;
    QString m_data;
    QString m_bin;
    QString m_owner;
};

// A password file for libpq, as a machine's user keeps it; PGPASSFILE names it.
inline bool writePasswordFile(const QString& file, const QString& port, const QString& login,
                              const QString& password) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    out.write(QStringLiteral("127.0.0.1:%1:*:%2:%3\n").arg(port, login, password).toUtf8());
    out.close();
    // libpq ignores a file that others can read.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("PGPASSFILE", QFile::encodeName(file));
    return true;
}
