#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::inbox {

// The reply of "review:createRule": the saved rule and the run that applies it to existing
// transactions, with the run's counts so far.
struct CreateRuleResult
{
    records::Text ruleId;
    records::Text runId;
    bool done = false; // the run already finished within the call
    records::Text status; // as RefileRun's; "running" is watched
    double refiled = 0;
    double alreadyInTarget = 0;
    double skippedSealed = 0;
    double skippedOther = 0;

    bool operator==(const CreateRuleResult &) const = default;

    template<class R = CreateRuleResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("ruleId", &R::ruleId), required("runId", &R::runId), required("done", &R::done),
                                   required("status", &R::status), required("refiled", &R::refiled),
                                   required("alreadyInTarget", &R::alreadyInTarget), required("skippedSealed", &R::skippedSealed),
                                   required("skippedOther", &R::skippedOther));
    }
};

} // namespace fenlark::inbox
