/*
 * Serves the filtered visit log to a table view one page at a time. reset reads the first page for
 * a new filter. fetchMore appends the next page, continuing after the id of the last held row,
 * whenever the view scrolls near the end. m_atEnd, set by each page read, tells the view when to
 * stop asking. Refused rows are drawn dark red, and times are shown in the zone given at
 * construction.
 */
#include "dialogs/AdminLogModel.h"

#include <QBrush>
#include <QColor>
#include <utility>

AdminLogModel::AdminLogModel(VisitLogQuery query, QTimeZone zone, QObject* parent)
    : QAbstractTableModel(parent), m_query(std::move(query)), m_zone(std::move(zone)) {}

QString AdminLogModel::refusedText() {
    return QStringLiteral("Refused");
}

QString AdminLogModel::noTimeText() {
    return QStringLiteral("(not recorded)");
}

QString AdminLogModel::reset(const VisitLogQuery::Filter& filter) {
    beginResetModel();
    m_filter = filter;
    m_rows.clear();
    // Rows are cleared first so nextPage starts from the newest row, at cursor 0.
    const auto page = nextPage();
    m_rows = page.value;
    endResetModel();
    return page.error;
}

VisitLogQuery::Result<QList<VisitLogQuery::Row>> AdminLogModel::nextPage() {
    // The cursor is the id of the last held row; an empty list passes 0, meaning start from the
    // newest.
    const auto page = m_query.page(m_filter, m_rows.isEmpty() ? 0 : m_rows.last().id, kPageRows);
    // An unreadable log ends the list, so the view does not ask for it again and again.
    m_atEnd = !page.ok() || page.value.size() < kPageRows;
    return page;
}

const VisitLogQuery::Row* AdminLogModel::rowAt(int row) const {
    // Any row out of range, including the -1 of an invalid index, gives null.
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

int AdminLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AdminLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AdminLogModel::data(const QModelIndex& index, int role) const {
    const VisitLogQuery::Row* row = rowAt(index.row());
    if (!row) return {};
    // The colour applies to every column of a refused row.
    if (role == Qt::ForegroundRole && row->refused) return QBrush(QColor(0xa0, 0, 0));
    // Tooltips carry the same text as the cells.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (index.column()) {
        case TimeColumn:
            return row->at.isValid()
                       ? row->at.toTimeZone(m_zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                       : noTimeText();
        case AddressColumn:
            return row->address;
        case RefusedColumn:
            return row->refused ? refusedText() : QString();
    }
    return {};
}

QVariant AdminLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case TimeColumn:
            return QStringLiteral("Time");
        case AddressColumn:
            return QStringLiteral("Address");
        case RefusedColumn:
            return QStringLiteral("Refused");
    }
    return {};
}

bool AdminLogModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_atEnd;
}

void AdminLogModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const auto page = nextPage();
    // An empty page, which happens when the log holds an exact multiple of 200 rows, inserts
    // nothing; nextPage has already set m_atEnd.
    if (page.value.isEmpty()) return;
    const int first = int(m_rows.size());
    // The range is inclusive: a 200-row page after 200 held rows inserts rows 200 to 399.
    beginInsertRows({}, first, first + int(page.value.size()) - 1);
    m_rows << page.value;
    endInsertRows();
}
