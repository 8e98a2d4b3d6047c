/*
 * Keeps one live query per month for a selected month and its neighbours, and files each reply
 * under its "yyyy-MM" key. ensureWindow compares the wanted keys with m_subscriptions, drops what
 * left and hands what is new to subscribeMonth, whose callbacks end in answered or failed.
 * Subscriptions, generations, snapshots and errors are maps sharing that key, so a month leaving
 * the window has to leave all four. The constructor subscribes nothing; the first ensureWindow
 * call does.
 */
#include "features/recurring/store/RecurringCalendarStore.h"

#include "backend/facade/BackendCalls.h"
#include "backend/records/PosixDateFormatter.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>

namespace fenlark::recurring {

namespace {

using TimePoint = std::chrono::system_clock::time_point;

// The first day of the month that holds `now` on the device's calendar.
QDate monthOf(TimePoint now)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const QDate day = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone()).date();
    // Day 1 keeps month steps exact: addMonths turns January 31 into the last day of February,
    // while January 1 becomes February 1.
    return QDate(day.year(), day.month(), 1);
}

// Keys are made only by the shared month formatter, from the month's first instant.
std::string keyOf(QDate firstDay)
{
    const QDateTime start = firstDay.startOfDay(QTimeZone::systemTimeZone());
    return records::monthKeyFormatter().format(TimePoint(std::chrono::milliseconds(start.toMSecsSinceEpoch())));
}

} // namespace

RecurringCalendarStore::RecurringCalendarStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_backend(dependencies.backend)
    , m_month(monthOf(dependencies.now ? dependencies.now() : platform::systemClock()->timePoint()))
{
}

RecurringCalendarStore::~RecurringCalendarStore() = default;

std::string RecurringCalendarStore::monthKey() const
{
    return keyOf(m_month);
}

std::optional<std::string> RecurringCalendarStore::keyAtOffset(int months) const
{
    const QDate moved = m_month.addMonths(months);
    if (!moved.isValid())
        return std::nullopt;
    return keyOf(moved);
}

std::optional<std::string> RecurringCalendarStore::currentError() const
{
    const auto found = m_errors.find(monthKey());
    if (found == m_errors.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> RecurringCalendarStore::subscribedMonths() const
{
    std::vector<std::string> keys;
    for (const auto &[key, subscription] : m_subscriptions)
        keys.push_back(key);
    return keys;
}

void RecurringCalendarStore::ensureWindow()
{
    // The selected month first, then the one before, then the one after.
    std::vector<std::string> wanted;
    // With March 2025 selected this gives "2025-03", "2025-02" and "2025-04"; a month outside
    // QDate's range is left out.
    for (const int offset : std::array{0, -1, 1})
        if (auto key = keyAtOffset(offset))
            wanted.push_back(std::move(*key));
    const auto isWanted = [&wanted](const std::string &key) {
        return std::find(wanted.begin(), wanted.end(), key) != wanted.end();
    };

    bool snapshotsLeft = false;
    bool errorsLeft = false;
    for (auto it = m_subscriptions.begin(); it != m_subscriptions.end();) {
        if (isWanted(it->first)) {
            ++it;
            continue;
        }
        // Copied, because erasing the subscription destroys the string that it->first refers to.
        const std::string key = it->first;
        m_generations.erase(key);
        it = m_subscriptions.erase(it); // cancels it
        // The erase stands left of || so that it still runs once the flag is set.
        snapshotsLeft = m_snapshots.erase(key) > 0 || snapshotsLeft;
        errorsLeft = m_errors.erase(key) > 0 || errorsLeft;
    }
    // Told after the loop, at most once for each kind, so these signals reach no listener while
    // the iterator is in use.
    if (snapshotsLeft)
        Q_EMIT snapshotsChanged();
    if (errorsLeft)
        Q_EMIT errorsChanged();

    for (const std::string &key : wanted)
        if (!m_subscriptions.contains(key))
            subscribeMonth(key);
}

void RecurringCalendarStore::shiftMonth(int months)
{
    const QDate moved = m_month.addMonths(months);
    if (!moved.isValid())
        return;
    if (moved != m_month) {
        m_month = moved;
        // Listeners hear of the new month before the window follows, so snapshots() may not hold
        // it yet.
        Q_EMIT monthChanged();
    }
    ensureWindow();
}

void RecurringCalendarStore::retryCurrentMonth()
{
    const std::string key = monthKey();
    // Dropping the old entry first cancels it; the month's snapshot stays until the new
    // subscription answers.
    m_subscriptions.erase(key);
    subscribeMonth(key);
}

void RecurringCalendarStore::retryFailedMonths()
{
    // The keys are copied first because subscribeMonth erases from m_errors, which would
    // invalidate an iterator over it.
    std::vector<std::string> failed;
    for (const auto &[key, text] : m_errors)
        failed.push_back(key);
    for (const std::string &key : failed) {
        m_subscriptions.erase(key);
        subscribeMonth(key);
    }
}

void RecurringCalendarStore::subscribeMonth(const std::string &key)
{
    if (!m_backend)
        return;
    // Numbers are not reused, so a late callback from a subscription that was replaced, or whose
    // month left and came back, fails isCurrent. If a month subscribed as 4 is retried as 7, a
    // reply carrying 4 is dropped. The number is recorded before subscribing, so a reply that
    // arrives during subscribe already counts.
    const std::uint64_t generation = ++m_lastGeneration;
    m_generations[key] = generation;
    eraseError(key);
    QPointer<RecurringCalendarStore> self(this);
    m_subscriptions[key] =
        m_backend
            ->liveQuery<std::vector<Occurrence>>("recurring:listCalendarOccurrences", backend::BackendArgs().set("month", key))
            .removeDuplicates()
            .subscribe(
                [self, key, generation](std::vector<Occurrence> occurrences) {
                    if (self)
                        self->answered(key, generation, std::move(occurrences));
                },
                [self, key, generation](const rx::Completion<realtime::ClientError> &completion) {
                    if (self && completion.isFailure())
                        self->failed(key, generation);
                });
}

bool RecurringCalendarStore::isCurrent(const std::string &key, std::uint64_t generation) const
{
    const auto found = m_generations.find(key);
    return found != m_generations.end() && found->second == generation;
}

void RecurringCalendarStore::answered(const std::string &key, std::uint64_t generation, std::vector<Occurrence> occurrences)
{
    if (!isCurrent(key, generation))
        return;
    Snapshot snapshot;
    // Grouped by copy before the list is moved away below; push_back keeps the backend's order
    // within a day.
    for (const Occurrence &occurrence : occurrences)
        snapshot.byDate[occurrence.date.str()].push_back(occurrence);
    snapshot.occurrences = std::move(occurrences);
    auto [slot, inserted] = m_snapshots.try_emplace(key);
    // `inserted` matters for a month with no occurrences: its snapshot equals the fresh empty
    // slot, yet the first answer must be announced.
    if (inserted || !(slot->second == snapshot)) {
        slot->second = std::move(snapshot);
        Q_EMIT snapshotsChanged();
    }
    eraseError(key);
}

void RecurringCalendarStore::failed(const std::string &key, std::uint64_t generation)
{
    if (!isCurrent(key, generation))
        return;
    // Whatever went wrong, the person reads one sentence; the month's last answer stays.
    std::string text = QCoreApplication::translate("RecurringCalendarStore", failureText).toStdString();
    auto [slot, inserted] = m_errors.try_emplace(key);
    if (inserted || slot->second != text) {
        slot->second = std::move(text);
        Q_EMIT errorsChanged();
    }
}

void RecurringCalendarStore::eraseError(const std::string &key)
{
    if (m_errors.erase(key) > 0)
        Q_EMIT errorsChanged();
}

} // namespace fenlark::recurring
