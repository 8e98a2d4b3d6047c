/*
 * Answers links by asking OpenQuestions and translating its outcome into this feature's own result
 * type. resolve() converts the link up front; the lookup itself belongs to the subscription, whose
 * callback sends one result and then finishes.
 */
#include "features/transactions/store/TransactionLinkResolver.h"

#include "features/household/exports/OpenQuestions.h"

#include <memory>
#include <utility>

namespace fenlark::transactions {

namespace {

using Result = TransactionLinkResult;
using household::questions::QuestionLinkResult;
using household::questions::OpenQuestions;

Result fromQuestions(const QuestionLinkResult &answer)
{
    switch (answer.outcome) {
    case QuestionLinkResult::Outcome::Transaction:
        // An outcome of Transaction that carries no transaction leaves the switch and ends as
        // Failed.
        if (answer.transaction)
            return {Result::Kind::Transaction, *answer.transaction};
        break;
    case QuestionLinkResult::Outcome::Unavailable:
        return {Result::Kind::Unavailable, std::nullopt};
    case QuestionLinkResult::Outcome::Failed:
        break;
    }
    return {};
}

} // namespace

QuestionsTransactionLinkResolver::QuestionsTransactionLinkResolver(OpenQuestions *questions, QObject *parent)
    : TransactionLinkResolver(parent)
    , m_questions(questions)
{
    // Passes readiness changes on to the resolver's own signal. With null there is nothing to
    // connect, and isReady() stays false.
    if (questions)
        connect(questions, &OpenQuestions::isReadyChanged, this, &TransactionLinkResolver::readyChanged);
}

bool QuestionsTransactionLinkResolver::isReady() const { return m_questions && m_questions->isReady(); }

rx::Publisher<TransactionLinkResult> QuestionsTransactionLinkResolver::resolve(const TransactionLink &link)
{
    // The publisher captures this pointer and not `this`, so it does not need the resolver to live
    // on; the pointer is tested again on subscription.
    QPointer<OpenQuestions> source = m_questions;
    using Asked = household::questions::TransactionLink;
    const Asked asked{link.kind == TransactionLink::Kind::Transaction ? Asked::Kind::Transaction : Asked::Kind::Question, link.id};
    return rx::Publisher<Result>([source, asked](rx::Subscriber<Result> down) {
        // Cancelling drops an answer still to come; the lookup itself runs to its end.
        auto wanted = std::make_shared<bool>(true);
        const auto deliver = [down, wanted](const Result &result) {
            // Clears the flag on first use, so a second answer is dropped just like one that comes
            // after cancelling.
            if (!std::exchange(*wanted, false))
                return;
            down.send(result);
            down.send(rx::Completion<rx::Never>::finished());
        };
        // Without a questions object the subscriber gets Failed at once, before the subscription
        // is returned.
        if (!source)
            deliver(Result{});
        else
            source->resolveLink(asked, [deliver](const QuestionLinkResult &answer) { deliver(fromQuestions(answer)); });
        return rx::Cancellable([wanted] { *wanted = false; });
    });
}

} // namespace fenlark::transactions
