/*
 * Keeps a list model in step with successive full lists by changing as little as it can. Each
 * row's first value is its identity, so a row must have at least one value and as many as there
 * are roles. apply compares old and new identities, then either resets the model or removes,
 * inserts and updates single rows, with changeValues reporting just the roles that differ.
 */
#include "features/inbox/queue/InboxKeyedRows.h"

#include <QSet>

namespace fenlark::inbox {

InboxKeyedRows::InboxKeyedRows(std::vector<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int InboxKeyedRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant InboxKeyedRows::data(const QModelIndex &index, int role) const
{
    // Roles start one past Qt::UserRole: UserRole + 1 gives column 0, the identity. Built-in roles
    // such as DisplayRole come out negative and return an invalid value.
    const int column = role - Qt::UserRole - 1;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || column < 0
        || column >= int(m_roles.size()))
        return {};
    return m_rows[std::size_t(index.row())][std::size_t(column)];
}

QHash<int, QByteArray> InboxKeyedRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + int(i), m_roles[i]);
    return names;
}

QVariant InboxKeyedRows::value(int row, const QByteArray &role) const
{
    if (row < 0 || row >= count())
        return {};
    for (std::size_t i = 0; i < m_roles.size(); ++i) {
        if (m_roles[i] == role)
            return m_rows[std::size_t(row)][i];
    }
    return {};
}

int InboxKeyedRows::rowOf(const QVariant &key) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].front() == key)
            return int(i);
    }
    return -1;
}

void InboxKeyedRows::changeValues(int row, Row values)
{
    Row &current = m_rows[std::size_t(row)];
    QList<int> changed;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (current[i] != values[i])
            changed.append(Qt::UserRole + 1 + int(i));
    }
    // An unchanged row sends no signal, so its delegate is not asked to read anything again.
    if (changed.isEmpty())
        return;
    current = std::move(values);
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, changed);
}

void InboxKeyedRows::apply(std::vector<Row> rows)
{
    const int before = count();
    QSet<QString> incoming;
    for (const Row &row : rows)
        incoming.insert(row.front().toString());
    QSet<QString> present;
    for (const Row &row : m_rows)
        present.insert(row.front().toString());

    // The rows that stay must keep their order; otherwise the list starts over.
    std::vector<QString> kept;
    for (const Row &row : m_rows) {
        if (incoming.contains(row.front().toString()))
            kept.push_back(row.front().toString());
    }
    std::vector<QString> keptIncoming;
    for (const Row &row : rows) {
        if (present.contains(row.front().toString()))
            keptIncoming.push_back(row.front().toString());
    }
    // A set drops duplicates, so fewer identities than rows means one is repeated, and such a list
    // cannot be matched row by row.
    if (kept != keptIncoming || incoming.size() != qsizetype(rows.size())) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    } else {
        // Going from the end keeps the indexes still to be visited valid after each erase.
        for (int i = count() - 1; i >= 0; --i) {
            if (!incoming.contains(m_rows[std::size_t(i)].front().toString())) {
                beginRemoveRows({}, i, i);
                m_rows.erase(m_rows.begin() + i);
                endRemoveRows();
            }
        }
        // What is left is now in the new list's order, so a mismatch at i can only be a new row.
        // From A, B, C to A, X, C: B has been removed, X is inserted at 1, and C then matches at
        // 2.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int at = int(i);
            if (at < count() && m_rows[i].front() == rows[i].front()) {
                changeValues(at, std::move(rows[i]));
            } else {
                beginInsertRows({}, at, at);
                m_rows.insert(m_rows.begin() + at, std::move(rows[i]));
                endInsertRows();
            }
        }
    }
    // Compares the totals once at the end, so swapping one row for another sends no countChanged.
    if (count() != before)
        Q_EMIT countChanged();
}

} // namespace fenlark::inbox
