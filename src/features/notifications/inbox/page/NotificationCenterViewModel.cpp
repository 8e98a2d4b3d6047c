/*
 * Feeds the inbox page through a child list model: rebuild() groups and sorts the store's inbox
 * and hands the finished entries to m_rows, which also keeps the marks of items being updated.
 * This object holds the store, the navigator, the clock and the bulk flag. Store signals lead to a
 * rebuild or a state signal, while user actions pass through perform() or runBulk() to the store,
 * whose callback releases the item or the bulk flag.
 */
#include "features/notifications/inbox/page/NotificationCenterViewModel.h"

#include "navigation/SectionNavigator.h"
#include "features/notifications/inbox/rules/NotificationInboxRowRules.h"
#include "features/notifications/store/NotificationStore.h"
#include "platform/core/Clock.h"
#include "ui/UiQml.h"

#include <QLocale>
#include <QQmlEngine>

#include <algorithm>

namespace fenlark::notifications {

// The system clock serves until classBegin() finds one on the engine. The row model is a child, so
// it is destroyed with this object.
NotificationCenterViewModel::NotificationCenterViewModel(QObject *parent)
    : QObject(parent)
    , m_rows(new NotificationInboxListModel(this))
    , m_clock([] { return platform::systemClock()->nowUtc(); })
    , m_firstDayOfWeek(int(QLocale().firstDayOfWeek()))
    , m_now(m_clock())
{
}

NotificationCenterViewModel::~NotificationCenterViewModel() = default;

// QML calls this before it sets the properties, so the engine's clock is in place when a store
// arrives and no rebuild is needed here. The closure shares ownership of the clock and keeps it
// alive.
void NotificationCenterViewModel::classBegin()
{
    if (std::shared_ptr<const platform::Clock> clock = ui::engineClock(qmlEngine(this))) {
        m_clock = [clock] { return clock->nowUtc(); };
        m_now = m_clock();
    }
}

shell::NotificationCounter *NotificationCenterViewModel::store() const
{
    return m_store;
}

void NotificationCenterViewModel::setStore(shell::NotificationCounter *store)
{
    // A counter of another type casts to null and is treated as no store.
    auto *typed = qobject_cast<NotificationStore *>(store);
    if (typed == m_store)
        return;
    // Without this the former store would still trigger rebuilds after the switch.
    disconnect(m_inboxConnection);
    disconnect(m_loadedConnection);
    disconnect(m_errorConnection);
    m_store = typed;
    if (m_store) {
        m_inboxConnection = connect(m_store, &NotificationStore::inboxChanged, this, &NotificationCenterViewModel::rebuild);
        m_loadedConnection =
            connect(m_store, &NotificationStore::hasLoadedInboxChanged, this, &NotificationCenterViewModel::rebuild);
        // Errors leave the rows alone, so only the state is announced.
        m_errorConnection =
            connect(m_store, &NotificationStore::preferenceErrorMessageChanged, this, &NotificationCenterViewModel::stateChanged);
    }
    Q_EMIT storeChanged();
    // With no store this hands over an empty list, which removes the former store's rows.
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
    tick();
}

void NotificationCenterViewModel::setFirstDayOfWeek(int day)
{
    // Keeps the day within Qt's numbering, Monday 1 to Sunday 7; 0 becomes 1.
    m_firstDayOfWeek = std::clamp(day, 1, 7);
    rebuild();
}

// Stops the build if Critical gets different numbers in the two enums; the other tones are not
// compared here.
static_assert(int(NotificationCenterViewModel::RowTone::Critical) == int(inboxrow::Tone::Critical));

NotificationCenterViewModel::Content NotificationCenterViewModel::content() const
{
    // Loading wins over Empty, since an inbox without items says nothing until the first load is
    // done.
    if (!m_store || !m_store->hasLoadedInbox())
        return Content::Loading;
    return m_store->inbox().empty() ? Content::Empty : Content::List;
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
    // True when the total exceeds the unread: 4 items with 4 unread gives 0, so nothing can be
    // cleared.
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
    m_now = m_clock();
    rebuild();
}

void NotificationCenterViewModel::rebuild()
{
    std::vector<NotificationInboxListModel::Entry> entries;
    if (m_store) {
        // Each item goes to the group at its period's number; empty groups are skipped below, so
        // no header stands without items.
        std::vector<std::vector<NotificationInboxItem>> groups(kAllNotificationInboxPeriods.size());
        for (const NotificationInboxItem &item : m_store->inbox())
            groups[std::size_t(notificationInboxPeriod(inboxrow::occurredDate(item), m_now, m_firstDayOfWeek))].push_back(item);
        for (const NotificationInboxPeriod period : kAllNotificationInboxPeriods) {
            auto &group = groups[std::size_t(period)];
            if (group.empty())
                continue;
            // Newest first; items with the same time stay in the store's order.
            std::stable_sort(group.begin(), group.end(), [](const auto &a, const auto &b) { return a.occurredAt > b.occurredAt; });
            entries.push_back({true, period, {}});
            for (NotificationInboxItem &item : group)
                entries.push_back({false, period, std::move(item)});
        }
    }
    // The rows get the same instant that chose the periods, so their times and headers agree.
    m_rows->apply(std::move(entries), m_now);
    Q_EMIT stateChanged();
}

const NotificationInboxItem *NotificationCenterViewModel::find(const std::string &id) const
{
    if (!m_store)
        return nullptr;
    const auto &inbox = m_store->inbox();
    const auto it = std::find_if(inbox.begin(), inbox.end(), [&](const NotificationInboxItem &item) { return item.id == id; });
    // Points into the store's inbox, so it holds only until that inbox changes.
    return it == inbox.end() ? nullptr : &*it;
}

void NotificationCenterViewModel::perform(const QString &notificationId,
                                          const std::function<void(const NotificationInboxItem &, std::function<void()>)> &action)
{
    const std::string id = notificationId.toStdString();
    const NotificationInboxItem *item = find(id);
    // An unknown id, a running bulk action or an unfinished action on the same item makes the
    // request do nothing.
    if (!item || m_isUpdatingAll || m_rows->isUpdating(id))
        return;
    // Set before the action, whose callback may run at once and must find the mark to remove.
    m_rows->setUpdating(id, true);
    // The callback needs only the row model, which may be gone by the time the store answers.
    QPointer<NotificationInboxListModel> rows(m_rows);
    // The copy keeps the item intact for the action even if the store replaces its inbox
    // meanwhile.
    action(NotificationInboxItem(*item), [rows, id] {
        if (rows)
            rows->setUpdating(id, false);
    });
}

void NotificationCenterViewModel::open(const QString &notificationId)
{
    perform(notificationId, [this](const NotificationInboxItem &item, std::function<void()> done) {
        // An item without a link is released without being marked as read, and the page stays
        // open.
        if (!item.hasDeepLink()) {
            done();
            return;
        }
        QPointer<NotificationCenterViewModel> self(this);
        // Taken out now, because the item handed to this action may no longer exist when the store
        // answers.
        const QString path = QString::fromStdString(*item.deepLink);
        // Routed whether the mark-read call succeeded or not.
        m_store->markRead(item, [self, path, done] {
            if (self) {
                if (self->m_navigator)
                    self->m_navigator->open(path);
                Q_EMIT self->dismissRequested();
            }
            // Runs even when the page is gone; the row model's own guard covers that case.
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
    if (!m_store || m_isUpdatingAll)
        return;
    // Set before the store is called, so single and further bulk requests are refused until the
    // callback clears it.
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
