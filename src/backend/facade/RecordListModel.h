#pragma once

#include "backend/facade/RowPatch.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fenlark::backend {

// One role of a record list: its QML name and how a record gives its value.
template<class T>
struct RecordRole
{
    QByteArray name;
    std::function<QVariant(const T &)> value;
};

// A list of records for QML. One role table drives roleNames() and data(). A new list is
// applied with the fewest changes it can find: rows kept at both ends by identity are updated
// in place (dataChanged on the rows that differ), the rows between are removed and inserted.
template<class T>
class RecordListModel : public QAbstractListModel
{
public:
    using IdOf = std::function<std::string_view(const T &)>;

    RecordListModel(std::vector<RecordRole<T>> roles, IdOf idOf, QObject *parent = nullptr)
        : QAbstractListModel(parent)
        , m_roles(std::move(roles))
        , m_idOf(std::move(idOf))
    {
    }

    const std::vector<T> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int column = role - Qt::UserRole;
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || column < 0
            || column >= int(m_roles.size()))
            return {};
        return m_roles[std::size_t(column)].value(m_rows[std::size_t(index.row())]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (std::size_t i = 0; i < m_roles.size(); ++i)
            names.insert(Qt::UserRole + int(i), m_roles[i].name);
        return names;
    }

    void setRows(std::vector<T> rows)
    {
        const std::size_t oldCount = m_rows.size();
        const std::size_t newCount = rows.size();
        std::size_t head = 0;
        while (head < oldCount && head < newCount && m_idOf(m_rows[head]) == m_idOf(rows[head]))
            ++head;
        std::size_t tail = 0;
        while (tail < oldCount - head && tail < newCount - head
               && m_idOf(m_rows[oldCount - 1 - tail]) == m_idOf(rows[newCount - 1 - tail]))
            ++tail;

        // Rows kept at the ends: which of them changed, as positions in the new list.
        std::vector<int> changed;
        for (std::size_t i = 0; i < head; ++i)
            if (!(m_rows[i] == rows[i]))
                changed.push_back(int(i));
        for (std::size_t i = 0; i < tail; ++i)
            if (!(m_rows[oldCount - 1 - i] == rows[newCount - 1 - i]))
                changed.push_back(int(newCount - 1 - i));

        const std::size_t removed = oldCount - head - tail;
        const std::size_t inserted = newCount - head - tail;
        if (removed > 0) {
            beginRemoveRows({}, int(head), int(head + removed - 1));
            m_rows.erase(m_rows.begin() + std::ptrdiff_t(head), m_rows.begin() + std::ptrdiff_t(head + removed));
            endRemoveRows();
        }
        if (inserted > 0) {
            beginInsertRows({}, int(head), int(head + inserted - 1));
            m_rows.insert(m_rows.begin() + std::ptrdiff_t(head), std::make_move_iterator(rows.begin() + std::ptrdiff_t(head)),
                          std::make_move_iterator(rows.begin() + std::ptrdiff_t(head + inserted)));
            endInsertRows();
        }
        std::sort(changed.begin(), changed.end());
        for (int row : changed)
            m_rows[std::size_t(row)] = std::move(rows[std::size_t(row)]);
        announceChanged(changed);
    }

    // Patches the rows in place: the rows it changed are announced with dataChanged, those it
    // removed with their removal; nothing else is compared or copied. Whether anything changed.
    bool patchRows(const RowPatchFunction<T> &patch)
    {
        std::vector<int> changed;
        std::vector<int> removed;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const RowPatch result = patch(m_rows[i]);
            if (result == RowPatch::Changed)
                changed.push_back(int(i));
            else if (result == RowPatch::Removed)
                removed.push_back(int(i));
        }
        // Runs of removed rows from the end, so that the positions before them hold.
        for (std::size_t end = removed.size(); end > 0;) {
            std::size_t start = end - 1;
            while (start > 0 && removed[start - 1] + 1 == removed[start])
                --start;
            beginRemoveRows({}, removed[start], removed[end - 1]);
            m_rows.erase(m_rows.begin() + removed[start], m_rows.begin() + removed[end - 1] + 1);
            endRemoveRows();
            end = start;
        }
        // A changed row moved up by the removed rows before it.
        std::size_t passed = 0;
        for (int &row : changed) {
            while (passed < removed.size() && removed[passed] < row)
                ++passed;
            row -= int(passed);
        }
        announceChanged(changed);
        return !changed.empty() || !removed.empty();
    }

private:
    // One dataChanged per run of neighbouring rows; the rows are sorted.
    void announceChanged(const std::vector<int> &changed)
    {
        for (std::size_t i = 0; i < changed.size();) {
            std::size_t j = i;
            while (j + 1 < changed.size() && changed[j + 1] == changed[j] + 1)
                ++j;
            Q_EMIT dataChanged(index(changed[i]), index(changed[j]));
            i = j + 1;
        }
    }

    std::vector<RecordRole<T>> m_roles;
    IdOf m_idOf;
    std::vector<T> m_rows;
};

} // namespace fenlark::backend
