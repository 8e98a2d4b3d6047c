/*
 * Brings two differently shaped replies into one run state, so that both can be shown alike before
 * the live query answers; fields a reply lacks keep their defaults.
 */
#include "features/inbox/records/RefileRun.h"

#include "features/inbox/records/CreateRuleResult.h"
#include "features/inbox/records/MarkRefundResult.h"

namespace fenlark::inbox {

RefileRun refileRunOf(const CreateRuleResult &result)
{
    RefileRun run;
    run.status = result.status;
    run.refiled = result.refiled;
    run.alreadyInTarget = result.alreadyInTarget;
    run.skippedSealed = result.skippedSealed;
    run.skippedOther = result.skippedOther;
    return run;
}

RefileRun refileRunOf(const MarkRefundResult &result)
{
    RefileRun run;
    // The reply's `done` is not carried over: isRunning() goes by this text alone.
    run.status = result.status;
    run.resultRuleId = result.ruleId;
    run.refiled = result.retyped;
    run.alreadyInTarget = result.alreadyRefund;
    run.skippedSealed = result.skippedSealed;
    run.skippedOther = result.skippedOther;
    return run;
}

} // namespace fenlark::inbox
