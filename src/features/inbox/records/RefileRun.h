#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::inbox {

struct CreateRuleResult;
struct MarkRefundResult;

// The state of one server-side refile run (a saved rule applied to existing transactions, or a
// series' deposits turned into refunds), from "review:getRuleRefileRun". Counts are numbers as
// sent; the wording cuts them to whole numbers.
struct RefileRun
{
    records::Text status;                    // "running", "done", "stopped", "failed", ...
    std::optional<records::Text> stopReason; // "rule_deleted", "series_changed", "access_revoked", ...
    std::optional<records::Text> resultRuleId;
    std::optional<bool> seriesTracked; // refund runs: the series still counts as income
    std::optional<double> unlinked;    // refund runs: deposits taken off the series
    std::optional<records::Text> ruleOutcome; // "saved", "kept_newer_rule"
    double refiled = 0;
    double alreadyInTarget = 0;
    double skippedSealed = 0;
    double skippedOther = 0;

    bool isRunning() const { return status == "running"; }

    bool operator==(const RefileRun &) const = default;

    template<class R = RefileRun>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("status", &R::status), optional("stopReason", &R::stopReason),
                                   optional("resultRuleId", &R::resultRuleId), optional("seriesTracked", &R::seriesTracked),
                                   optional("unlinked", &R::unlinked), optional("ruleOutcome", &R::ruleOutcome),
                                   required("refiled", &R::refiled), required("alreadyInTarget", &R::alreadyInTarget),
                                   required("skippedSealed", &R::skippedSealed), required("skippedOther", &R::skippedOther));
    }
};

// The first state of a run, worded before its live query answers: from a saved rule's reply, or
// from a mark-as-refund reply (its deposits retyped are the run's refiled).
RefileRun refileRunOf(const CreateRuleResult &result);
RefileRun refileRunOf(const MarkRefundResult &result);

} // namespace fenlark::inbox
