// The suggestions feed's own reading of the series list, as the backend's generic calls move it.
#include "backend/records/RecordTypeCodec.h"

#include "features/recurring/records/RecurringSeriesSuggestion.h"

#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<recurring::RecurringSeriesSuggestion>)

} // namespace fenlark::records
