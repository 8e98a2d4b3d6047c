/*
 * Turns the store's inbox into one flat list model: items grouped by period, newest first, with a
 * header row before each group. Store signals, the clock and the first day of the week all lead to
 * rebuild(), which makes the rows anew from the current inbox. Actions go the other way: perform()
 * guards one item, runBulk() the whole inbox, and both clear their mark in the store's callback.
 * Actions do not edit the items in the rows; a changed inbox comes back through the store's
 * signal.
 */
#include "features/notifications/inbox/NotificationCenterViewModel.h"

#include "app/navigation/SectionNavigator.h"
#include "features/notifications/inbox/NotificationInboxRowRules.h"
#include "features/notifications/store/NotificationStore.h"

#include <QLocale>

#include <algorithm>

namespace fenlark::notifications {

namespace {

// Accent leaves the switch for the shared return, so a value outside the enum also gives "accent".
QString toneName(inboxrow::Tone tone)
{
    switch (tone) {
    case inboxrow::Tone::Critical:
        return QStringLiteral("critical");
    case inboxrow::Tone::Warning:
        return QStringLiteral("warning");
    case inboxrow::Tone::Accent:
        break;
    }
    return QStringLiteral("accent");
}

} // namespace

// The prefixes keep headers and items apart even when an item's id equals a period's raw value: id
// "a1" gives "i:a1". rebuild() compares these keys to decide whether the rows are still the same.
QString NotificationCenterViewModel::Entry::key() const
{
    return isSection ? QStringLiteral("s:") + notificationInboxPeriodRawValue(period)
                     : QStringLiteral("i:") + QString::fromStdString(item.id);
}

// m_now is read through m_clock, so the clock has to be initialized first. Qt numbers the days
// from Monday as 1 to Sunday as 7.
NotificationCenterViewModel::NotificationCenterViewModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
    , m_firstDayOfWeek(int(QLocale().firstDayOfWeek()))
    , m_now(m_clock())
{
}

NotificationCenterViewModel::~NotificationCenterViewModel() = default;

shell::MacNotificationCounter *NotificationCenterViewModel::store() const
{
    return m_store;
}

void NotificationCenterViewModel::setStore(shell::MacNotificationCounter *store)
{
    // The cast gives null for null and for any other kind of counter, so both act as having no
    // store.
    auto *typed = qobject_cast<NotificationStore *>(store);
    if (typed == m_store)
        return;
    // The old store is cut off first; otherwise its signals would go on rebuilding rows that now
    // come from another store.
    disconnect(m_inboxConnection);
    disconnect(m_loadedConnection);
    disconnect(m_errorConnection);
    m_store = typed;
    if (m_store) {
        m_inboxConnection = connect(m_store, &NotificationStore::inboxChanged, this, &NotificationCenterViewModel::rebuild);
        m_loadedConnection =
            connect(m_store, &NotificationStore::hasLoadedInboxChanged, this, &NotificationCenterViewModel::rebuild);
        // A preference error changes no row, so it only announces state and skips the rebuild.
        m_errorConnection =
            connect(m_store, &NotificationStore::preferenceErrorMessageChanged, this, &NotificationCenterViewModel::stateChanged);
    }
    Q_EMIT storeChanged();
    // Runs without a store as well, which empties the list.
    rebuild();
}

void NotificationCenterViewModel::setNavigator(navigation::SectionNavigator *navigator)
{
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    Q_EMIT navigatorChanged();
}

void NotificationCenterViewModel::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // Reads the new clock at once, so periods and time texts do not stay on the old one.
    tick();
}

void NotificationCenterViewModel::setFirstDayOfWeek(int day)
{
    // Out-of-range days are pulled to the nearest end: 0 becomes 1 and 9 becomes 7.
    m_firstDayOfWeek = std::clamp(day, 1, 7);
    rebuild();
}

QString NotificationCenterViewModel::content() const
{
    // Checked before emptiness, so an inbox that has not arrived yet is not shown as empty.
    if (!m_store || !m_store->hasLoadedInbox())
        return QStringLiteral("loading");
    return m_store->inbox().empty() ? QStringLiteral("empty") : QStringLiteral("list");
}

int NotificationCenterViewModel::unreadCount() const
{
    return m_store ? m_store->unreadCount() : 0;
}

QString NotificationCenterViewModel::unreadText() const
{
    return tr("%1 unread").arg(unreadCount());
}

bool NotificationCenterViewModel::hasRead() const
{
    // Read items are the total less the unread: 5 in the inbox with 2 unread leaves 3, so there is
    // something to clear.
    return m_store && m_store->inboxCount() - m_store->unreadCount() > 0;
}

bool NotificationCenterViewModel::hasError() const
{
    return m_store && m_store->hasPreferenceError();
}

QString NotificationCenterViewModel::errorMessage() const
{
    return m_store ? m_store->preferenceErrorText() : QString();
}

void NotificationCenterViewModel::tick()
{
    // The instant is kept until the next tick, so grouping and time texts are worked out from the
    // same moment.
    m_now = m_clock();
    rebuild();
}

void NotificationCenterViewModel::rebuild()
{
    std::vector<Entry> entries;
    if (m_store) {
        // One group per period, indexed by the enum's number, so those numbers must stay below the
        // size of the period list.
        std::vector<std::vector<NotificationInboxItem>> groups(kAllNotificationInboxPeriods.size());
        for (const NotificationInboxItem &item : m_store->inbox())
            groups[std::size_t(notificationInboxPeriod(inboxrow::occurredDate(item), m_now, m_firstDayOfWeek))].push_back(item);
        for (const NotificationInboxPeriod period : kAllNotificationInboxPeriods) {
            auto &group = groups[std::size_t(period)];
            if (group.empty())
                continue;
            // The stable sort keeps the store's order for items with equal times.
            std::stable_sort(group.begin(), group.end(), [](const auto &a, const auto &b) { return a.occurredAt > b.occurredAt; });
            entries.push_back({true, period, {}});
            for (NotificationInboxItem &item : group)
                entries.push_back({false, period, std::move(item)});
        }
    }
    // Equal keys in equal order mean that only contents changed. Marking "a1" as read keeps "i:a1"
    // in its place, so a dataChanged is enough and views keep their rows; removing it changes the
    // keys and forces a reset. Two empty lists also count as the same, hence the check before the
    // last index is formed.
    const bool sameRows = std::equal(entries.begin(), entries.end(), m_entries.begin(), m_entries.end(),
                                     [](const Entry &a, const Entry &b) { return a.key() == b.key(); });
    if (sameRows) {
        m_entries = std::move(entries);
        if (!m_entries.empty())
            Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1));
    } else {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
    }
    // Sent even when the rows are the same, because the unread count or the loading state can
    // differ.
    Q_EMIT stateChanged();
}

int NotificationCenterViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NotificationCenterViewModel::data(const QModelIndex &index, int role) const
{
    // Also rejects rows past the end, so the access below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries[std::size_t(index.row())];
    const NotificationInboxItem &item = entry.item;
    switch (role) {
    case IsSectionRole:
        return entry.isSection;
    case SectionTitleRole:
        return entry.isSection ? notificationInboxPeriodRawValue(entry.period).toUpper() : QString();
    }
    // A header carries an empty item, so it answers only the two roles above.
    if (entry.isSection)
        return {};
    switch (role) {
    case NotificationIdRole:
        return QString::fromStdString(item.id);
    case TitleRole:
        return QString::fromStdString(item.title);
    case BodyRole:
        return QString::fromStdString(item.body);
    case TimeTextRole:
        return inboxrow::relativeTimeText(item, m_now);
    case IsUnreadRole:
        return item.isUnread();
    case IconRole:
        return inboxrow::lucideIconName(inboxrow::iconName(item.kind));
    case ToneRole:
        return toneName(inboxrow::tone(item.severity));
    case DestinationLabelRole:
        return inboxrow::destinationLabel(item).value_or(QString());
    case HasDestinationRole:
        return inboxrow::destinationLabel(item).has_value();
    case IsUpdatingRole:
        // The mark lives outside the entries and therefore survives a rebuild.
        return m_updating.contains(item.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationCenterViewModel::roleNames() const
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

// The pointer leads into the store's own inbox and must not be kept past a change of it.
const NotificationInboxItem *NotificationCenterViewModel::find(const std::string &id) const
{
    if (!m_store)
        return nullptr;
    const auto &inbox = m_store->inbox();
    const auto it = std::find_if(inbox.begin(), inbox.end(), [&](const NotificationInboxItem &item) { return item.id == id; });
    return it == inbox.end() ? nullptr : &*it;
}

void NotificationCenterViewModel::setUpdating(const std::string &id, bool updating)
{
    if (updating)
        m_updating.insert(id);
    else
        m_updating.erase(id);
    // The set is updated even when the item has no row any more; then no signal is sent.
    for (std::size_t row = 0; row < m_entries.size(); ++row)
        if (!m_entries[row].isSection && m_entries[row].item.id == id)
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {IsUpdatingRole});
}

void NotificationCenterViewModel::perform(const QString &notificationId,
                                          const std::function<void(const NotificationInboxItem &, std::function<void()>)> &action)
{
    const std::string id = notificationId.toStdString();
    const NotificationInboxItem *item = find(id);
    // Drops a repeated request for an item still in progress, and any single request during a bulk
    // action.
    if (!item || m_isUpdatingAll || m_updating.contains(id))
        return;
    // Marked before the action starts, because the action may call its callback at once; marking
    // afterwards would then leave the row updating for good.
    setUpdating(id, true);
    QPointer<NotificationCenterViewModel> self(this);
    // The action gets a copy, since the found item sits in the inbox that the action may change.
    // The callback can come after the view model is gone, hence the guarded pointer.
    action(NotificationInboxItem(*item), [self, id] {
        if (self)
            self->setUpdating(id, false);
    });
}

void NotificationCenterViewModel::open(const QString &notificationId)
{
    perform(notificationId, [this](const NotificationInboxItem &item, std::function<void()> done) {
        // Without a link the item is released at once: it is not marked as read and the view is
        // not dismissed.
        if (!item.hasDeepLink()) {
            done();
            return;
        }
        QPointer<NotificationCenterViewModel> self(this);
        const QString path = QString::fromStdString(*item.deepLink);
        // Routed whether the mark-read call succeeded or not.
        m_store->markRead(item, [self, path, done] {
            if (self) {
                if (self->m_navigator)
                    self->m_navigator->open(path);
                Q_EMIT self->dismissRequested();
            }
            // Outside the check on self, because the callback from perform() has its own guard.
            done();
        });
    });
}

void NotificationCenterViewModel::markRead(const QString &notificationId)
{
    perform(notificationId, [this](const NotificationInboxItem &item, std::function<void()> done) {
        m_store->markRead(item, std::move(done));
    });
}

void NotificationCenterViewModel::clear(const QString &notificationId)
{
    perform(notificationId, [this](const NotificationInboxItem &item, std::function<void()> done) {
        m_store->clearNotification(item, std::move(done));
    });
}

void NotificationCenterViewModel::runBulk(void (NotificationStore::*action)(std::function<void()>))
{
    // A running single action does not hold back a bulk one; only another bulk action does.
    if (!m_store || m_isUpdatingAll)
        return;
    m_isUpdatingAll = true;
    Q_EMIT isUpdatingAllChanged();
    QPointer<NotificationCenterViewModel> self(this);
    (m_store->*action)([self] {
        if (!self)
            return;
        self->m_isUpdatingAll = false;
        Q_EMIT self->isUpdatingAllChanged();
    });
}

void NotificationCenterViewModel::markAllRead()
{
    runBulk(&NotificationStore::markAllRead);
}

void NotificationCenterViewModel::clearRead()
{
    runBulk(&NotificationStore::clearRead);
}

} // namespace fenlark::notifications
