/*
 * Holds a flat list of rows whose values are matched to the role names by position. apply() takes
 * a whole new set of rows and chooses between a reset, when the rows' identities or their order
 * differ, and dataChanged for just the rows that differ.
 */
#include "features/recurring/panels/RecurringPanelRowsModel.h"

namespace fenlark::recurring {

RecurringPanelRowsModel::RecurringPanelRowsModel(std::vector<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int RecurringPanelRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant RecurringPanelRowsModel::data(const QModelIndex &index, int role) const
{
    // Roles are numbered from Qt::UserRole in the order of m_roles, as in roleNames(), so the
    // third name is UserRole + 2 and reads column 2.
    const int column = role - Qt::UserRole;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || column < 0
        || column >= int(m_roles.size()))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    return std::size_t(column) < row.size() ? row[std::size_t(column)] : QVariant();
}

QHash<int, QByteArray> RecurringPanelRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles[i]);
    return names;
}

QVariant RecurringPanelRowsModel::value(int row, const QByteArray &role) const
{
    if (row < 0 || row >= count())
        return {};
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        if (m_roles[i] == role)
            return i < m_rows[std::size_t(row)].size() ? m_rows[std::size_t(row)][i] : QVariant();
    return {};
}

void RecurringPanelRowsModel::apply(std::vector<Row> rows)
{
    // The first column is a row's identity. Going from a, b to b, a resets the model without
    // countChanged; the same a, b with another value changed on b sends one dataChanged.
    const auto identity = [](const Row &row) { return row.empty() ? QVariant() : row.front(); };
    bool sameIdentities = rows.size() == m_rows.size();
    for (std::size_t i = 0; sameIdentities && i < rows.size(); ++i)
        sameIdentities = identity(rows[i]) == identity(m_rows[i]);
    if (!sameIdentities) {
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges)
            Q_EMIT countChanged();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        QList<int> changed;
        for (std::size_t r = 0; r < rows[i].size(); ++r)
            if (r >= m_rows[i].size() || rows[i][r] != m_rows[i][r])
                changed << Qt::UserRole + int(r);
        // Comes after the comparison above, which still needs the old row.
        m_rows[i] = std::move(rows[i]);
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, changed);
    }
}

} // namespace fenlark::recurring
