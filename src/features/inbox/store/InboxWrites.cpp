/*
 * Turns each inbox action into one named backend mutation. The public methods only pack arguments
 * under the keys the mutation reads; `send` and `sendFor` then check the backend and pass the call
 * through the household's gate. They differ in the result: a plain string, or a record decoded
 * from the reply.
 */
#include "features/inbox/store/InboxWrites.h"

#include <utility>

namespace fenlark::inbox {

InboxWrites::InboxWrites(backend::BackendCalls *backend, household::HouseholdWrites writes)
    : m_backend(backend)
    , m_writes(std::move(writes))
{
}

InboxWrites::Write InboxWrites::confirmTransaction(backend::BackendArgs confirmation) const
{
    return send(kConfirmTransaction, std::move(confirmation));
}

backend::DecodedStream<CreateRuleResult, realtime::ClientError> InboxWrites::createRule(backend::BackendArgs rule) const
{
    return sendFor<CreateRuleResult>(kCreateRule, std::move(rule));
}

InboxWrites::Write InboxWrites::confirmSeries(const std::string &seriesId) const
{
    return send(kConfirmSeries, backend::BackendArgs().set("seriesId", seriesId));
}

InboxWrites::Write InboxWrites::dismissSeries(const std::string &seriesId) const
{
    return send(kDismissSeries, backend::BackendArgs().set("seriesId", seriesId));
}

backend::DecodedStream<MarkRefundResult, realtime::ClientError> InboxWrites::markSeriesAsRefund(const std::string &seriesId) const
{
    return sendFor<MarkRefundResult>(kMarkRefund, backend::BackendArgs().set("seriesId", seriesId));
}

InboxWrites::Write InboxWrites::confirmPostedAmount(const std::string &issueId, double actualAmount) const
{
    return send(kConfirmPostedAmount, backend::BackendArgs().set("issueId", issueId).set("actualAmount", actualAmount));
}

InboxWrites::Write InboxWrites::acknowledgeIssue(const std::string &issueId) const
{
    return send(kAcknowledge, backend::BackendArgs().set("issueId", issueId));
}

// A release is named by the pair of set-aside and transaction, and dismissing one takes the same
// pair.
InboxWrites::Write InboxWrites::confirmRelease(const std::string &accrualId, const std::string &transactionId) const
{
    return send(kConfirmRelease, backend::BackendArgs().set("accrualId", accrualId).set("transactionId", transactionId));
}

InboxWrites::Write InboxWrites::dismissRelease(const std::string &accrualId, const std::string &transactionId) const
{
    return send(kDismissRelease, backend::BackendArgs().set("accrualId", accrualId).set("transactionId", transactionId));
}

// The key here is `recurringSeriesId`, unlike the `seriesId` of the recurring-series calls.
InboxWrites::Write InboxWrites::acceptAccrualSuggestion(const std::string &recurringSeriesId) const
{
    return send(kAcceptSuggestion, backend::BackendArgs().set("recurringSeriesId", recurringSeriesId));
}

// The arguments go on unread, so the caller answers for their keys and values.
InboxWrites::Write InboxWrites::updateAccrual(backend::BackendArgs update) const
{
    return send(kUpdateAccrual, std::move(update));
}

InboxWrites::Write InboxWrites::send(const char *name, backend::BackendArgs args) const
{
    // The pointer is weak and turns null when the backend is destroyed, so it is tested on every
    // call and not just once in the constructor.
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    return m_writes.mutation(*m_backend, name, std::move(args));
}

// Defined in this source file, so it can be instantiated only from here; a new typed write needs
// its public method in this file too.
template<class T>
backend::DecodedStream<T, realtime::ClientError> InboxWrites::sendFor(const char *name, backend::BackendArgs args) const
{
    // The failure is wrapped in the decoded stream, so callers handle a missing backend through
    // the same type as a failed reply.
    if (!m_backend)
        return backend::DecodedStream<T, ClientError>(rx::fail<records::AnyValue>(household::HouseholdWrites::noBackend()));
    return m_writes.mutation<T>(*m_backend, name, std::move(args));
}

} // namespace fenlark::inbox
