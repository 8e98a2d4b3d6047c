/*
 * Holds rows of values for a view and turns each new list into the smallest model signals it can.
 * `setRows` first indexes the new keys and checks the order of the kept ones, without touching the
 * held rows; only then does it remove, insert and update in place, or hand the whole list to
 * `replace`. Readers map a role to a column by its offset from Qt::UserRole, the same numbering
 * `roleNames` gives out and `update` reports.
 */
#include "KeyedRowsModel.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace fenlark::ui {

namespace {

// Keys compare as text, so the number 5 and the text "5" are the same key.
QString keyOf(const KeyedRowsModel::Row &row)
{
    return row.empty() ? QString() : row.front().toString();
}

} // namespace

ui::KeyedRowsModel::KeyedRowsModel(std::vector<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int KeyedRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant KeyedRowsModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || std::size_t(column) >= m_roles.size())
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    // A row may hold fewer values than there are roles; the missing ones read as invalid.
    return std::size_t(column) < row.size() ? row[std::size_t(column)] : QVariant();
}

QHash<int, QByteArray> KeyedRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles[i]);
    return names;
}

QVariant KeyedRowsModel::value(int row, const QByteArray &role) const
{
    const auto found = std::find(m_roles.begin(), m_roles.end(), role);
    if (row < 0 || row >= count() || found == m_roles.end())
        return {};
    const Row &values = m_rows[std::size_t(row)];
    const auto column = std::size_t(found - m_roles.begin());
    return column < values.size() ? values[column] : QVariant();
}

void KeyedRowsModel::setRows(std::vector<Row> rows)
{
    // Where each new key stands; a repeated key cannot be followed row by row.
    QHash<QString, std::size_t> next;
    next.reserve(qsizetype(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (next.contains(keyOf(rows[i])))
            return replace(std::move(rows));
        else
            next.insert(keyOf(rows[i]), i);
    // The kept keys must keep their order, else the list is laid out anew.
    std::size_t last = 0;
    bool first = true;
    for (const Row &row : m_rows) {
        const auto found = next.constFind(keyOf(row));
        if (found == next.constEnd())
            continue;
        // Held A, B, C against new A, X, C gives positions 0 and 2, so the edit goes on; against
        // new C, A it gives 1 then 0 and the list is replaced. Equality catches a key repeated
        // among the held rows, which finds the same position twice.
        if (!first && *found <= last)
            return replace(std::move(rows));
        last = *found;
        first = false;
    }

    // Taken before the edits, since removals and insertions can cancel out; countChanged is then
    // sent at most once, after the last edit.
    const int before = count();
    // The rows whose key went, in runs from the end so that indexes stay true.
    for (std::size_t end = m_rows.size(); end > 0;) {
        if (next.contains(keyOf(m_rows[end - 1]))) {
            --end;
            continue;
        }
        std::size_t start = end - 1;
        while (start > 0 && !next.contains(keyOf(m_rows[start - 1])))
            --start;
        // The model's last row is inclusive while `end` is one past the run, hence the minus one.
        beginRemoveRows({}, int(start), int(end) - 1);
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(start), m_rows.begin() + std::ptrdiff_t(end));
        endRemoveRows();
        end = start;
    }
    // What is left is the kept rows in the new order: new keys go in between.
    std::size_t at = 0;
    for (Row &row : rows) {
        // The held rows are now a subsequence of the new list, so a key that differs here can only
        // be a new one.
        if (at < m_rows.size() && keyOf(m_rows[at]) == keyOf(row)) {
            update(at, std::move(row));
        } else {
            beginInsertRows({}, int(at), int(at));
            m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), std::move(row));
            endInsertRows();
        }
        ++at;
    }
    if (count() != before)
        Q_EMIT countChanged();
}

void KeyedRowsModel::replace(std::vector<Row> rows)
{
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

void KeyedRowsModel::update(std::size_t at, Row row)
{
    Row &held = m_rows[at];
    if (held == row)
        return;
    QList<int> changed;
    // Runs to the longer of the two rows, so a column gained or lost counts as changed.
    for (std::size_t c = 0; c < std::max(row.size(), held.size()); ++c)
        if (c >= row.size() || c >= held.size() || row[c] != held[c])
            changed.append(Qt::UserRole + int(c));
    // Stored before the signal, because views read the new values back while handling it.
    held = std::move(row);
    const QModelIndex index = this->index(int(at));
    Q_EMIT dataChanged(index, index, changed);
}

} // namespace fenlark::ui
