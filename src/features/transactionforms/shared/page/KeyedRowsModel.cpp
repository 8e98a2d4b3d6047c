/*
 * Serves rows of plain values to a view and turns each new list into small row changes. A role
 * number is Qt::UserRole plus the value's position in the row, and roleNames, data and value all
 * rest on that order. setRows edits m_rows in place, wrapping each change in the matching begin
 * and end calls so that attached views stay in step. It tells countChanged last, once the rows are
 * final.
 */
#include "features/transactionforms/shared/page/KeyedRowsModel.h"

#include <algorithm>
#include <utility>

namespace fenlark::transactionforms {

namespace {

// An empty row has no key and matches nothing, not even itself, so setRows drops it and inserts it
// anew each time.
bool sameKey(const KeyedRowsModel::Row &a, const KeyedRowsModel::Row &b)
{
    return !a.isEmpty() && !b.isEmpty() && a.front() == b.front();
}

} // namespace

KeyedRowsModel::KeyedRowsModel(QList<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int KeyedRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant KeyedRowsModel::data(const QModelIndex &index, int role) const
{
    // With roles {id, name}, Qt::UserRole + 1 gives column 1, the name. Built-in roles such as
    // Qt::DisplayRole lie below Qt::UserRole, come out negative and get an invalid value.
    const int column = role - Qt::UserRole;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || column < 0
        || column >= m_roles.size())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    // A row may hold fewer values than there are roles; the missing ones read as invalid.
    return column < row.size() ? row[column] : QVariant();
}

QHash<int, QByteArray> KeyedRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i]);
    return names;
}

QVariant KeyedRowsModel::value(int row, const QByteArray &role) const
{
    // An unknown role gives -1, which the range test below turns into an invalid value.
    const qsizetype column = m_roles.indexOf(role);
    if (row < 0 || row >= rowCount() || column < 0)
        return {};
    const Row &values = m_rows[static_cast<size_t>(row)];
    return column < values.size() ? values[column] : QVariant();
}

void KeyedRowsModel::setRows(std::vector<Row> rows)
{
    const int before = rowCount();
    // Walk both lists in order: an old row whose key does not come next is dropped when the new
    // list no longer has it, a new key not yet shown is inserted, and a kept row is updated.
    size_t at = 0;
    // On each turn the first `at` shown rows already equal the first `i` new ones. From A B C to C
    // A: A is still wanted, so C is taken from place 2 and inserted at 0, A then matches at 1, and
    // B is left for the tail removal.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &next = rows[i];
        while (at < m_rows.size() && !sameKey(m_rows[at], next)) {
            // Only the new rows from `i` on are searched, as the earlier ones are already placed.
            const bool stays = std::any_of(rows.begin() + static_cast<std::ptrdiff_t>(i), rows.end(),
                                           [this, at](const Row &row) { return sameKey(row, m_rows[at]); });
            if (stays)
                break;
            beginRemoveRows({}, static_cast<int>(at), static_cast<int>(at));
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(at));
            endRemoveRows();
        }
        if (at < m_rows.size() && sameKey(m_rows[at], next)) {
            if (m_rows[at] != next) {
                m_rows[at] = next;
                Q_EMIT dataChanged(index(static_cast<int>(at)), index(static_cast<int>(at)));
            }
        } else {
            // A key shown further down moves here: it leaves its old place first.
            const auto later = std::find_if(m_rows.begin() + static_cast<std::ptrdiff_t>(at), m_rows.end(),
                                            [&next](const Row &row) { return sameKey(row, next); });
            // The old place is never before `at`, so taking the row out does not shift the place
            // it is inserted at. Without this removal the key would be shown twice.
            if (later != m_rows.end()) {
                const int from = static_cast<int>(later - m_rows.begin());
                beginRemoveRows({}, from, from);
                m_rows.erase(later);
                endRemoveRows();
            }
            beginInsertRows({}, static_cast<int>(at), static_cast<int>(at));
            m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), next);
            endInsertRows();
        }
        ++at;
    }
    // Whatever is left past `at` has no place in the new list. The guard matters because a removal
    // needs a last row not before its first.
    if (at < m_rows.size()) {
        beginRemoveRows({}, static_cast<int>(at), static_cast<int>(m_rows.size()) - 1);
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(at), m_rows.end());
        endRemoveRows();
    }
    // Compares only the totals: swapping one row for another changes the list but not the count.
    if (rowCount() != before)
        Q_EMIT countChanged();
}

} // namespace fenlark::transactionforms
