#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/SharedText.h"
#include "backend/records/Text.h"

#include <cstdint>
#include <vector>

namespace fenlark::debt {

// One payoff method simulated month by month and debt by debt. Of each debt's month the record
// keeps which debt it is and what the chart draws: its balance after the month, the principal
// paid in it and whether it is paid off (payments and interest are passed over unread). Every
// month names the same debts, so their ids and names are shared texts, one copy for the plan.
struct DebtSimulation
{
    struct MonthDebt
    {
        records::SharedText debtId;
        records::SharedText debtName;
        double balance = 0;
        double principalPaid = 0;
        bool isPaidOff = false;

        bool operator==(const MonthDebt &) const = default;

        template<class R = MonthDebt>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return fieldList(required("debtId", &R::debtId), required("debtName", &R::debtName), required("balance", &R::balance),
                             required("principalPaid", &R::principalPaid), required("isPaidOff", &R::isPaidOff));
        }
    };

    struct Month
    {
        std::int64_t month = 0;
        std::vector<MonthDebt> debts;
        double totalPayment = 0;
        double totalInterestThisMonth = 0;

        bool operator==(const Month &) const = default;

        template<class R = Month>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return fieldList(required("month", &R::month), required("debts", &R::debts), required("totalPayment", &R::totalPayment),
                             required("totalInterestThisMonth", &R::totalInterestThisMonth));
        }
    };

    records::Text strategy;
    double totalInterestPaid = 0;
    std::int64_t totalMonthsToPay = 0;
    double totalPaid = 0;
    std::vector<Month> monthlyBreakdown;

    bool operator==(const DebtSimulation &) const = default;

    template<class R = DebtSimulation>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("strategy", &R::strategy), required("totalInterestPaid", &R::totalInterestPaid),
                         required("totalMonthsToPay", &R::totalMonthsToPay), required("totalPaid", &R::totalPaid),
                         required("monthlyBreakdown", &R::monthlyBreakdown));
    }
};

} // namespace fenlark::debt
