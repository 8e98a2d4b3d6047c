/*
 * Keeps one account's recorded values in step with a live query and sends the edits made to them.
 * bind picks the backend and account and leads to start, which opens the subscription; its answers
 * come back through receive or fail, and fail arranges the next start through the backoff. A
 * generation number ties these paths together, so only callbacks of the latest subscription may
 * change state. Records and deletions travel separately through the household's writes and never
 * touch the list themselves: a change shows once the query delivers it.
 */
#include "features/accounts/store/AccountValuesStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "features/accounts/rules/AccountsText.h"

#include <algorithm>
#include <cmath>

namespace fenlark::accounts {

using records::AccountValueEntry;

// A Backend error without a stored ClientError falls through to `fallback`, so a sentence comes
// back for every kind.
std::string AccountValuesError::text(std::string_view fallback) const
{
    switch (kind) {
    case Kind::NotConfigured:
        return AccountsTr::tr("Values can't be saved yet. Please try again in a moment.").toStdString();
    case Kind::DeletionInProgress:
        return AccountsTr::tr("Another value is still being deleted. Try again when it's done.").toStdString();
    case Kind::Backend:
        break;
    }
    return backendError ? backend::userFacingErrorMessage(*backendError, fallback) : std::string(fallback);
}

AccountValuesStore::AccountValuesStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_timers(dependencies.timers)
    , m_writes(std::move(dependencies.writes))
{
}

AccountValuesStore::~AccountValuesStore() = default;

// Values and the loaded flag are cleared only when the account differs. The same account with
// another backend, or after its subscription ended, goes on to start with its list intact. A
// deletion already running is left alone.
void AccountValuesStore::bind(backend::BackendCalls *facade, const std::string &accountId)
{
    if (m_accountId == accountId) {
        if (m_subscribed && m_backend == facade)
            return;
    } else {
        m_values.clear();
        Q_EMIT valuesChanged();
        setHasLoaded(false);
    }
    m_backend = facade;
    m_accountId = accountId;
    m_retry.forgetFailures();
    start();
}

// Raising the generation first makes stale whatever the old subscription or a retry still
// delivers. For example, a callback holding 4 is ignored once the counter is 5.
void AccountValuesStore::stop()
{
    ++m_generation;
    m_retry.cancel();
    m_subscription.cancel();
    m_subscribed = false;
}

void AccountValuesStore::start()
{
    if (!m_backend || !m_accountId)
        return;
    const std::uint64_t generation = ++m_generation;
    m_retry.cancel();
    m_subscription.cancel();
    QPointer<AccountValuesStore> self(this);
    // Set before subscribing, so that a failure delivered during the subscribe call can clear it
    // and is not overwritten afterwards.
    m_subscribed = true;
    m_subscription = m_backend
                         ->liveQuery<std::vector<AccountValueEntry>>("accountValues:listAccountValues",
                                                                     backend::BackendArgs().set("accountId", *m_accountId))
                         .removeDuplicates()
                         .subscribe(
                             [self, generation](std::vector<AccountValueEntry> values) {
                                 if (self)
                                     self->receive(generation, std::move(values));
                             },
                             [self, generation](const rx::Completion<realtime::ClientError> &completion) {
                                 if (self && completion.isFailure())
                                     self->fail(generation);
                             });
}

void AccountValuesStore::retryNow()
{
    m_retry.forgetFailures();
    start();
}

// A first empty answer changes no values and emits only hasLoadedChanged. With a non-empty one,
// the list is in place before hasLoaded turns true, so a listener to that signal can read it.
void AccountValuesStore::receive(std::uint64_t generation, std::vector<AccountValueEntry> values)
{
    if (generation != m_generation)
        return;
    m_retry.forgetFailures();
    setLoadError({});
    if (values != m_values) {
        m_values = std::move(values);
        Q_EMIT valuesChanged();
    }
    setHasLoaded(true);
}

// Values from an earlier answer stay. hasLoaded turns true here as well: it means that an answer
// of either kind has come, so a view must read loadError to tell a failed load from an empty list.
void AccountValuesStore::fail(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    // The stream has ended; its handle has nothing left to cancel.
    m_subscribed = false;
    setLoadError(AccountsTr::tr(kLoadErrorText));
    setHasLoaded(true);
    // The loop is the store's own, so the store is there when the retry runs.
    m_retry.schedule(m_timers, [this, generation] {
        // A start or stop in the meantime has moved the generation on, and this retry must then
        // not open a second subscription.
        if (m_generation == generation)
            start();
    });
}

// Relies on the backend's newest-first order; nothing here sorts the list.
std::optional<AccountValueEntry> AccountValuesStore::latestEntry() const
{
    if (m_values.empty())
        return std::nullopt;
    return m_values.front();
}

// 0.125 becomes 12.5, rounds to 13 and gives 0.13; -0.125 gives -0.13. -0.004 rounds to negative
// zero, which compares equal to 0 and is replaced by plain 0.0.
double AccountValuesStore::toCents(double amount)
{
    const double cents = std::round(amount * 100) / 100; // std::round takes halves away from zero
    return cents == 0 ? 0.0 : cents;
}

void AccountValuesStore::recordValue(const std::string &date, double amount, Done done)
{
    if (!m_backend || !m_accountId) {
        done(AccountValuesError{AccountValuesError::Kind::NotConfigured, std::nullopt});
        return;
    }
    auto shared = std::make_shared<Done>(std::move(done));
    // The bag lets several records be in flight together, unlike the single handle a deletion
    // uses.
    m_records.add(m_writes
                   .mutation(*m_backend, "accountValues:recordAccountValue",
                              backend::BackendArgs().set("accountId", *m_accountId).set("value", toCents(amount)).set("date", date))
                   .subscribe([](const std::string &) {},
                              [shared](const rx::Completion<realtime::ClientError> &completion) {
                                  if (completion.isFailure())
                                      (*shared)(AccountValuesError{AccountValuesError::Kind::Backend, completion.error()});
                                  else
                                      (*shared)(std::nullopt);
                              }));
}

void AccountValuesStore::deleteValue(const std::string &valueId, Done done)
{
    if (!m_backend || !m_accountId) {
        done(AccountValuesError{AccountValuesError::Kind::NotConfigured, std::nullopt});
        return;
    }
    if (m_deletingId) {
        done(AccountValuesError{AccountValuesError::Kind::DeletionInProgress, std::nullopt});
        return;
    }
    // Marked before the call goes out, so a second request is refused from this moment and an
    // immediate answer finds the mark to clear.
    m_deletingId = valueId;
    Q_EMIT isDeletingChanged();
    QPointer<AccountValuesStore> self(this);
    auto shared = std::make_shared<Done>(std::move(done));
    m_deletion = m_writes.mutation(*m_backend, "accountValues:deleteAccountValue", backend::BackendArgs().set("valueId", valueId))
                     .subscribe([](const std::string &) {},
                                [self, shared](const rx::Completion<realtime::ClientError> &completion) {
                                    // Runs before `done` and on failure too, so the caller already
                                    // sees isDeleting as false and a failed deletion does not
                                    // block the next one.
                                    if (self)
                                        self->finishDeletion();
                                    if (completion.isFailure())
                                        (*shared)(AccountValuesError{AccountValuesError::Kind::Backend, completion.error()});
                                    else
                                        (*shared)(std::nullopt);
                                });
}

void AccountValuesStore::finishDeletion()
{
    m_deletingId.reset();
    Q_EMIT isDeletingChanged();
}

void AccountValuesStore::setHasLoaded(bool loaded)
{
    if (m_hasLoaded == loaded)
        return;
    m_hasLoaded = loaded;
    Q_EMIT hasLoadedChanged();
}

void AccountValuesStore::setLoadError(const QString &text)
{
    if (m_loadError == text)
        return;
    m_loadError = text;
    Q_EMIT loadErrorChanged();
}

} // namespace fenlark::accounts
