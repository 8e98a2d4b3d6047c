// The value types the categories page reads through the backend's generic calls.
#include "backend/records/RecordTypeCodec.h"

#include "features/categories/exports/CategoryBudgetDoc.h"
#include "features/categories/records/CategoryDeletionImpact.h"
#include "features/categories/records/ScopedBreakdownRow.h"

#include <optional>
#include <vector>

using namespace fenlark::categories;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<CategoryBudgetDoc>)
FENLARK_RECORD_TYPE(std::vector<ScopedBreakdownRow>)
FENLARK_RECORD_TYPE(std::optional<CategoryDeletionImpact>)

} // namespace fenlark::records
