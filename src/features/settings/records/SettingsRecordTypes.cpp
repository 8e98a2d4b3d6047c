// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/settings/export/records/SettingsJSONValueCodec.h"
#include "features/settings/records/SettingsDeletionReceipt.h"
#include "features/settings/records/SettingsMutationReceipt.h"
#include "features/settings/records/SettingsUserProfile.h"

#include <optional>

using namespace fenlark::settings;

namespace fenlark::records {

FENLARK_RECORD_TYPE(SettingsDeletionReceipt)
FENLARK_RECORD_TYPE(SettingsJSONValue)
FENLARK_RECORD_TYPE(SettingsMutationReceipt)
FENLARK_RECORD_TYPE(std::optional<SettingsUserProfile>)

} // namespace fenlark::records
