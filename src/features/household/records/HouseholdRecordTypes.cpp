// The value types the household moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/household/records/HouseholdAccessSnapshot.h"

using namespace fenlark::household;

namespace fenlark::records {

FENLARK_RECORD_TYPE(HouseholdAccessSnapshot)

} // namespace fenlark::records
