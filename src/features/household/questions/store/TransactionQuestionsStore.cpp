/*
 * Holds the household's open questions and the connection's readiness for the bound user and
 * organization, and sends the calls that ask, answer and withdraw. Binding drops the old state and
 * starts two feeds, one for readiness and one for the open list; their callbacks carry the
 * generation they started in and are ignored after the next bind. Calls do not touch the open list
 * themselves: it changes when its live query delivers. Single-question watches, link lookups and
 * the rules on who may ask whom are built on the same backend and member list.
 */
#include "features/household/questions/store/TransactionQuestionsStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetTransaction.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace fenlark::household::questions {

// An error without a backend error comes from a call that was never sent because no backend was
// bound, hence the fixed text instead of the fallback.
QString QuestionCallError::text(std::string_view fallback) const
{
    if (!backendError)
        return TransactionQuestionsStore::notReadyText();
    return QString::fromStdString(backend::userFacingErrorMessage(*backendError, fallback));
}

QString TransactionQuestionsStore::notReadyText()
{
    return QCoreApplication::translate("TransactionQuestions", "You're not connected yet. Try again in a moment.");
}

TransactionQuestionsStore::TransactionQuestionsStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_timers(dependencies.timers)
    , m_access(dependencies.access)
    , m_writes(&dependencies.access)
    , m_calls(std::make_shared<std::map<std::uint64_t, rx::Cancellable>>())
{
    // The member list and the right to write are read from the access object on demand, so its
    // changes only need passing on.
    connect(&m_access, &HouseholdAccess::changed, this, &TransactionQuestionsStore::membersChanged);
}

TransactionQuestionsStore::~TransactionQuestionsStore() = default;

const std::vector<records::BudgetAccount> &TransactionQuestionsStore::accounts() const
{
    static const std::vector<records::BudgetAccount> none;
    return m_backend ? m_backend->accounts() : none;
}

// Moves the store to another backend, user or organization. Repeating the current binding keeps
// the feeds running, but only with a backend: binding null goes through the reset each time. Calls
// already sent are not cancelled here and still report to their callers.
void TransactionQuestionsStore::bind(backend::BackendSession *backend, std::optional<std::string> userId,
                                     std::optional<std::string> organizationId)
{
    Scope scope{std::move(userId), std::move(organizationId)};
    if (m_scope && *m_scope == scope && m_backend == backend && backend)
        return;
    // Raised before the reset, so that a delivery or retry from the old binding can no longer
    // write into the cleared state.
    ++m_generation;
    reset();
    if (m_backend != backend) {
        disconnect(m_accountsLink);
        m_backend = backend;
        if (backend)
            m_accountsLink = connect(backend, &backend::AppDataSets::accountsChanged, this, &TransactionQuestionsStore::accountsChanged);
        Q_EMIT accountsChanged();
    }
    m_scope = scope;
    // The other members are worked out by leaving out the current user, so a new user changes that
    // list even when the household is the same.
    if (m_currentUserId != scope.userId) {
        m_currentUserId = scope.userId;
        Q_EMIT membersChanged();
    }
    // Both feeds need a signed-in user and an organization; without either, the store stays empty
    // and not ready.
    if (!scope.userId || !scope.organizationId)
        return;
    subscribeReadiness();
    subscribeOpen();
}

// Clears what the feeds delivered, signalling only what really changed: a store that is already
// empty and not ready resets in silence. A retry that is still waiting is stopped by the
// generation check in its callback.
void TransactionQuestionsStore::reset()
{
    m_readinessFeed.cancel();
    m_openFeed.cancel();
    m_openRetry.forgetFailures();
    if (m_isReady) {
        m_isReady = false;
        Q_EMIT isReadyChanged();
    }
    if (!m_openQuestions.empty()) {
        m_openQuestions.clear();
        Q_EMIT openQuestionsChanged();
    }
    if (!m_openTransactionIds.empty()) {
        m_openTransactionIds.clear();
        Q_EMIT openTransactionIdsChanged();
    }
}

void TransactionQuestionsStore::subscribeReadiness()
{
    if (!m_backend)
        return;
    const std::uint64_t generation = m_generation;
    QPointer<TransactionQuestionsStore> self(this);
    m_readinessFeed = m_backend->connectionStates()
                          .map([](const records::BackendConnectionState &state) {
                              return state.kind() == records::BackendConnectionState::Kind::Connected;
                          })
                          .removeDuplicates()
                          .receiveOnMain()
                          .subscribe([self, generation](bool ready) {
                              // The stream drops repeats only among its own values. A first value
                              // of false after a reset matches the stored flag and would otherwise
                              // send a needless signal.
                              if (!self || self->m_generation != generation || self->m_isReady == ready)
                                  return;
                              self->m_isReady = ready;
                              Q_EMIT self->isReadyChanged();
                          });
}

void TransactionQuestionsStore::subscribeOpen()
{
    if (!m_backend)
        return;
    const std::uint64_t generation = m_generation;
    QPointer<TransactionQuestionsStore> self(this);
    m_openFeed = m_backend->liveQuery<std::vector<TransactionQuestion>>("transactionQuestions:listOpen")
                     .removeDuplicates()
                     .subscribe(
                         [self, generation](std::vector<TransactionQuestion> questions) {
                             if (self && self->m_generation == generation)
                                 self->receiveOpenQuestions(std::move(questions));
                         },
                         [self, generation](rx::Completion<realtime::ClientError> completion) {
                             // Only a failure leads to a retry. Until it succeeds, the last list
                             // received stays in place.
                             if (!completion.isFailure() || !self || self->m_generation != generation)
                                 return;
                             // The loop is the store's own, so the store is there when it runs.
                             TransactionQuestionsStore &store = *self;
                             store.m_openRetry.schedule(store.m_timers, [&store, generation] {
                                 if (store.m_generation == generation)
                                     store.subscribeOpen();
                             });
                         });
}

void TransactionQuestionsStore::receiveOpenQuestions(std::vector<TransactionQuestion> questions)
{
    m_openRetry.forgetFailures();
    std::set<std::string> ids;
    // Two open questions about the same transaction give one id. The ids are collected before the
    // list is moved away below.
    for (const TransactionQuestion &question : questions)
        ids.insert(std::string(question.transactionId.view()));
    m_openQuestions = std::move(questions);
    Q_EMIT openQuestionsChanged();
    // Lists re-mark their rows only when the set itself changed.
    if (ids != m_openTransactionIds) {
        m_openTransactionIds = std::move(ids);
        Q_EMIT openTransactionIdsChanged();
    }
}

// Common path of the three writes. `done` may be empty; otherwise it gets no error on success, the
// backend's error on failure, or an empty error at once when no backend is bound. The token of a
// running call is held in the shared map under its own number until the call completes.
void TransactionQuestionsStore::send(const char *function, const backend::BackendArgs &args, Done done)
{
    if (!m_backend) {
        if (done)
            done(QuestionCallError{});
        return;
    }
    const std::uint64_t id = ++m_nextCall;
    // The delayed erase can run after the store has gone; the weak reference then finds no map,
    // and nothing is erased.
    std::weak_ptr<std::map<std::uint64_t, rx::Cancellable>> calls = m_calls;
    auto finished = std::make_shared<bool>(false);
    auto token = m_writes.mutation(*m_backend, function, args).subscribe(
        [](std::string) {},
        [calls, id, done = std::move(done), finished](rx::Completion<realtime::ClientError> completion) {
            *finished = true;
            // The token goes once this delivery is over, not from inside it.
            QTimer::singleShot(0, [calls, id] {
                if (auto held = calls.lock())
                    held->erase(id);
            });
            if (!done)
                return;
            if (completion.isFailure())
                done(QuestionCallError{completion.error()});
            else
                done(std::nullopt);
        });
    // The completion may already have run inside subscribe, and then there is no running call to
    // hold.
    if (!*finished)
        m_calls->emplace(id, std::move(token));
}

void TransactionQuestionsStore::ask(const std::string &transactionId, const QString &note, Done done)
{
    backend::BackendArgs args;
    args.set("transactionId", transactionId);
    const QString trimmed = note.trimmed();
    // A blank note is left out of the arguments instead of being sent as an empty string.
    if (!trimmed.isEmpty())
        args.set("note", trimmed.toStdString());
    send("transactionQuestions:askAboutTransaction", args, std::move(done));
}

void TransactionQuestionsStore::answer(const std::string &questionId, const QString &answer, Done done)
{
    send("transactionQuestions:answerTransactionQuestion",
         backend::BackendArgs().set("questionId", questionId).set("answer", answer.trimmed().toStdString()), std::move(done));
}

void TransactionQuestionsStore::withdraw(const std::string &questionId, Done done)
{
    send("transactionQuestions:withdrawTransactionQuestion", backend::BackendArgs().set("questionId", questionId),
         std::move(done));
}

// Hands the subscription to the caller, who has to hold it and decide about retrying. Without a
// backend it returns none and calls neither callback. A delivered value can itself be none,
// meaning the transaction has no question; an end without failure is not reported.
std::optional<rx::Cancellable> TransactionQuestionsStore::watchQuestion(const std::string &transactionId,
                                                                       std::function<void(std::optional<TransactionQuestion>)> value,
                                                                       std::function<void()> failed) const
{
    if (!m_backend)
        return std::nullopt;
    return m_backend
        ->liveQuery<std::optional<TransactionQuestion>>("transactionQuestions:getForTransaction",
                                                        backend::BackendArgs().set("transactionId", transactionId))
        .removeDuplicates()
        .subscribe(std::move(value), [failed = std::move(failed)](rx::Completion<realtime::ClientError> completion) {
            if (completion.isFailure())
                failed();
        });
}

// Resolves a link in one or two steps: a transaction link fetches its transaction directly, while
// any other kind first looks up the question and then the transaction it names. A missing question
// or transaction gives Unavailable, other failures give Failed. When the store is not ready,
// `done` runs before this method returns.
void TransactionQuestionsStore::resolveQuestionLink(const TransactionLink &link, std::function<void(QuestionLinkResult)> done)
{
    using Outcome = QuestionLinkResult::Outcome;
    if (!m_backend || !m_isReady) {
        done({Outcome::Failed, nullptr});
        return;
    }
    // The lookup keeps to the session it began with, even if the store is bound to another one
    // meanwhile.
    QPointer<backend::BackendSession> facade = m_backend;
    // Held by the lookup's own callbacks until it ends; the caller decides whether the result
    // is still wanted.
    auto keep = std::make_shared<std::vector<rx::Cancellable>>();
    auto failed = [done](const backend::OneShotFailure &failure) {
        // An id the backend's validator refused reads as a link to nothing, not as a failure.
        done({backend::isArgumentValidationError(failure) ? Outcome::Unavailable : Outcome::Failed, nullptr});
    };
    auto openTransaction = [facade, keep, done, failed](const std::string &transactionId) {
        // For a question link this runs only after the first reply, by which time the session may
        // be gone.
        if (!facade) {
            done({Outcome::Failed, nullptr});
            return;
        }
        keep->push_back(facade->fetchTransaction(transactionId)
                            .subscribe(
                                [keep, done](std::optional<records::BudgetTransaction> transaction) {
                                    if (!transaction)
                                        done({Outcome::Unavailable, nullptr});
                                    else
                                        done({Outcome::Transaction,
                                              std::make_shared<const records::BudgetTransaction>(std::move(*transaction))});
                                },
                                [keep, failed](rx::Completion<backend::OneShotFailure> completion) {
                                    if (completion.isFailure())
                                        failed(completion.error());
                                }));
    };
    if (link.kind == TransactionLink::Kind::Transaction) {
        openTransaction(link.id);
        return;
    }
    keep->push_back(m_backend
                        ->oneShotQuery<std::optional<TransactionQuestion>>("transactionQuestions:getQuestion",
                                                                           backend::BackendArgs().set("questionId", link.id))
                        .subscribe(
                            [done, openTransaction](std::optional<TransactionQuestion> question) {
                                if (!question)
                                    done({Outcome::Unavailable, nullptr});
                                else
                                    openTransaction(std::string(question->transactionId.view()));
                            },
                            [failed](rx::Completion<backend::OneShotFailure> completion) {
                                if (completion.isFailure())
                                    failed(completion.error());
                            }));
}

// Asking needs the right to write, someone else to ask, and the transaction's account among those
// given. An empty or incomplete account list therefore means no.
bool TransactionQuestionsStore::canAsk(const records::BudgetTransaction &transaction,
                                       const std::vector<records::BudgetAccount> &accounts) const
{
    if (!canWrite() || otherMembers().empty() || accounts.empty())
        return false;
    const auto account = std::find_if(accounts.begin(), accounts.end(),
                                      [&](const records::BudgetAccount &a) { return a.id == transaction.accountId; });
    if (account == accounts.end())
        return false;
    // Only the value "private" rules the account out; one without a visibility can be asked about.
    return !account->visibility || *account->visibility != "private";
}

std::vector<HouseholdAccess::Member> TransactionQuestionsStore::otherMembers() const
{
    std::vector<HouseholdAccess::Member> out;
    // With no current user known, every member counts as another one.
    for (const HouseholdAccess::Member &member : m_access.members())
        if (!m_currentUserId || member.userId != *m_currentUserId)
            out.push_back(member);
    return out;
}

// The first name of the other member, given only when there is exactly one and that one has a
// name: " Jordan  Lee " gives "Jordan", while a household with two others gives none.
std::optional<QString> TransactionQuestionsStore::partnerLabel() const
{
    const auto others = otherMembers();
    if (others.size() != 1 || !others.front().name)
        return std::nullopt;
    const QStringList words = QString::fromStdString(*others.front().name).trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    return words.first();
}

bool TransactionQuestionsStore::isAskedByCurrentUser(const TransactionQuestion &question) const
{
    // With no current user the result is false, whoever asked.
    return m_currentUserId && question.askedByUserId == *m_currentUserId;
}

bool TransactionQuestionsStore::isAnsweredByCurrentUser(const TransactionQuestion &question) const
{
    // A question without an answering user is nobody's, so both ids must be present before they
    // are compared.
    return m_currentUserId && question.answeredByUserId && *question.answeredByUserId == *m_currentUserId;
}

} // namespace fenlark::household::questions
