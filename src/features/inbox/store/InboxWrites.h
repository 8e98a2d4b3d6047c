#pragma once

#include "features/household/exports/HouseholdWrites.h"
#include "features/inbox/records/CreateRuleResult.h"
#include "features/inbox/records/MarkRefundResult.h"

#include <QPointer>

#include <string>

namespace fenlark::inbox {

// The inbox's writes of its sections and lanes: a row confirmed, a rule created, a recurring
// series confirmed, dismissed or marked a refund, an account check answered, a set-aside's
// release, start and edit. Each goes through the household's gate, so a member who may only look
// sends none. Without a backend each fails at once. Main thread only.
class InboxWrites
{
public:
    using ClientError = realtime::ClientError;
    using Write = rx::Publisher<std::string, ClientError>;

    static constexpr const char *kConfirmTransaction = "review:confirmTransaction";
    static constexpr const char *kCreateRule = "review:createRule";
    static constexpr const char *kConfirmSeries = "recurring:confirmSeries";
    static constexpr const char *kDismissSeries = "recurring:dismissSeries";
    static constexpr const char *kMarkRefund = "recurring:markSeriesAsRefund";
    static constexpr const char *kConfirmPostedAmount = "accountChecks:confirmPostedAmount";
    static constexpr const char *kAcknowledge = "accountChecks:acknowledge";
    static constexpr const char *kConfirmRelease = "accruals:confirmRelease";
    static constexpr const char *kDismissRelease = "accruals:dismissRelease";
    static constexpr const char *kAcceptSuggestion = "accruals:acceptAccrualSuggestion";
    static constexpr const char *kUpdateAccrual = "accruals:updateAccrual";

    InboxWrites(backend::BackendCalls *backend, household::HouseholdWrites writes);

    const household::HouseholdWrites &gate() const { return m_writes; }

    // `confirmation`: the row's id, its category or lines and its type, as the queue plans them.
    Write confirmTransaction(backend::BackendArgs confirmation) const;
    backend::DecodedStream<CreateRuleResult, ClientError> createRule(backend::BackendArgs rule) const;

    Write confirmSeries(const std::string &seriesId) const;
    Write dismissSeries(const std::string &seriesId) const;
    backend::DecodedStream<MarkRefundResult, ClientError> markSeriesAsRefund(const std::string &seriesId) const;

    Write confirmPostedAmount(const std::string &issueId, double actualAmount) const;
    Write acknowledgeIssue(const std::string &issueId) const;

    Write confirmRelease(const std::string &accrualId, const std::string &transactionId) const;
    Write dismissRelease(const std::string &accrualId, const std::string &transactionId) const;
    Write acceptAccrualSuggestion(const std::string &recurringSeriesId) const;
    // `update`: the accrual's id and the fields the panel changed.
    Write updateAccrual(backend::BackendArgs update) const;

private:
    Write send(const char *name, backend::BackendArgs args) const;
    template<class T>
    backend::DecodedStream<T, ClientError> sendFor(const char *name, backend::BackendArgs args) const;

    QPointer<backend::BackendCalls> m_backend;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::inbox
