#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fenlark::debt {

// Avalanche against snowball for the saved extra payment, and the backend's pick.
struct DebtPayoffComparison
{
    struct MethodRun
    {
        records::Text strategy;
        double totalInterestPaid = 0;
        std::int64_t totalMonthsToPay = 0;
        double totalPaid = 0;
        bool allPaidOff = false;
        std::optional<records::Text> debtFreeDate;

        bool operator==(const MethodRun &) const = default;

        static constexpr auto jsonFields()
        {
            using R = MethodRun;
            using namespace records;
            return fieldList(required("strategy", &R::strategy), required("totalInterestPaid", &R::totalInterestPaid),
                             required("totalMonthsToPay", &R::totalMonthsToPay), required("totalPaid", &R::totalPaid),
                             required("allPaidOff", &R::allPaidOff), optional("debtFreeDate", &R::debtFreeDate));
        }
    };

    struct Verdict
    {
        records::Text recommended;
        double interestSaved = 0;
        std::int64_t monthsSaved = 0;
        records::Text reason;

        bool operator==(const Verdict &) const = default;

        static constexpr auto jsonFields()
        {
            using R = Verdict;
            using namespace records;
            return fieldList(required("recommended", &R::recommended), required("interestSaved", &R::interestSaved),
                             required("monthsSaved", &R::monthsSaved), required("reason", &R::reason));
        }
    };

    bool hasDebts = false;
    double monthlyExtraPayment = 0;
    MethodRun avalanche;
    MethodRun snowball;
    Verdict verdict;

    bool operator==(const DebtPayoffComparison &) const = default;

    static constexpr auto jsonFields()
    {
        using R = DebtPayoffComparison;
        using namespace records;
        return fieldList(required("hasDebts", &R::hasDebts), required("monthlyExtraPayment", &R::monthlyExtraPayment),
                         required("avalanche", &R::avalanche), required("snowball", &R::snowball),
                         required("verdict", &R::verdict));
    }
};

} // namespace fenlark::debt
