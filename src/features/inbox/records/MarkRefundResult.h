#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::inbox {

// The reply of "recurring:markSeriesAsRefund": the run that turns a series' deposits into
// refunds, with its counts so far.
struct MarkRefundResult
{
    records::Text runId;
    bool done = false; // the run already finished within the call
    records::Text status;
    double retyped = 0;       // deposits turned into refunds so far
    double alreadyRefund = 0; // deposits that were refunds already
    double skippedSealed = 0;
    double skippedOther = 0;
    std::optional<records::Text> ruleId; // the rule that makes new deposits refunds too

    bool operator==(const MarkRefundResult &) const = default;

    template<class R = MarkRefundResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("runId", &R::runId), required("done", &R::done), required("status", &R::status),
                                   required("retyped", &R::retyped), required("alreadyRefund", &R::alreadyRefund),
                                   required("skippedSealed", &R::skippedSealed), required("skippedOther", &R::skippedOther),
                                   optional("ruleId", &R::ruleId));
    }
};

} // namespace fenlark::inbox
