#pragma once

#include "backend/records/RecordFields.h"
#include "features/debt/records/DebtPayoffComparison.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fenlark::debt {

// Avalanche against snowball as the debt page reads it: like DebtPayoffComparison, but each run
// carries its per-debt outcomes in payoff order. Strict: every key is required but the two dates.
struct DebtComparison
{
    struct Outcome
    {
        records::Text debtId;
        records::Text name;
        std::int64_t position = 0;
        double startingBalance = 0;
        double paymentUsed = 0;
        bool paymentWasDerived = false;
        std::optional<records::Text> payoffDate; // "yyyy-MM"

        bool operator==(const Outcome &) const = default;

        static constexpr auto jsonFields()
        {
            using R = Outcome;
            using namespace records;
            return fieldList(required("debtId", &R::debtId), required("name", &R::name), required("position", &R::position),
                             required("startingBalance", &R::startingBalance), required("paymentUsed", &R::paymentUsed),
                             required("paymentWasDerived", &R::paymentWasDerived), optional("payoffDate", &R::payoffDate));
        }
    };

    struct MethodRun
    {
        records::Text strategy;
        double totalInterestPaid = 0;
        std::int64_t totalMonthsToPay = 0;
        double totalPaid = 0;
        bool allPaidOff = false;
        std::optional<records::Text> debtFreeDate; // "yyyy-MM"
        std::vector<Outcome> perDebt;

        bool operator==(const MethodRun &) const = default;

        static constexpr auto jsonFields()
        {
            using R = MethodRun;
            using namespace records;
            return fieldList(required("strategy", &R::strategy), required("totalInterestPaid", &R::totalInterestPaid),
                             required("totalMonthsToPay", &R::totalMonthsToPay), required("totalPaid", &R::totalPaid),
                             required("allPaidOff", &R::allPaidOff), optional("debtFreeDate", &R::debtFreeDate),
                             required("perDebt", &R::perDebt));
        }
    };

    // The verdict is the store's comparison's own.
    using Verdict = DebtPayoffComparison::Verdict;

    bool hasDebts = false;
    double monthlyExtraPayment = 0;
    MethodRun avalanche;
    MethodRun snowball;
    Verdict verdict;

    bool operator==(const DebtComparison &) const = default;

    static constexpr auto jsonFields()
    {
        using R = DebtComparison;
        using namespace records;
        return fieldList(required("hasDebts", &R::hasDebts), required("monthlyExtraPayment", &R::monthlyExtraPayment),
                         required("avalanche", &R::avalanche), required("snowball", &R::snowball),
                         required("verdict", &R::verdict));
    }
};

} // namespace fenlark::debt
