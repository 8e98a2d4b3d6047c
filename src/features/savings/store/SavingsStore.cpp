/*
 * Keeps the savings data current through live queries and sends changes to the backend. start
 * opens three feeds held in m_feeds; each delivery replaces one member and then emits its signal,
 * so listeners read the new value. The detail of a single goal has its own subscription, with
 * m_goalDetailId recording which goal it was asked for. Changes pass through mutate, which leaves
 * these members alone. Failures of the feeds and of the detail share one message, while a failed
 * change is reported only to whoever subscribed to it.
 */
#include "features/savings/store/SavingsStore.h"

#include "backend/calls/BackendErrorText.h"
#include "platform/reactive/Factories.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

namespace fenlark::savings {

namespace {

// Only marked for translation here; failed() translates it at the time of the error, in the
// language then in use.
constexpr const char *kLoadFallback = QT_TRANSLATE_NOOP("SavingsStore", "Couldn't load savings data.");

// A note with only white space is no note.
std::optional<std::string> trimmedNote(const std::optional<std::string> &note)
{
    if (!note)
        return std::nullopt;
    const QString trimmed = QString::fromStdString(*note).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.toStdString();
}

// Shared by adding and updating, which differ only in the key that carries the id.
backend::BackendArgs contributionArgs(const char *idKey, const std::string &id, double amount, const std::string &date,
                                      const std::optional<std::string> &note)
{
    backend::BackendArgs args;
    args.set(idKey, id).set("amount", amount).set("date", date);
    // A blank note leaves the key out altogether instead of sending an empty text.
    if (const auto text = trimmedNote(note))
        args.set("note", *text);
    return args;
}

} // namespace

SavingsStore::SavingsStore(Dependencies dependencies, QObject *parent)
    : SavingsGoals(parent)
    , m_feeds(dependencies.backend)
    , m_writes(std::move(dependencies.writes))
{
}

SavingsStore::~SavingsStore() = default;

void SavingsStore::start()
{
    // Without this check a second call would subscribe all three data sets again.
    if (m_feeds.isOpen())
        return;
    subscribeGoals();
    subscribeSummary();
    subscribeContributions();
}

void SavingsStore::reload()
{
    // The feeds must be dropped first, since start() returns at once while they are open. The
    // message is cleared before subscribing, so that an error arriving during start() is not
    // wiped.
    m_feeds.reset();
    if (m_loadErrorMessage) {
        m_loadErrorMessage.reset();
        Q_EMIT loadErrorMessageChanged();
    }
    start();
}

// T is both the type the query delivers and the one `apply` takes. `apply` is a plain function
// pointer, so the lambdas passed in cannot capture and get the store as an argument instead. `key`
// names the cached copy of the data set.
template<class T>
void SavingsStore::subscribeDataSet(const char *function, backend::BackendArgs args, const char *key, void (*apply)(SavingsStore &, T))
{
    if (!m_feeds.backend())
        return;
    m_feeds.keep(*this, m_feeds.backend()->cachedLiveQuery<T>(function, std::move(args), key), apply,
                 [](SavingsStore &store, const rx::Completion<realtime::ClientError> &completion) {
                     // A feed that ends without an error changes nothing; the last value stays.
                     if (completion.isFailure())
                         store.failed(completion.error());
                 });
}

void SavingsStore::subscribeGoals()
{
    subscribeDataSet<std::vector<SavingsGoal>>("savingsGoals:getSavingsGoals", backend::BackendArgs().set("includeInactive", true),
                                               kGoalsKey, [](SavingsStore &store, std::vector<SavingsGoal> goals) {
                                                   // Sorted before it is stored and announced, so a
                                                   // listener never sees the unsorted order.
                                                   sortSavingsGoalsNewestFirst(goals);
                                                   store.m_goals = std::move(goals);
                                                   Q_EMIT store.goalsChanged();
                                               });
}

void SavingsStore::subscribeSummary()
{
    subscribeDataSet<SavingsGoalSummary>("savingsGoals:getSavingsGoalSummary", {}, kSummaryKey,
                                         [](SavingsStore &store, SavingsGoalSummary summary) {
                                             store.m_summary = std::move(summary);
                                             Q_EMIT store.summaryChanged();
                                         });
}

void SavingsStore::subscribeContributions()
{
    subscribeDataSet<std::vector<SavingsContributionRecord>>(
        "savingsGoals:getAllContributions", backend::BackendArgs().set("limit", kContributionsLimit), kContributionsKey,
        [](SavingsStore &store, std::vector<SavingsContributionRecord> contributions) {
            store.m_contributions = std::move(contributions);
            Q_EMIT store.contributionsChanged();
        });
}

// Replaces any earlier message, so the latest failure is the one shown; data already loaded is
// left in place.
void SavingsStore::failed(const realtime::ClientError &error)
{
    m_loadErrorMessage = backend::userFacingErrorMessage(error, QCoreApplication::translate("SavingsStore", kLoadFallback).toStdString());
    Q_EMIT loadErrorMessageChanged();
}

void SavingsStore::setGoalDetailIsLoading(bool loading)
{
    // Notifies only on a real change, so the detail callbacks can lower the flag repeatedly
    // without extra signals.
    if (m_goalDetailIsLoading == loading)
        return;
    m_goalDetailIsLoading = loading;
    Q_EMIT goalDetailIsLoadingChanged();
}

const SavingsGoalDetail *SavingsStore::goalDetailFor(const std::string &goalId) const
{
    // Both ids must match: the one last asked for and the one inside the delivered detail. An
    // empty id gets nothing, even when no goal is selected.
    if (!m_goalDetail || goalId.empty() || m_goalDetailId != goalId || m_goalDetail->goal.id != goalId)
        return nullptr;
    return &*m_goalDetail;
}

void SavingsStore::loadGoalDetail(const QString &goalId)
{
    // The new id is stored before the old detail is dropped and announced, so a listener to that
    // signal already sees the new goal, without a detail.
    m_goalDetailId = goalId.toStdString();
    if (m_goalDetail) {
        m_goalDetail.reset();
        Q_EMIT goalDetailChanged();
    }
    // Raised before subscribing; a value delivered during subscribe() would otherwise have its
    // "finished" overwritten.
    setGoalDetailIsLoading(true);
    // The previous goal's handle goes before the new query is made, so two detail subscriptions
    // are not held at once.
    m_goalDetailCancellable.reset();
    if (!m_feeds.backend())
        return;
    // Becomes null when the store is destroyed, so a callback that arrives later returns instead
    // of touching freed memory.
    QPointer<SavingsStore> self(this);
    m_goalDetailCancellable = m_feeds.backend()
                                  ->liveQuery<SavingsGoalDetail>("savingsGoals:getSavingsGoal",
                                                                 backend::BackendArgs().set("goalId", goalId.toStdString()))
                                  .subscribe(
                                      [self](SavingsGoalDetail detail) {
                                          if (!self)
                                              return;
                                          // Runs for each update of the live query, not only the
                                          // first.
                                          self->m_goalDetail = std::move(detail);
                                          Q_EMIT self->goalDetailChanged();
                                          self->setGoalDetailIsLoading(false);
                                      },
                                      [self](rx::Completion<realtime::ClientError> completion) {
                                          if (!self)
                                              return;
                                          // Lowers the flag even when the query ends before
                                          // delivering a value, so loading does not hang.
                                          self->setGoalDetailIsLoading(false);
                                          if (completion.isFailure())
                                              self->failed(completion.error());
                                      });
}

void SavingsStore::clearGoalDetail(const QString &goalId)
{
    // If goal B was loaded before A's panel closes, clearing A finds B's id here and leaves B's
    // detail and subscription alone.
    if (goalId.toStdString() != m_goalDetailId)
        return;
    // Cleared ahead of the signal, so listeners find neither an id nor a detail.
    m_goalDetailId.clear();
    m_goalDetailCancellable.reset();
    if (m_goalDetail) {
        m_goalDetail.reset();
        Q_EMIT goalDetailChanged();
    }
    setGoalDetailIsLoading(false);
}

SavingsStore::Mutation SavingsStore::mutate(const char *function, backend::BackendArgs args)
{
    // Without a backend the caller gets a publisher that fails, and can handle it like an error
    // from a sent change.
    if (!m_feeds.backend())
        return rx::fail<std::string>(realtime::ClientError::internalError(
            QCoreApplication::translate("SavingsStore", "No backend to send the change to.").toStdString()));
    return m_writes.mutation(*m_feeds.backend(), function, std::move(args));
}

SavingsStore::Mutation SavingsStore::deleteGoal(const std::string &goalId)
{
    return mutate("savingsGoals:deleteSavingsGoal", backend::BackendArgs().set("goalId", goalId));
}

SavingsStore::Mutation SavingsStore::restoreGoal(const std::string &goalId)
{
    return mutate("savingsGoals:restoreSavingsGoal", backend::BackendArgs().set("goalId", goalId));
}

SavingsStore::Mutation SavingsStore::permanentlyDeleteGoal(const std::string &goalId)
{
    return mutate("savingsGoals:permanentlyDeleteSavingsGoal", backend::BackendArgs().set("goalId", goalId));
}

SavingsStore::Mutation SavingsStore::addContribution(const std::string &goalId, double amount, const std::string &date,
                                                     const std::optional<std::string> &note)
{
    return mutate("savingsGoals:addManualContribution", contributionArgs("goalId", goalId, amount, date, note));
}

SavingsStore::Mutation SavingsStore::updateContribution(const std::string &contributionId, double amount, const std::string &date,
                                                        const std::optional<std::string> &note)
{
    return mutate("savingsGoals:updateContribution", contributionArgs("contributionId", contributionId, amount, date, note));
}

SavingsStore::Mutation SavingsStore::removeContribution(const std::string &contributionId)
{
    return mutate("savingsGoals:removeContribution", backend::BackendArgs().set("contributionId", contributionId));
}

SavingsStore::Mutation SavingsStore::createGoal(backend::BackendArgs arguments)
{
    // The map is passed on as it is; its keys are neither checked nor completed here.
    return mutate("savingsGoals:createSavingsGoal", std::move(arguments));
}

SavingsStore::Mutation SavingsStore::updateGoal(backend::BackendArgs arguments)
{
    return mutate("savingsGoals:updateSavingsGoal", std::move(arguments));
}

rx::Publisher<std::optional<FundingTarget>, realtime::ClientError> SavingsStore::fundingTarget(const std::string &goalId)
{
    // Neither a value nor an error ever comes from this publisher, unlike mutate, which fails
    // without a backend.
    if (!m_feeds.backend())
        return rx::never<std::optional<FundingTarget>, realtime::ClientError>();
    // The store keeps no handle to this query, so its lifetime is up to whoever subscribes.
    return m_feeds.backend()->liveQuery<std::optional<FundingTarget>>("fundingTargets:get",
                                                                      backend::BackendArgs().set("goalId", goalId));
}

SavingsStore::Mutation SavingsStore::saveFundingTarget(const std::string &goalId, const std::optional<backend::BackendArgs> &target)
{
    backend::BackendArgs args;
    args.set("goalId", goalId);
    // Removal sends an explicit null for "target" rather than leaving the key out, as is done with
    // a blank note.
    if (target)
        args.set("target", *target);
    else
        args.setNull("target");
    return mutate("fundingTargets:save", std::move(args));
}

} // namespace fenlark::savings
