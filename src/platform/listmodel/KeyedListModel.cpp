#include "platform/listmodel/KeyedListModel.h"

#include "platform/listmodel/KeyMatching.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace fenlark::listmodel {

KeyedListModel::KeyedListModel(std::vector<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int KeyedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.parent().isValid() || index.row() >= count() || column < 0
        || std::size_t(column) >= m_roles.size())
        return {};
    return valueAt(Side::Held, index.row(), column);
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles[i]);
    return names;
}

QVariant KeyedListModel::value(int row, QByteArrayView role) const
{
    const auto found = std::find(m_roles.begin(), m_roles.end(), role);
    if (row < 0 || row >= count() || found == m_roles.end())
        return {};
    return valueAt(Side::Held, row, int(found - m_roles.begin()));
}

void KeyedListModel::applyIncoming()
{
    const int before = sizeOf(Side::Held);
    const int after = sizeOf(Side::Incoming);
    if (before == 0 || after == 0) {
        if (before > 0) {
            beginRemoveRows({}, 0, before - 1);
            eraseHeld(0, before - 1);
            endRemoveRows();
        } else if (after > 0) {
            beginInsertRows({}, 0, after - 1);
            insertIncoming(0, 0, after);
            endInsertRows();
        }
        if (before != after)
            Q_EMIT countChanged();
        return;
    }

    // Rows at both ends whose keys line up need no search.
    int head = 0;
    while (head < before && head < after && keyAt(Side::Held, head) == keyAt(Side::Incoming, head))
        ++head;
    int tail = 0;
    while (tail < before - head && tail < after - head
           && keyAt(Side::Held, before - 1 - tail) == keyAt(Side::Incoming, after - 1 - tail))
        ++tail;
    const int heldMiddle = before - head - tail;
    const int incomingMiddle = after - head - tail;

    // Between them, each held row finds the incoming row of its key. All keys are read before
    // any row moves, as moving a row moves its key's bytes.
    std::vector<std::string_view> heldKeys(static_cast<std::size_t>(heldMiddle));
    for (int i = 0; i < heldMiddle; ++i)
        heldKeys[std::size_t(i)] = keyAt(Side::Held, head + i).bytes();
    std::vector<std::string_view> incomingKeys(static_cast<std::size_t>(incomingMiddle));
    for (int j = 0; j < incomingMiddle; ++j)
        incomingKeys[std::size_t(j)] = keyAt(Side::Incoming, head + j).bytes();
    KeyMatch match = matchKeys(heldKeys, incomingKeys);
    std::vector<bool> incomingKept(std::size_t(incomingMiddle), false);
    for (int j : match.target)
        if (j >= 0)
            incomingKept[std::size_t(j)] = true;

    // The rows whose key went.
    std::vector<int> gone;
    std::vector<int> target;  // of the kept rows, in their order
    std::vector<bool> staying;
    for (int i = 0; i < heldMiddle; ++i) {
        if (match.target[std::size_t(i)] < 0) {
            gone.push_back(head + i);
        } else {
            target.push_back(match.target[std::size_t(i)]);
            staying.push_back(match.staying[std::size_t(i)]);
        }
    }
    removeRuns(gone);

    // Kept rows in another order: the staying ones keep their places, each other row moves in
    // just after the nearest placed row before it.
    std::vector<int> order = target;
    std::vector<int> moving;
    std::vector<bool> placedTarget(std::size_t(incomingMiddle), false);
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (staying[i])
            placedTarget[std::size_t(target[i])] = true;
        else
            moving.push_back(target[i]);
    }
    std::sort(moving.begin(), moving.end());
    for (int moved : moving) {
        const int from = int(std::find(order.begin(), order.end(), moved) - order.begin());
        order.erase(order.begin() + from);
        int to = 0;
        for (int at = int(order.size()) - 1; at >= 0; --at)
            if (order[std::size_t(at)] < moved && placedTarget[std::size_t(order[std::size_t(at)])]) {
                to = at + 1;
                break;
            }
        order.insert(order.begin() + to, moved);
        placedTarget[std::size_t(moved)] = true;
        if (to == from)
            continue;
        beginMoveRows({}, head + from, head + from, {}, head + (to > from ? to + 1 : to));
        moveHeld(head + from, head + to);
        endMoveRows();
    }

    // New keys go in between, in runs.
    for (int j = 0; j < incomingMiddle;) {
        if (incomingKept[std::size_t(j)]) {
            ++j;
            continue;
        }
        int end = j;
        while (end < incomingMiddle && !incomingKept[std::size_t(end)])
            ++end;
        beginInsertRows({}, head + j, head + end - 1);
        insertIncoming(head + j, head + j, end - j);
        endInsertRows();
        j = end;
    }

    // Held and incoming rows now line up: the kept ones take their new values.
    std::vector<int> changed;
    std::vector<QList<int>> changedRoles;
    for (int row = 0; row < after; ++row) {
        const int middle = row - head;
        if (middle >= 0 && middle < incomingMiddle && !incomingKept[std::size_t(middle)])
            continue; // inserted just now
        if (sameAt(row, row))
            continue;
        QList<int> roles;
        for (int column = 0; column < int(m_roles.size()); ++column)
            if (!sameValueAt(row, row, column))
                roles.append(Qt::UserRole + column);
        takeIncoming(row, row);
        if (roles.isEmpty())
            continue; // a difference no role shows
        changed.push_back(row);
        changedRoles.push_back(std::move(roles));
    }
    announce(changed, changedRoles);
    if (before != after)
        Q_EMIT countChanged();
}

void KeyedListModel::applyPatch(std::vector<int> changed, const std::vector<int> &removed)
{
    const int before = count();
    removeRuns(removed);
    // A changed row moved up by the removed rows before it.
    std::size_t passed = 0;
    for (int &row : changed) {
        while (passed < removed.size() && removed[passed] < row)
            ++passed;
        row -= int(passed);
    }
    announce(changed, std::vector<QList<int>>(changed.size()));
    if (count() != before)
        Q_EMIT countChanged();
}

void KeyedListModel::removeRuns(const std::vector<int> &rows)
{
    // From the end, so that the rows before each run keep their places.
    for (std::size_t end = rows.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && rows[start - 1] + 1 == rows[start])
            --start;
        beginRemoveRows({}, rows[start], rows[end - 1]);
        eraseHeld(rows[start], rows[end - 1]);
        endRemoveRows();
        end = start;
    }
}

void KeyedListModel::announce(const std::vector<int> &rows, const std::vector<QList<int>> &roles)
{
    // One signal per run of neighbouring rows that changed in the same roles.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1 && roles[j + 1] == roles[i])
            ++j;
        Q_EMIT dataChanged(index(rows[i]), index(rows[j]), roles[i]);
        i = j + 1;
    }
}

} // namespace fenlark::listmodel
