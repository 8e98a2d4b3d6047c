/*
 * Serves the lanes' choices to QML as a flat list and updates it by the smallest row changes, so
 * views can keep the delegates of lanes that stay. `setChoices` is the one place that alters the
 * rows; `data` checks the index and leaves the role to `value`.
 */
#include "features/inbox/summary/page/InboxLaneChoiceModel.h"

#include <array>
#include <utility>

namespace fenlark::inbox {

namespace {

struct RoleName
{
    InboxLaneChoiceModel::Role role;
    const char *name;
};

// A new role needs an entry here, one in the enum and a case in `value`; without the entry QML
// cannot reach it by name.
constexpr std::array<RoleName, 6> kRoles{{
    {InboxLaneChoiceModel::FilterRole, "filter"},
    {InboxLaneChoiceModel::TitleRole, "title"},
    {InboxLaneChoiceModel::CountRole, "count"},
    {InboxLaneChoiceModel::CountTextRole, "countText"},
    {InboxLaneChoiceModel::ToneRole, "tone"},
    {InboxLaneChoiceModel::IsSelectedRole, "isSelected"},
}};

} // namespace

// A valid parent is a row, and rows of a flat list have no children.
int InboxLaneChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_choices.size());
}

QVariant InboxLaneChoiceModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, which keeps the subscript below within
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return value(m_choices[std::size_t(index.row())], role);
}

QHash<int, QByteArray> InboxLaneChoiceModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const RoleName &entry : kRoles)
        names.insert(entry.role, entry.name);
    return names;
}

QVariant InboxLaneChoiceModel::value(const LaneChoice &choice, int role) const
{
    switch (role) {
    case FilterRole:
        return int(choice.filter);
    case TitleRole:
        return choice.title;
    case CountRole:
        // Capped before the cast to int; -1 stands for a lane without a count, so it differs from
        // a count of 0.
        return choice.count ? int(std::min(*choice.count, kMaxInboxCount)) : -1;
    case CountTextRole:
        return choice.count ? figureCountText(*choice.count, m_isLoaded) : QString();
    case ToneRole:
        return int(choice.tone);
    case IsSelectedRole:
        return choice.isSelected;
    default:
        return {};
    }
}

// Needs `choices` in ascending filter value with no filter twice. Held 0, 2, 3 and given 0, 1, 3,
// it keeps 0, inserts 1 at row 1, removes 2 from row 2, and then finds 3 there.
void InboxLaneChoiceModel::setChoices(std::vector<LaneChoice> choices, bool isLoaded)
{
    // The count text depends on this flag, which is no part of a choice, so when it flips even
    // equal rows must be announced.
    const bool loadedChanged = isLoaded != m_isLoaded;
    m_isLoaded = isLoaded;
    const int before = rowCount();
    // Both lists follow the lanes' order, so one walk finds the lanes that went, came or stayed.
    std::size_t at = 0;
    for (const LaneChoice &next : choices) {
        while (at < m_choices.size() && int(m_choices[at].filter) < int(next.filter)) {
            beginRemoveRows({}, int(at), int(at));
            m_choices.erase(m_choices.begin() + std::ptrdiff_t(at));
            endRemoveRows();
        }
        if (at < m_choices.size() && m_choices[at].filter == next.filter) {
            if (!(m_choices[at] == next) || loadedChanged) {
                m_choices[at] = next;
                const QModelIndex row = index(int(at));
                Q_EMIT dataChanged(row, row);
            }
        } else {
            beginInsertRows({}, int(at), int(at));
            m_choices.insert(m_choices.begin() + std::ptrdiff_t(at), next);
            endInsertRows();
        }
        ++at;
    }
    // Whatever is left lies beyond the last new lane; an empty `choices` removes every row here.
    if (at < m_choices.size()) {
        beginRemoveRows({}, int(at), int(m_choices.size()) - 1);
        m_choices.erase(m_choices.begin() + std::ptrdiff_t(at), m_choices.end());
        endRemoveRows();
    }
    // One lane swapped for another leaves the count as it was, so nothing is emitted.
    if (rowCount() != before)
        Q_EMIT countChanged();
}

} // namespace fenlark::inbox
