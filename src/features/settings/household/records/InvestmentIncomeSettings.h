#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::settings {

// The household's investment setting: whether dividends and interest count as income.
struct InvestmentIncomeSettings
{
    bool countInvestmentIncome = false;

    bool operator==(const InvestmentIncomeSettings &) const = default;

    template<class R = InvestmentIncomeSettings>
    static constexpr auto jsonFields()
    {
        return records::fieldList(records::required("countInvestmentIncome", &R::countInvestmentIncome));
    }
};

} // namespace fenlark::settings
