/*
 * Turns a prepared list of section and item entries into Qt list rows and moves from one list to
 * the next with the smallest row signals it can. `apply` matches old and new rows by `key`, so a
 * surviving row keeps its place in the view while its contents are replaced. `data` words each row
 * on request from the stored entry and the stored reference time. Running actions are kept by item
 * id apart from the entries, so they outlast a new list.
 */
#include "features/notifications/inbox/page/NotificationInboxListModel.h"

#include "features/notifications/inbox/rules/NotificationInboxRowRules.h"

namespace fenlark::notifications {

// The prefixes keep the two sorts of row apart: an item whose id is "Today" gives "i:Today", never
// the section's "s:Today". The untranslated section name keeps the key the same in every language.
QString NotificationInboxListModel::Entry::key() const
{
    return isSection ? QStringLiteral("s:") + notificationInboxPeriodRawValue(period)
                     : QStringLiteral("i:") + QString::fromStdString(item.id);
}

void NotificationInboxListModel::apply(std::vector<Entry> entries, const QDateTime &now)
{
    m_now = now;
    QStringList newKeys;
    for (const Entry &entry : entries)
        newKeys.append(entry.key());
    // Rows that went leave one by one, so the list can fade them out.
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        if (newKeys.contains(m_entries[std::size_t(row)].key()))
            continue;
        beginRemoveRows({}, row, row);
        m_entries.erase(m_entries.begin() + row);
        endRemoveRows();
    }
    // The rows that stayed must keep their order; then the new ones come in where they belong.
    std::size_t kept = 0;
    // Walks the new keys once and counts how many old rows turn up in the same order. Old a, b
    // against new a, c, b gives 2, so inserting c is enough; against b, a it gives 1, and only a
    // reset can show the swap.
    for (const QString &key : std::as_const(newKeys))
        if (kept < m_entries.size() && m_entries[kept].key() == key)
            ++kept;
    if (kept != m_entries.size()) {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
        return;
    }
    for (int row = 0; row < int(entries.size()); ++row) {
        if (std::size_t(row) < m_entries.size() && m_entries[std::size_t(row)].key() == newKeys[row])
            continue;
        beginInsertRows({}, row, row);
        m_entries.insert(m_entries.begin() + row, entries[std::size_t(row)]);
        endInsertRows();
    }
    // The keys now agree row by row, so swapping in the new contents needs no row signals. The
    // change is announced for every role, because relative times move with `now` even when an item
    // is unchanged.
    m_entries = std::move(entries);
    if (!m_entries.empty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1));
}

int NotificationInboxListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NotificationInboxListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries[std::size_t(index.row())];
    const NotificationInboxItem &item = entry.item;
    switch (role) {
    case IsSectionRole:
        return entry.isSection;
    case SectionTitleRole:
        return entry.isSection ? notificationInboxPeriodTitle(entry.period).toUpper() : QString();
    }
    // Section rows answer just the two roles above; the item roles below would read a default
    // item.
    if (entry.isSection)
        return {};
    switch (role) {
    case NotificationIdRole:
        return QString::fromStdString(item.id);
    case TitleRole:
        return QString::fromStdString(item.title);
    case BodyRole:
        return inboxrow::bodyText(item);
    case TimeTextRole:
        return inboxrow::relativeTimeText(item, m_now);
    case IsUnreadRole:
        return item.isUnread();
    case IconRole:
        return inboxrow::lucideIconName(inboxrow::iconName(item.kind));
    case ToneRole:
        return int(inboxrow::tone(item.severity));
    case DestinationLabelRole:
        return inboxrow::destinationLabel(item).value_or(QString());
    case HasDestinationRole:
        return inboxrow::destinationLabel(item).has_value();
    case IsUpdatingRole:
        return isUpdating(item.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationInboxListModel::roleNames() const
{
    return {
        {IsSectionRole, "isSection"},
        {SectionTitleRole, "sectionTitle"},
        {NotificationIdRole, "notificationId"},
        {TitleRole, "title"},
        {BodyRole, "body"},
        {TimeTextRole, "timeText"},
        {IsUnreadRole, "isUnread"},
        {IconRole, "icon"},
        {ToneRole, "tone"},
        {DestinationLabelRole, "destinationLabel"},
        {HasDestinationRole, "hasDestination"},
        {IsUpdatingRole, "isUpdating"},
    };
}

// The id is recorded even if no row shows it at the moment; a row that appears later reads the
// flag through `isUpdating`.
void NotificationInboxListModel::setUpdating(const std::string &id, bool updating)
{
    if (updating)
        m_updating.insert(id);
    else
        m_updating.erase(id);
    for (std::size_t row = 0; row < m_entries.size(); ++row)
        if (!m_entries[row].isSection && m_entries[row].item.id == id)
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {IsUpdatingRole});
}

} // namespace fenlark::notifications
