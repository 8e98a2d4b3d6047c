#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::household {

// The reply of a sent invitation.
struct TeamCreateInvitationResult
{
    records::Text invitationId;

    template<class R = TeamCreateInvitationResult>
    static constexpr auto jsonFields()
    {
        return records::decodeOnlyFieldList(records::required("invitationId", &R::invitationId));
    }
};

} // namespace fenlark::household
