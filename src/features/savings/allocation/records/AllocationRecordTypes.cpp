// The value types a deposit's allocation moves through the backend's generic calls.
#include "backend/records/RecordTypeCodec.h"

#include "features/savings/allocation/records/SavingsAllocationRecords.h"

#include <optional>
#include <vector>

using namespace fenlark::savings;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<AllocationGoalOption>)
FENLARK_RECORD_TYPE(std::vector<AllocationRow>)
FENLARK_RECORD_TYPE(std::optional<AllocationCapacity>)

} // namespace fenlark::records
