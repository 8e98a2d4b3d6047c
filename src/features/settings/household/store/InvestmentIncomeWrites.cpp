/*
 * Sends the investment income switch to the backend as a mutation that goes through the
 * household's write gate.
 */
#include "features/settings/household/store/InvestmentIncomeWrites.h"

#include <utility>

namespace fenlark::settings {

InvestmentIncomeWrites::InvestmentIncomeWrites(backend::BackendCalls *backend, household::HouseholdWrites writes)
    : m_backend(backend)
    , m_writes(std::move(writes))
{
}

InvestmentIncomeWrites::Write InvestmentIncomeWrites::setCountInvestmentIncome(bool value) const
{
    // The QPointer turns null once the backend object is destroyed, so this check covers that case
    // too.
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    return m_writes.mutation(*m_backend, "investmentActivity:setCountInvestmentIncome", backend::BackendArgs().set("value", value));
}

} // namespace fenlark::settings
