// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/notifications/exports/NotificationDeliveryCapabilities.h"
#include "features/notifications/records/NotificationInboxItem.h"
#include "features/notifications/exports/NotificationPreferences.h"

#include <vector>

using namespace fenlark::notifications;

namespace fenlark::records {

FENLARK_RECORD_TYPE(NotificationDeliveryCapabilities)
FENLARK_RECORD_TYPE(NotificationPreferences)
FENLARK_RECORD_TYPE(std::vector<NotificationInboxItem>)

} // namespace fenlark::records
