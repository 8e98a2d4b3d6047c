// The value types the household category moves through the backend's generic calls.
#include "backend/records/RecordTypeCodec.h"

#include "features/settings/household/records/InvestmentIncomeSettings.h"

using namespace fenlark::settings;

namespace fenlark::records {

FENLARK_RECORD_TYPE(InvestmentIncomeSettings)

} // namespace fenlark::records
