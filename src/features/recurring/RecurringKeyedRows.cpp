/*
 * Holds a flat list model in which a role's number is its position in the role table plus
 * Qt::UserRole, so reading a value is two index lookups. Each row must carry as many values as the
 * table has roles, since the row is indexed without a check of its own length.
 */
#include "features/recurring/RecurringKeyedRows.h"

#include <algorithm>

namespace fenlark::recurring {

RecurringKeyedRows::RecurringKeyedRows(std::vector<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int RecurringKeyedRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecurringKeyedRows::data(const QModelIndex &index, int role) const
{
    // With roles {identity, title}, Qt::UserRole + 1 is column 1, the title. Built-in roles such
    // as Qt::DisplayRole lie below Qt::UserRole, give a negative column and read as an invalid
    // QVariant.
    const int column = role - Qt::UserRole;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || column < 0
        || column >= int(m_roles.size()))
        return {};
    return m_rows[std::size_t(index.row())][std::size_t(column)];
}

QHash<int, QByteArray> RecurringKeyedRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles[i]);
    return names;
}

void RecurringKeyedRows::apply(std::vector<Row> rows)
{
    // The size test must come first, because this form of std::equal reads as many old rows as
    // there are new ones. Two empty lists count as the same and signal nothing.
    const bool sameKeys = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(), [](const Row &a, const Row &b) { return a.front() == b.front(); });
    if (!sameKeys) {
        // Taken before the move, which gives away the contents of `rows`.
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges)
            Q_EMIT countChanged();
        return;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QList<int> changed;
        // Column 0 is skipped: the identities were just found equal.
        for (std::size_t c = 1; c < m_roles.size(); ++c)
            if (rows[r][c] != m_rows[r][c])
                changed.append(Qt::UserRole + int(c));
        if (changed.isEmpty())
            continue;
        // Stored before dataChanged, so a view that reads back at once gets the new values.
        m_rows[r] = std::move(rows[r]);
        const QModelIndex at = index(int(r));
        Q_EMIT dataChanged(at, at, changed);
    }
}

QVariant RecurringKeyedRows::value(int row, const QByteArray &role) const
{
    const auto found = std::find(m_roles.begin(), m_roles.end(), role);
    if (row < 0 || row >= count() || found == m_roles.end())
        return {};
    return m_rows[std::size_t(row)][std::size_t(found - m_roles.begin())];
}

} // namespace fenlark::recurring
