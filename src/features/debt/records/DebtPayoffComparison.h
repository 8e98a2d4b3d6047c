/*
 * Models the backend's answer comparing two payoff methods: one run for each, then a verdict. The
 * comparison is a template over the run type, so the same outer shape serves a reader of totals
 * alone and one that also wants each debt's outcome. PayoffRunTotals is the common part, and
 * DebtComparison.h derives from it to add the outcomes. Equality and JSON fields pass down through
 * the nested types, so a new run type must supply both.
 */
#pragma once

#include "backend/records/RecordFields.h"
#include "features/debt/exports/DebtKinds.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fenlark::debt {

// What one debt comes to in a payoff run.
struct PayoffOutcome
{
    records::Text debtId;
    records::Text name;
    std::int64_t position = 0;
    double startingBalance = 0;
    double paymentUsed = 0;
    bool paymentWasDerived = false;
    // In this form text order is also date order: "2027-03" sorts before "2027-11".
    std::optional<records::Text> payoffDate; // "yyyy-MM"

    bool operator==(const PayoffOutcome &) const = default;

    template<class R = PayoffOutcome>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("debtId", &R::debtId), required("name", &R::name), required("position", &R::position),
                         required("startingBalance", &R::startingBalance), required("paymentUsed", &R::paymentUsed),
                         required("paymentWasDerived", &R::paymentWasDerived), optional("payoffDate", &R::payoffDate));
    }
};

// One method's run in totals.
struct PayoffRunTotals
{
    // Plain text, unlike the verdict's `recommended`, which is read as a DebtStrategy.
    records::Text strategy;
    double totalInterestPaid = 0;
    std::int64_t totalMonthsToPay = 0;
    double totalPaid = 0;
    bool allPaidOff = false;
    std::optional<records::Text> debtFreeDate; // "yyyy-MM"

    // PayoffRunByDebt's defaulted comparison compares this base through it; without it that
    // operator would be deleted.
    bool operator==(const PayoffRunTotals &) const = default;

    // PayoffRunByDebt unpacks this list's `fields` and appends "perDebt", so its own list has
    // these six and one more. A field added here joins both run types, and a required one becomes
    // required in both replies.
    template<class R = PayoffRunTotals>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("strategy", &R::strategy), required("totalInterestPaid", &R::totalInterestPaid),
                         required("totalMonthsToPay", &R::totalMonthsToPay), required("totalPaid", &R::totalPaid),
                         required("allPaidOff", &R::allPaidOff), optional("debtFreeDate", &R::debtFreeDate));
    }
};

struct PayoffVerdict
{
    records::Spelled<DebtStrategy> recommended;
    double interestSaved = 0;
    std::int64_t monthsSaved = 0;
    records::Text reason;

    bool operator==(const PayoffVerdict &) const = default;

    template<class R = PayoffVerdict>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("recommended", &R::recommended), required("interestSaved", &R::interestSaved),
                         required("monthsSaved", &R::monthsSaved), required("reason", &R::reason));
    }
};

// Avalanche against snowball for the saved extra payment, and the backend's pick; `Run` is what
// each method's run is read as.
template<class Run>
struct PayoffComparisonOf
{
    using MethodRun = Run;
    using Outcome = PayoffOutcome;
    using Verdict = PayoffVerdict;

    // False does not excuse the rest: both runs and the verdict are required keys either way.
    bool hasDebts = false;
    double monthlyExtraPayment = 0;
    MethodRun avalanche;
    MethodRun snowball;
    Verdict verdict;

    bool operator==(const PayoffComparisonOf &) const = default;

    // The list names "avalanche" and "snowball" once, and the type of `Run` decides what is read
    // inside them.
    template<class R = PayoffComparisonOf>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("hasDebts", &R::hasDebts), required("monthlyExtraPayment", &R::monthlyExtraPayment),
                         required("avalanche", &R::avalanche), required("snowball", &R::snowball),
                         required("verdict", &R::verdict));
    }
};

using DebtPayoffComparison = PayoffComparisonOf<PayoffRunTotals>;

} // namespace fenlark::debt
