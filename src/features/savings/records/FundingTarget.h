#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::savings {

// A goal's stored savings plan with the backend's figures for the period holding today. Every key
// is required. The forms read the plan itself, `notStarted` and `remaining`; the rest is kept.
struct FundingTarget
{
    double amount = 0;
    records::Text cadence;  // "weekly", "monthly", "annual"; any other text is kept as it is
    records::Text behavior; // "setAside", "refill"
    records::Text startDate; // "yyyy-MM-dd"
    records::Text periodStart;
    records::Text periodEnd;
    double remaining = 0;
    double fundedThisPeriod = 0;
    double monthlyEquivalent = 0;
    bool notStarted = false;
    double previewContribution = 0;
    double remainingAfterPreview = 0;

    bool operator==(const FundingTarget &) const = default;

    template<class R = FundingTarget>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("amount", &R::amount), required("cadence", &R::cadence),
                         required("behavior", &R::behavior), required("startDate", &R::startDate),
                         required("periodStart", &R::periodStart), required("periodEnd", &R::periodEnd),
                         required("remaining", &R::remaining), required("fundedThisPeriod", &R::fundedThisPeriod),
                         required("monthlyEquivalent", &R::monthlyEquivalent), required("notStarted", &R::notStarted),
                         required("previewContribution", &R::previewContribution),
                         required("remainingAfterPreview", &R::remainingAfterPreview));
    }
};

} // namespace fenlark::savings
