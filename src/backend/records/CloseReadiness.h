/*
 * Gathers the month-close state into one value: the months concerned, the checklist steps, the
 * sign-offs, the drifted months and the catch-up candidates. Nothing is computed or cross-checked
 * here, so a flag such as `allDone` is held as received even if it disagrees with `steps`. The
 * nested records bring their own field lists, and the list below joins them under this record's
 * keys.
 */
#pragma once

#include "backend/records/CloseCatchUpCandidate.h"
#include "backend/records/CloseDriftedMonth.h"
#include "backend/records/CloseReadinessStep.h"
#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// How far the household's month close has come; every verdict is the backend's.
struct CloseReadiness
{
    Text currentMonth;
    std::optional<Text> firstCloseableMonth;
    std::optional<Text> targetMonth;
    Text targetMonthLabel;
    std::optional<Text> sealedThrough;
    double sealedStreak = 0;
    bool historyComplete = false;
    // An empty list still needs its key, unlike `changes` inside each drifted month, which may be
    // left out.
    std::vector<CloseDriftedMonth> driftedMonths;
    std::vector<CloseReadinessStep> steps;
    bool allBlockingDone = false;
    bool allDone = false;
    bool requireSignoffs = false;
    std::vector<Text> missingSignoffMemberIds;
    bool viewerHasSignedOff = false;
    std::vector<CloseCatchUpCandidate> catchUpCandidates;
    bool catchUpTruncated = false;

    // Compares the lists element by element in order, so the same steps in another order make two
    // values unequal.
    bool operator==(const CloseReadiness &) const = default;

    template<class R = CloseReadiness>
    static constexpr auto jsonFields()
    {
        // A new member needs an entry here as well, or it keeps its initial value after a decode
        // while equality still compares it.
        return fieldList(required("currentMonth", &R::currentMonth),
                         optional("firstCloseableMonth", &R::firstCloseableMonth),
                         optional("targetMonth", &R::targetMonth),
                         required("targetMonthLabel", &R::targetMonthLabel),
                         optional("sealedThrough", &R::sealedThrough),
                         required("sealedStreak", &R::sealedStreak),
                         required("historyComplete", &R::historyComplete),
                         required("driftedMonths", &R::driftedMonths),
                         required("steps", &R::steps),
                         required("allBlockingDone", &R::allBlockingDone),
                         required("allDone", &R::allDone),
                         required("requireSignoffs", &R::requireSignoffs),
                         required("missingSignoffMemberIds", &R::missingSignoffMemberIds),
                         required("viewerHasSignedOff", &R::viewerHasSignedOff),
                         required("catchUpCandidates", &R::catchUpCandidates),
                         required("catchUpTruncated", &R::catchUpTruncated));
    }
};

} // namespace fenlark::records
