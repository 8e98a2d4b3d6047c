// The value types the categories page reads through the backend's generic calls.
#include "backend/records/RecordTypeCodec.h"

#include "features/categories/exports/CategoryBudgetDoc.h"
#include "features/categories/records/ScopedBreakdownRow.h"

#include <vector>

using namespace fenlark::categories;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<CategoryBudgetDoc>)
FENLARK_RECORD_TYPE(std::vector<ScopedBreakdownRow>)

} // namespace fenlark::records
