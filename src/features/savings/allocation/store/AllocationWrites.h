#pragma once

#include "features/household/exports/HouseholdWrites.h"

#include <QPointer>

#include <string>

namespace fenlark::savings {

// A deposit's split over savings goals, written through the household's gate: a member who may
// only look sends nothing. Without a backend the write fails at once. Main thread only.
class AllocationWrites
{
public:
    using Write = rx::Publisher<std::string, realtime::ClientError>;

    AllocationWrites(backend::BackendCalls *backend, household::HouseholdWrites writes);

    // `allocations`: the JSON array of {goalId, amount} that replaces the deposit's split.
    Write allocateTransactionToGoals(const std::string &transactionId, std::string allocations) const;

private:
    QPointer<backend::BackendCalls> m_backend;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::savings
