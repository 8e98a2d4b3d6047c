/*
 * Holds the live series list and sends the reads and writes on single series. start opens the list
 * through m_feeds and then the calendar's window; values come back through received and the feed's
 * end through ended, and listeners are told only when the stored value changes. Writes take their
 * backend from writer and go out through m_writes, which was given the member's access, while the
 * one-shot reads ask the backend directly. With no backend an operation returns a publisher that
 * fails, so callers handle one kind of result.
 */
#include "features/recurring/store/RecurringStore.h"

#include "backend/calls/BackendErrorText.h"
#include "features/household/exports/HouseholdWrites.h"

#include <QCoreApplication>

namespace fenlark::recurring {

namespace {

using backend::BackendArgs;
using backend::OneShotFailure;
using realtime::ClientError;

ClientError noBackend()
{
    return ClientError::internalError(
        QCoreApplication::translate("RecurringStore", "The recurring series are not connected to the backend.").toStdString());
}

// The failure is sent inside the subscribe function, not when the operation is called, and the
// empty Cancellable is returned because there is no work to stop. The caller names E, so
// noBackend()'s ClientError converts to OneShotFailure for the one-shot reads.
template<class T, class E>
rx::Publisher<T, E> failWith(E failure)
{
    return rx::Publisher<T, E>([failure](rx::Subscriber<T, E> down) {
        down.send(rx::Completion<E>::failure(failure));
        return rx::Cancellable();
    });
}

} // namespace

// The calendar is a QObject child, so it is deleted with the store; it shares the backend and
// takes over the clock function. The access's changed signal is passed on as canEditChanged, since
// canEdit works from the access at each call and stores no answer.
RecurringStore::RecurringStore(Dependencies dependencies, QObject *parent)
    : RecurringSeriesList(parent)
    , m_calendar(new RecurringCalendarStore({dependencies.backend, std::move(dependencies.now)}, this))
    , m_access(dependencies.access)
    , m_writes(dependencies.access)
    , m_feeds(dependencies.backend)
{
    if (m_access)
        connect(m_access, &household::HouseholdAccess::changed, this, &RecurringStore::canEditChanged);
}

bool RecurringStore::canEdit() const
{
    return household::HouseholdAccess::allowsWrites(m_access);
}

// Checks for a backend alone; the access is left to m_writes. In the callers the first * of
// **calls opens the Expected and the second follows the pointer, so the failure test must come
// first.
Expected<backend::BackendCalls *, ClientError> RecurringStore::writer() const
{
    if (!backend())
        return Unexpected(noBackend());
    return backend();
}

RecurringStore::~RecurringStore() = default;

void RecurringStore::start()
{
    if (m_feeds.isOpen() || !m_feeds.backend())
        return;
    subscribeSeries();
    m_calendar->ensureWindow();
}

// The order matters: start returns early while a feed is held, so the reset comes first, and
// clearing the message before start keeps a failure that arrives during it. Failed calendar months
// are not asked again here, because ensureWindow skips months that still have a subscription
// entry.
void RecurringStore::reload()
{
    m_feeds.reset();
    setLoadErrorMessage(std::nullopt);
    start();
}

void RecurringStore::subscribeSeries()
{
    m_feeds.keep(*this,
                 m_feeds.backend()->cachedLiveQuery<std::vector<records::RecurringSeriesItem>>("recurring:listRecurringSeries", {},
                                                                                               "recurring.series"),
                 &RecurringStore::received, &RecurringStore::ended);
}

void RecurringStore::received(std::vector<records::RecurringSeriesItem> series)
{
    // Before the first value m_series is empty and equals no list, so even an empty first list is
    // stored and signalled, which turns isLoaded true.
    if (m_series == series)
        return;
    m_series = std::move(series);
    Q_EMIT seriesChanged();
}

void RecurringStore::ended(const rx::Completion<ClientError> &completion)
{
    // A normal end changes neither the list nor the message.
    if (!completion.isFailure())
        return;
    const std::string fallback = QCoreApplication::translate("RecurringStore", loadFailureText).toStdString();
    setLoadErrorMessage(backend::userFacingErrorMessage(completion.error(), fallback));
}

void RecurringStore::setLoadErrorMessage(std::optional<std::string> message)
{
    if (m_loadErrorMessage == message)
        return;
    m_loadErrorMessage = std::move(message);
    Q_EMIT loadErrorMessageChanged();
}

// Goes past writer and m_writes, so canEdit has no bearing on this read here.
rx::Publisher<records::RecurringCategoryImpact, OneShotFailure> RecurringStore::categoryImpact(const std::string &seriesId,
                                                                                                const std::string &categoryId)
{
    if (!backend())
        return failWith<records::RecurringCategoryImpact, OneShotFailure>(noBackend());
    return backend()->oneShotQuery<records::RecurringCategoryImpact>(
        "recurring:getSeriesCategoryImpact", BackendArgs().set("seriesId", seriesId).set("categoryId", categoryId));
}

rx::Publisher<records::RecurringSetCategoryResult, ClientError>
RecurringStore::setCategory(const std::string &seriesId, const std::string &categoryId, bool applyToHistory)
{
    const auto calls = writer();
    if (!calls)
        return failWith<records::RecurringSetCategoryResult, ClientError>(calls.error());
    return m_writes.mutation<records::RecurringSetCategoryResult>(
        **calls, "recurring:setSeriesCategory",
        BackendArgs().set("seriesId", seriesId).set("categoryId", categoryId).set("applyToHistory", applyToHistory));
}

rx::Publisher<std::string, ClientError> RecurringStore::dismissSeries(const std::string &seriesId)
{
    const auto calls = writer();
    if (!calls)
        return failWith<std::string, ClientError>(calls.error());
    // Without a type argument the mutation yields the reply as a std::string.
    return m_writes.mutation(**calls, "recurring:dismissSeries", BackendArgs().set("seriesId", seriesId));
}

rx::Publisher<records::RecurringMergeResult, ClientError> RecurringStore::mergeSeries(const std::string &sourceSeriesId,
                                                                                       const std::string &targetSeriesId)
{
    const auto calls = writer();
    if (!calls)
        return failWith<records::RecurringMergeResult, ClientError>(calls.error());
    return m_writes.mutation<records::RecurringMergeResult>(
        **calls, "recurring:mergeSeries", BackendArgs().set("sourceSeriesId", sourceSeriesId).set("targetSeriesId", targetSeriesId));
}

rx::Publisher<std::string, ClientError> RecurringStore::updateSeries(const backend::BackendArgs &arguments)
{
    const auto calls = writer();
    if (!calls)
        return failWith<std::string, ClientError>(calls.error());
    return m_writes.mutation(**calls, "recurring:updateSeries", arguments);
}

// Sends the lifecycle text as given, so the caller must pass one of the values listed in the
// header.
rx::Publisher<std::string, ClientError> RecurringStore::setSeriesLifecycle(const std::string &seriesId, const std::string &lifecycle)
{
    const auto calls = writer();
    if (!calls)
        return failWith<std::string, ClientError>(calls.error());
    return m_writes.mutation(**calls, "recurring:setSeriesLifecycle", BackendArgs().set("seriesId", seriesId).set("lifecycle", lifecycle));
}

rx::Publisher<std::vector<records::RecurringHistoryItem>, OneShotFailure> RecurringStore::seriesHistory(const std::string &seriesId)
{
    if (!backend())
        return failWith<std::vector<records::RecurringHistoryItem>, OneShotFailure>(noBackend());
    return backend()->oneShotQuery<std::vector<records::RecurringHistoryItem>>("recurring:listSeriesHistory",
                                                                               BackendArgs().set("seriesId", seriesId));
}

} // namespace fenlark::recurring
