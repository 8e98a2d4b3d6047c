/*
 * Sends a deposit's whole split through the household's gate as one mutation. The backend is held
 * weakly, so it is checked at each write, and a missing one gives a failed publisher instead of a
 * call. The allocations are already JSON and go in raw.
 */
#include "features/savings/allocation/store/AllocationWrites.h"

#include <utility>

namespace fenlark::savings {

AllocationWrites::AllocationWrites(backend::BackendCalls *backend, household::HouseholdWrites writes)
    : m_backend(backend)
    , m_writes(std::move(writes))
{
}

AllocationWrites::Write AllocationWrites::allocateTransactionToGoals(const std::string &transactionId, std::string allocations) const
{
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    return m_writes.mutation(*m_backend, "savingsGoals:allocateTransactionToGoals",
                             backend::BackendArgs().set("transactionId", transactionId).setRaw("allocations", std::move(allocations)));
}

} // namespace fenlark::savings
