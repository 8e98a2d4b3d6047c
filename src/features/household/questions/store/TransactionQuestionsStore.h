#pragma once

#include "backend/facade/Backoff.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/household/exports/QuestionLinks.h"
#include "features/household/questions/records/TransactionQuestion.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientError.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::backend {
class BackendArgs;
class BackendSession;
}
namespace fenlark::records {
struct BudgetAccount;
struct BudgetTransaction;
}

namespace fenlark::household::questions {

// Why a question call failed: the backend's error, or none when the store had no backend.
struct QuestionCallError
{
    std::optional<realtime::ClientError> backendError;

    // The line to show: the not-connected sentence, else the backend's own text, else `fallback`.
    QString text(std::string_view fallback) const;
};

// The household's transaction questions: its open questions (so lists can mark their rows), live
// from the backend while bound to a user and a household; the members and whether the signed-in
// member may write, as the household's one access object says; and the calls that ask, answer and
// withdraw. The backend decides who may do what; the rights read here only choose what is
// offered. Bound again at every change of user or household; whatever an older binding still
// delivers is dropped by generation. Main thread only.
class TransactionQuestionsStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the question store.")
    Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged FINAL)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY membersChanged FINAL)
    Q_PROPERTY(int openCount READ openCount NOTIFY openQuestionsChanged FINAL)

public:
    using Done = std::function<void(const std::optional<QuestionCallError> &failure)>;

    // Said when there is no store or backend to send a question or an answer to.
    static QString notReadyText();

    struct Dependencies
    {
        // The retries of failed subscriptions.
        realtime::TimerSource &timers;
        // The members and the write flag, and the gate of the writes; it outlives the store.
        HouseholdAccess &access;
    };

    explicit TransactionQuestionsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~TransactionQuestionsStore() override;

    // Binds the store to the facade and the ids of the current sign-in (either may be absent).
    // The same facade and equal ids change nothing.
    void bind(backend::BackendSession *backend, std::optional<std::string> userId, std::optional<std::string> organizationId);

    const std::vector<TransactionQuestion> &openQuestions() const { return m_openQuestions; }
    const std::set<std::string> &openTransactionIds() const { return m_openTransactionIds; }
    const std::vector<HouseholdAccess::Member> &members() const { return m_access.members(); }
    bool canWrite() const { return !m_access.isReadOnly(); }
    const std::optional<std::string> &currentUserId() const { return m_currentUserId; }
    bool isReady() const { return m_isReady; }
    int openCount() const { return int(m_openQuestions.size()); }
    // The household's accounts as the backend last delivered them; none while unbound.
    const std::vector<records::BudgetAccount> &accounts() const;
    realtime::TimerSource &timers() const { return m_timers; }
    std::uint64_t scopeGeneration() const { return m_generation; }

    // The three writes. `done` runs on the main thread when the backend has answered (with
    // nothing on success), or at once when the store has no backend. Nothing changes locally:
    // the live questions bring the new state.
    void ask(const std::string &transactionId, const QString &note, Done done);
    void answer(const std::string &questionId, const QString &answer, Done done);
    void withdraw(const std::string &questionId, Done done);

    // The live question of one transaction: `value` gets each one, `failed` the end of the feed on
    // an error. None while the store has no backend.
    std::optional<rx::Cancellable> watchQuestion(const std::string &transactionId,
                                                 std::function<void(std::optional<TransactionQuestion>)> value,
                                                 std::function<void()> failed) const;

    // The transaction a link leads to; never fails, reports Failed or Unavailable instead.
    void resolveQuestionLink(const TransactionLink &link, std::function<void(QuestionLinkResult)> done);

    // What is offered: asking needs write access, another member and a shared account of the
    // household (an account without a visibility counts as shared).
    bool canAsk(const records::BudgetTransaction &transaction, const std::vector<records::BudgetAccount> &accounts) const;
    std::vector<HouseholdAccess::Member> otherMembers() const;
    // The first name of the only other member; none with no or several others, or no name.
    std::optional<QString> partnerLabel() const;
    bool isAskedByCurrentUser(const TransactionQuestion &question) const;
    bool isAnsweredByCurrentUser(const TransactionQuestion &question) const;

Q_SIGNALS:
    void openQuestionsChanged();
    void openTransactionIdsChanged();
    // Members, write access, or the signed-in user.
    void membersChanged();
    void accountsChanged();
    void isReadyChanged();

private:
    struct Scope
    {
        std::optional<std::string> userId;
        std::optional<std::string> organizationId;
        bool operator==(const Scope &) const = default;
    };

    void reset();
    void subscribeReadiness();
    void subscribeOpen();
    void receiveOpenQuestions(std::vector<TransactionQuestion> questions);
    void send(const char *function, const backend::BackendArgs &args, Done done);

    realtime::TimerSource &m_timers;
    const HouseholdAccess &m_access;
    HouseholdWrites m_writes;

    std::vector<TransactionQuestion> m_openQuestions;
    std::set<std::string> m_openTransactionIds;
    std::optional<std::string> m_currentUserId;
    bool m_isReady = false;

    QPointer<backend::BackendSession> m_backend;
    QMetaObject::Connection m_accountsLink;
    std::optional<Scope> m_scope;
    std::uint64_t m_generation = 0;
    rx::Cancellable m_openFeed, m_readinessFeed;
    // 2, 4, 8, 16, 32, then 60 seconds after the n-th failure in a row. A rebind does not
    // cancel its retry: the generation test retires it.
    backend::Backoff m_openRetry;
    // Calls in flight, each kept until it ends; the store's end cancels them.
    std::uint64_t m_nextCall = 0;
    std::shared_ptr<std::map<std::uint64_t, rx::Cancellable>> m_calls;
};

} // namespace fenlark::household::questions
