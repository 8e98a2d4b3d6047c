/*
 * Answers links through backend calls: a transaction link takes one fetch, a question link first a
 * query for the question's transaction id and then the same fetch. settle() wraps each call,
 * turning a failure into a Result and handing the first value to a step that answers or starts the
 * next call. Cancelling reaches both the first call and the one started after it. The resolver
 * holds the backend through a QPointer, which reads as null once the backend is destroyed.
 */
#include "features/transactions/search/TransactionLinkResolver.h"

#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/StoreFeeds.h"
#include "backend/records/RecordTypeCodec.h"

#include <memory>

namespace fenlark::transactions {

// The one field a link needs of a question.
struct LinkedQuestion
{
    records::Text transactionId;

    static constexpr auto jsonFields()
    {
        using R = LinkedQuestion;
        using namespace records;
        return decodeOnlyFieldList(required("transactionId", &R::transactionId));
    }
};

} // namespace fenlark::transactions

namespace fenlark::records {
// Registered as an optional because the query may answer with no question. The macro is used
// inside fenlark::records, hence the namespace closed above and reopened below.
FENLARK_RECORD_TYPE(std::optional<fenlark::transactions::LinkedQuestion>)
}

namespace fenlark::transactions {

namespace {

using Result = TransactionLinkResult;

// An id the backend's validator refuses names nothing this household can see.
Result fromFailure(const backend::OneShotFailure &failure)
{
    // Only these two phrases in the failure text tell a refused id from other trouble; with
    // neither of them the result is Failed.
    const std::string text = backend::StoreFeeds::failureText(failure);
    const bool refused =
        text.find("ArgumentValidationError") != std::string::npos || text.find("Value does not match validator") != std::string::npos;
    return {refused ? Result::Kind::Unavailable : Result::Kind::Failed, std::nullopt};
}

Result fromTransaction(std::optional<records::BudgetTransaction> transaction)
{
    // The call succeeded but found nothing, so this is Unavailable and not Failed.
    if (!transaction)
        return {Result::Kind::Unavailable, std::nullopt};
    return {Result::Kind::Transaction, std::move(transaction)};
}

// A step that answers `down`, keeping what it starts in `inner`.
template<class T>
using Step = std::function<void(T, rx::Subscriber<Result> down, std::shared_ptr<rx::Cancellable> inner)>;

// The first outcome of `call`, handed to `onValue`; a failure answers at once.
template<class T>
rx::Publisher<Result> settle(rx::Publisher<T, backend::OneShotFailure> call, Step<T> onValue)
{
    return rx::Publisher<Result>([call, onValue](rx::Subscriber<Result> down) {
        // Shared by both handlers below: whichever answers first sets it, and later values or a
        // late failure are dropped.
        auto delivered = std::make_shared<bool>(false);
        // Made before subscribing, so a value that arrives during subscribe() already has a place
        // for the call it starts.
        auto inner = std::make_shared<rx::Cancellable>();
        auto outer = call.subscribe(
            [down, delivered, onValue, inner](T value) {
                // The flag is set before onValue runs, so a value arriving while it works is
                // ignored too.
                if (std::exchange(*delivered, true))
                    return;
                onValue(std::move(value), down, inner);
            },
            [down, delivered](rx::Completion<backend::OneShotFailure> completion) {
                // A normal completion sends nothing on: after a value, finishing `down` is up to
                // onValue, which may do so only when a second call has answered.
                if (completion.isFailure() && !std::exchange(*delivered, true)) {
                    down.send(fromFailure(completion.error()));
                    down.send(rx::Completion<rx::Never>::finished());
                }
            });
        // `inner` is an empty Cancellable until a second step fills it; it is read at cancel time,
        // so a call started later is covered as well.
        return rx::Cancellable([outer = std::make_shared<rx::Cancellable>(std::move(outer)), inner] {
            outer->cancel();
            inner->cancel();
        });
    });
}

} // namespace

FacadeTransactionLinkResolver::FacadeTransactionLinkResolver(backend::FenlarkBackend *facade, QObject *parent)
    : TransactionLinkResolver(parent)
    , m_facade(facade)
{
}

rx::Publisher<TransactionLinkResult> FacadeTransactionLinkResolver::resolve(const TransactionLink &link)
{
    auto *facade = static_cast<backend::FenlarkBackend *>(m_facade.data());
    if (!facade)
        return rx::Publisher<Result>([](rx::Subscriber<Result> down) {
            // A default Result is Failed without a transaction, so a link met by no backend can be
            // tried again.
            down.send(Result{});
            down.send(rx::Completion<rx::Never>::finished());
            return rx::Cancellable();
        });
    QPointer<QObject> guard = m_facade;
    // Captures the guard and not `this`, so the lambda does not depend on the resolver's lifetime.
    // It uses the pointer unchecked: the guard must be non-null at the call, which both callers
    // test beforehand.
    const auto fetch = [guard](const std::string &id) {
        return settle<std::optional<records::BudgetTransaction>>(
            static_cast<backend::FenlarkBackend *>(guard.data())->fetchTransaction(id),
            [](std::optional<records::BudgetTransaction> t, rx::Subscriber<Result> down, std::shared_ptr<rx::Cancellable>) {
                down.send(fromTransaction(std::move(t)));
                down.send(rx::Completion<rx::Never>::finished());
            });
    };
    if (link.kind == TransactionLink::Kind::Transaction)
        return fetch(link.id);
    auto question = facade->oneShotQuery<std::optional<LinkedQuestion>>(
        "transactionQuestions:getQuestion", backend::BackendArgs().set("questionId", link.id));
    return settle<std::optional<LinkedQuestion>>(
        question, [guard, fetch](std::optional<LinkedQuestion> found, rx::Subscriber<Result> down,
                                 std::shared_ptr<rx::Cancellable> inner) {
            // The backend may have gone while the question was loading. No question gives
            // Unavailable; a question found but no backend left to fetch from gives Failed.
            if (!found || !guard) {
                down.send(Result{found ? Result::Kind::Failed : Result::Kind::Unavailable, std::nullopt});
                down.send(rx::Completion<rx::Never>::finished());
                return;
            }
            *inner = fetch(found->transactionId.str()).subscribe([down](Result result) {
                down.send(std::move(result));
                down.send(rx::Completion<rx::Never>::finished());
            });
        });
}

} // namespace fenlark::transactions
