#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "state/VisitLogQuery.h"

// The administrator's log as a table: time, address, refused. It holds the rows a view has
// scrolled to, read a page at a time newest first, so the first screen costs one page
// whatever the log's length.
class AdminLogModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { TimeColumn, AddressColumn, RefusedColumn, ColumnCount };
    static constexpr int kPageRows = 200;

    AdminLogModel(VisitLogQuery query, QTimeZone zone, QObject* parent = nullptr);

    // Starts again from the newest row matching `filter`. The engine's error, or empty.
    QString reset(const VisitLogQuery::Filter& filter);
    const VisitLogQuery::Row* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static QString refusedText();
    static QString noTimeText();

private:
    VisitLogQuery::Result<QList<VisitLogQuery::Row>> nextPage();

    const VisitLogQuery m_query;
    QTimeZone m_zone;
    VisitLogQuery::Filter m_filter;
    QList<VisitLogQuery::Row> m_rows;
    bool m_atEnd = true;
};
