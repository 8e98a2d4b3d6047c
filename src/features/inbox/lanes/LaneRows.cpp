/*
 * Serves rows of values as a list model, with one role per column and the first column as the
 * row's key. New rows are compared with the old by key: if some were merely left out, these are
 * removed singly and changed values announced, so a view can keep its other rows; any other change
 * resets the model. Each row needs a value for every role.
 */
#include "features/inbox/lanes/LaneRows.h"

#include <algorithm>

namespace fenlark::inbox::lanes {

namespace {

bool sameKey(const LaneRows::Row &a, const LaneRows::Row &b)
{
    return a.front() == b.front();
}

} // namespace

LaneRows::LaneRows(std::vector<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int LaneRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LaneRows::data(const QModelIndex &index, int role) const
{
    // Roles count up from Qt::UserRole, so UserRole + 2 is column 2; built-in roles such as
    // DisplayRole come out negative and give an empty value.
    const int column = role - Qt::UserRole;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || column < 0
        || column >= int(m_roles.size()))
        return {};
    return m_rows[std::size_t(index.row())][std::size_t(column)];
}

QHash<int, QByteArray> LaneRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles[i]);
    return names;
}

void LaneRows::apply(std::vector<Row> rows)
{
    const int before = count();
    if (removeDropped(rows)) {
        // After the removal both lists have the same keys at the same positions, which the update
        // relies on.
        updateValues(std::move(rows));
    } else {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    if (count() != before)
        Q_EMIT countChanged();
}

// From A, B, C, D to A, C it drops indexes 1 and 3, removing 3 first. From A, B, C to A, C, B the
// last B finds no match, so it returns false with the model still untouched.
bool LaneRows::removeDropped(const std::vector<Row> &rows)
{
    // The new keys must be the old ones in order with some left out: a row hidden at once.
    std::size_t next = 0;
    std::vector<int> dropped;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (next < rows.size() && sameKey(m_rows[i], rows[next]))
            ++next;
        else
            dropped.push_back(int(i));
    }
    if (next != rows.size())
        return false;
    // From the end, so the indexes still to remove stay valid.
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
        beginRemoveRows({}, *it, *it);
        m_rows.erase(m_rows.begin() + *it);
        endRemoveRows();
    }
    return true;
}

void LaneRows::updateValues(std::vector<Row> rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QList<int> changed;
        // Starts at 1 because the keys in column 0 are known to match.
        for (std::size_t c = 1; c < m_roles.size(); ++c)
            if (rows[r][c] != m_rows[r][c])
                changed.append(Qt::UserRole + int(c));
        if (changed.isEmpty())
            continue;
        m_rows[r] = std::move(rows[r]);
        const QModelIndex at = index(int(r));
        Q_EMIT dataChanged(at, at, changed);
    }
}

QVariant LaneRows::value(int row, const QByteArray &role) const
{
    const auto found = std::find(m_roles.begin(), m_roles.end(), role);
    if (row < 0 || row >= count() || found == m_roles.end())
        return {};
    return m_rows[std::size_t(row)][std::size_t(found - m_roles.begin())];
}

QStringList LaneRows::keys() const
{
    QStringList keys;
    for (const auto &row : m_rows)
        keys.append(row.front().toString());
    return keys;
}

} // namespace fenlark::inbox::lanes
