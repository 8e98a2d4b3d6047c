/*
 * Holds four live feeds of the inbox, keeps the last value of each and signals only when a new
 * value differs. start() opens them, and subscribe() is the single place where a feed is opened,
 * whether from start, refresh, by name or on a retry. A feed that fails is noted in m_failed until
 * it is subscribed again. The accruals feed also drives a background posting request:
 * m_postingAsked is the wish, m_isPosting the request in flight, and postIfAsked() sends it once a
 * backend and write access are there.
 */
#include "features/inbox/store/InboxStore.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/household/exports/HouseholdWrites.h"
#include "platform/core/AssignIfChanged.h"
#include "platform/core/Clock.h"

#include <QPointer>

#include <utility>

namespace fenlark::inbox {

namespace {

// The enum's value picks the entry in both m_feeds and feedNames, so the names must stand in the
// order of the enum.
constexpr std::size_t index(InboxStore::Feed feed)
{
    return std::size_t(feed);
}

} // namespace

InboxStore::InboxStore(QObject *parent)
    : InboxStore(Dependencies(), parent)
{
}

InboxStore::InboxStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_access(dependencies.access)
{
    // A posting wish that had to wait for the access is tried again whenever the access changes.
    if (m_access)
        connect(m_access, &household::HouseholdAccess::changed, this, &InboxStore::postIfAsked);
}

InboxStore::~InboxStore() = default;

std::string InboxStore::currentMonth() const
{
    return records::monthKeyFormatter().format(m_now());
}

bool InboxStore::isSubscribed(Feed feed) const
{
    return m_feeds[index(feed)].isOpen();
}

void InboxStore::start(backend::BackendCalls *backend)
{
    for (auto &feeds : m_feeds)
        feeds.setBackend(backend);
    // One open feed is enough to count as started, so a repeated call sets the backend but
    // subscribes nothing.
    for (const auto &feeds : m_feeds)
        if (feeds.isOpen())
            return;
    // Must come before the subscriptions, because the second look's query takes its month from
    // m_month.
    m_month = currentMonth();
    for (Feed feed : {Feed::Releases, Feed::Inferred, Feed::Accruals, Feed::SecondLook})
        subscribe(feed);
}

void InboxStore::refresh()
{
    const std::string month = currentMonth();
    if (month != m_month) {
        // The old month's look stays until the new month's replaces it.
        m_month = month;
        subscribe(Feed::SecondLook);
    }
    // Taken after the month check, so a failed second look that was just subscribed for the new
    // month is not opened a second time.
    const auto failed = m_failed; // each subscription takes its feed out
    for (Feed feed : failed)
        subscribe(feed);
}

// A name that matches no feed does nothing.
void InboxStore::subscribeFeed(std::string_view name)
{
    for (std::size_t i = 0; i < feedNames.size(); ++i)
        if (name == feedNames[i])
            subscribe(Feed(i));
}

void InboxStore::subscribe(Feed feed)
{
    backend::StoreFeeds &feeds = m_feeds[index(feed)];
    backend::BackendCalls *calls = feeds.backend();
    // Without a backend the feed keeps whatever state it had.
    if (!calls)
        return;
    // Cleared before the feed is opened, so that a failure reported during the opening is noted
    // again and not wiped out.
    m_failed.erase(feed);
    feeds.reset();
    const auto onEnd = [feed](InboxStore &self, const rx::Completion<realtime::ClientError> &completion) {
        self.feedFailed(feed, completion);
    };
    switch (feed) {
    case Feed::Releases:
        feeds.keep(*this, calls->liveQuery<std::vector<AccrualReleaseSuggestion>>("accruals:getAccrualReleaseSuggestions"),
                   [](InboxStore &self, std::vector<AccrualReleaseSuggestion> releases) {
                       if (assignIfChanged(self.m_releases, std::move(releases)))
                           Q_EMIT self.releasesChanged();
                   },
                   onEnd);
        break;
    case Feed::Inferred:
        feeds.keep(*this, calls->liveQuery<std::vector<InferredAccrual>>("accruals:inferAccrualsFromHistory"),
                   [](InboxStore &self, std::vector<InferredAccrual> inferred) {
                       if (assignIfChanged(self.m_inferred, std::move(inferred)))
                           Q_EMIT self.inferredChanged();
                   },
                   onEnd);
        break;
    case Feed::Accruals:
        feeds.keep(*this, calls->liveQuery<AccrualList>("accruals:listAccruals"), &InboxStore::receiveAccruals, onEnd);
        break;
    case Feed::SecondLook:
        // The month is fixed when the query is made, so a new month needs a new subscription,
        // which refresh() makes.
        feeds.keep(*this,
                   calls->liveQuery<SecondLookList>("review:getSecondLook", backend::BackendArgs().set("month", m_month)),
                   [](InboxStore &self, SecondLookList look) {
                       if (assignIfChanged(self.m_secondLook, std::move(look)))
                           Q_EMIT self.secondLookChanged();
                   },
                   onEnd);
        break;
    }
}

// The flag is read first because the list is moved from right after. The wish is overwritten and
// not added to, so a newer value that needs no posting withdraws one still waiting for access.
void InboxStore::receiveAccruals(AccrualList list)
{
    const bool needsPosting = list.needsPosting;
    if (assignIfChanged(m_accruals, std::move(list)))
        Q_EMIT accrualsChanged();
    // Each value that asks for a posting asks once: values arriving while one is in flight ask
    // nothing more, and a refused request is not repeated until the next value.
    m_postingAsked = needsPosting && !m_isPosting;
    postIfAsked();
}

bool InboxStore::mayPost() const
{
    // The access is known once its members are: before that a viewer reads as a writer.
    if (!m_access)
        return true;
    return !m_access->members().empty() && household::HouseholdAccess::allowsWrites(m_access);
}

// Runs on each accruals value and on each change of access. The wish stays set while a condition
// is missing, so a later call can still send it; the end of a request does not call this.
void InboxStore::postIfAsked()
{
    if (!m_postingAsked || m_isPosting || !m_feeds[index(Feed::Accruals)].backend() || !mayPost())
        return;
    // Cleared before sending, so that an access change after the request has ended doesn't send it
    // again for the same value.
    m_postingAsked = false;
    ensureAccrualsPosted();
}

void InboxStore::ensureAccrualsPosted()
{
    backend::BackendCalls *calls = m_feeds[index(Feed::Accruals)].backend();
    // Set before subscribing, so that a request which ends at once can still clear it.
    setPosting(true);
    QPointer<InboxStore> self(this);
    const household::HouseholdWrites writes(m_access.data());
    // Success or failure alike only ends the request; nothing is shown.
    m_posting = writes.mutation(*calls, kEnsurePosted).subscribe([](std::string) {}, [self](rx::Completion<realtime::ClientError>) {
        if (self)
            self->setPosting(false);
    });
}

void InboxStore::setPosting(bool posting)
{
    if (m_isPosting == posting)
        return;
    m_isPosting = posting;
    Q_EMIT isPostingChanged();
}

void InboxStore::feedFailed(Feed feed, const rx::Completion<realtime::ClientError> &completion)
{
    // A normal end is no failure: the feed is neither noted in m_failed nor retried.
    if (!completion.isFailure())
        return;
    backend::StoreFeeds &feeds = m_feeds[index(feed)];
    // Only the subscription is dropped; the last value received stays in its member for readers.
    feeds.reset();
    // Noted even without a backend, so a later refresh() can pick the feed up once there is one.
    m_failed.insert(feed);
    backend::BackendCalls *calls = feeds.backend();
    if (!calls)
        return;
    // The retry runs later, when the store may be gone, hence the guarded pointer.
    QPointer<InboxStore> self(this);
    calls->scheduleSubscriptionRetry(std::string("macInbox.") + feedNames[index(feed)], [self, feed] {
        // A refresh or start may have subscribed it again meanwhile.
        if (self && self->m_failed.count(feed))
            self->subscribe(feed);
    });
}

} // namespace fenlark::inbox
