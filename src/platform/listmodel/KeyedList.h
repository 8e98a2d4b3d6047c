#pragma once

#include "platform/listmodel/KeyedListModel.h"
#include "platform/listmodel/RowPatch.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fenlark::listmodel {

// A field's value as QML reads it: UTF-8 text (anything that reads as a std::string_view) as a
// QString, an absent optional as undefined, a plain enum as its number (a Q_ENUM keeps its type).
template<typename T>
QVariant roleValue(const T &value)
{
    if constexpr (std::is_convertible_v<const T &, std::string_view>) {
        const std::string_view text(value);
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    } else if constexpr (std::is_enum_v<T> && !QtPrivate::IsQEnumHelper<T>::Value) {
        return QVariant(int(value));
    } else {
        return QVariant::fromValue(value);
    }
}
template<typename T>
QVariant roleValue(const std::optional<T> &value)
{
    return value ? roleValue(*value) : QVariant();
}

// One role of a list: its QML name and how a row gives its value. A role whose value is costly
// to make (a list of maps) may say how two rows compare in it, so that a changed row is not made
// into that value twice to find which roles changed.
template<typename Row>
struct ListRole
{
    const char *name;
    QVariant (*value)(const Row &);
    bool (*same)(const Row &, const Row &) = nullptr;
};

// A role that reads one field: `{"title", field<&Row::title>}`.
template<auto Member>
inline constexpr auto field = [](const auto &row) -> QVariant { return roleValue(row.*Member); };

// The list model over typed rows: `Row` has `operator==`, and a field `key` unless the list is
// given how to read a row's key. One role table drives roleNames() and data().
template<typename Row>
class KeyedList : public KeyedListModel
{
public:
    using Roles = std::vector<ListRole<Row>>;
    using KeyOf = ListKey (*)(const Row &);

    explicit KeyedList(Roles roles, QObject *parent = nullptr)
        requires requires(const Row &row) { ListKey(row.key); }
        : KeyedList(std::move(roles), [](const Row &row) -> ListKey { return row.key; }, parent)
    {
    }

    KeyedList(Roles roles, KeyOf keyOf, QObject *parent = nullptr)
        : KeyedListModel(namesOf(roles), parent)
        , m_roles(std::move(roles))
        , m_keyOf(keyOf)
    {
    }

    const std::vector<Row> &rows() const { return m_rows; }

    void setRows(std::vector<Row> rows)
    {
        m_incoming = std::move(rows);
        applyIncoming();
        m_incoming.clear();
    }

    // Patches the rows in place: the rows it changed are announced with dataChanged, those it
    // removed with their removal; nothing else is compared or copied. Whether anything changed.
    bool patchRows(const RowPatchFunction<Row> &patch)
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
        const bool touched = !changed.empty() || !removed.empty();
        applyPatch(std::move(changed), removed);
        return touched;
    }

protected:
    int sizeOf(Side side) const final { return int(list(side).size()); }
    ListKey keyAt(Side side, int row) const final { return m_keyOf(list(side)[std::size_t(row)]); }
    QVariant valueAt(Side side, int row, int column) const final
    {
        return m_roles[std::size_t(column)].value(list(side)[std::size_t(row)]);
    }
    bool sameAt(int held, int incoming) const final { return m_rows[std::size_t(held)] == m_incoming[std::size_t(incoming)]; }
    bool sameValueAt(int held, int incoming, int column) const final
    {
        const ListRole<Row> &role = m_roles[std::size_t(column)];
        if (role.same)
            return role.same(m_rows[std::size_t(held)], m_incoming[std::size_t(incoming)]);
        return valueAt(Side::Held, held, column) == valueAt(Side::Incoming, incoming, column);
    }
    void eraseHeld(int first, int last) final { m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1); }
    void moveHeld(int from, int to) final
    {
        // One row through the rows between: a third of the moves a rotation's swaps make.
        const auto at = m_rows.begin();
        Row moving = std::move(at[from]);
        if (from < to)
            std::move(at + from + 1, at + to + 1, at + from);
        else
            std::move_backward(at + to, at + from, at + from + 1);
        at[to] = std::move(moving);
    }
    void insertIncoming(int at, int first, int count) final
    {
        const auto begin = m_incoming.begin() + first;
        m_rows.insert(m_rows.begin() + at, std::make_move_iterator(begin), std::make_move_iterator(begin + count));
    }
    void takeIncoming(int held, int incoming) final { m_rows[std::size_t(held)] = std::move(m_incoming[std::size_t(incoming)]); }

private:
    static std::vector<QByteArray> namesOf(const Roles &roles)
    {
        std::vector<QByteArray> names;
        names.reserve(roles.size());
        for (const ListRole<Row> &role : roles)
            names.emplace_back(role.name);
        return names;
    }
    const std::vector<Row> &list(Side side) const { return side == Side::Held ? m_rows : m_incoming; }

    Roles m_roles;
    KeyOf m_keyOf;
    std::vector<Row> m_rows;
    std::vector<Row> m_incoming;
};

} // namespace fenlark::listmodel
