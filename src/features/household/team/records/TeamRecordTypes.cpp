// The value types the team store moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/household/team/records/TeamCreateInvitationResult.h"
#include "features/household/exports/TeamOverview.h"
#include "features/household/team/records/TeamRevokeInvitationResult.h"
#include "features/household/team/records/TeamSuccessResult.h"

using namespace fenlark::household;

namespace fenlark::records {

FENLARK_RECORD_TYPE(TeamOverview)
FENLARK_RECORD_TYPE(TeamSuccessResult)
FENLARK_RECORD_TYPE(TeamCreateInvitationResult)
FENLARK_RECORD_TYPE(TeamRevokeInvitationResult)

} // namespace fenlark::records
