#pragma once

#include "features/household/exports/HouseholdWrites.h"

#include <QPointer>

#include <string>

namespace fenlark::settings {

// The household's investment income setting, written through the household's gate: a member who
// may only look sends nothing. Without a backend the write fails at once. Main thread only.
class InvestmentIncomeWrites
{
public:
    using Write = rx::Publisher<std::string, realtime::ClientError>;

    InvestmentIncomeWrites(backend::BackendCalls *backend, household::HouseholdWrites writes);

    Write setCountInvestmentIncome(bool value) const;

private:
    QPointer<backend::BackendCalls> m_backend;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::settings
