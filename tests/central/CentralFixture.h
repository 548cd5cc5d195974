#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "central/CentralOutbox.h"
#include "central/CentralUploader.h"
#include "state/LinksDatabase.h"
#include "state/OutboxSchema.h"

// One simulated machine: its own links database with the queue, and the delivery options
// of a quick test (short pauses, small batches).
class TestMachine {
public:
    TestMachine() { reset(); }

    QString file() const { return m_dir.filePath(QStringLiteral("Links.mdb")); }

    // A new, empty links database in place of the old one.
    void reset() {
        QFile::remove(file());
        QCOMPARE(LinksDatabase::createEmpty(file()), QString());
        QCOMPARE(OutboxSchema::install(file(), QStringLiteral("pupil")), QString());
    }

    void log(const QStringList& texts) const {
        for (const QString& text : texts)
            QCOMPARE(LinksDatabase(file()).appendVisit(text), QString());
    }

    qint64 queued() const {
        const CentralOutbox::Result<qint64> count = CentralOutbox(file()).queuedCount();
        return count.ok() ? count.value : -1;
    }

    CentralUploader::Options options(const QString& port, const QString& database,
                                     const QString& login, const QString& machine) const {
        CentralUploader::Options options;
        options.settings.host = QStringLiteral("127.0.0.1");
        options.settings.port = port;
        options.settings.database = database;
        options.settings.user = login;
        options.settings.machine = machine;
        options.databaseFile = file();
        options.batchSize = 3;
        options.idlePollMs = 50;
        options.firstRetryMs = 50;
        options.longestRetryMs = 400;
        return options;
    }

private:
    QTemporaryDir m_dir;
};

// "<prefix>1", "<prefix>2", ... as addresses of pages.
inline QStringList addresses(const QString& prefix, int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("https://%1.example/page%2").arg(prefix).arg(i);
    return list;
}
