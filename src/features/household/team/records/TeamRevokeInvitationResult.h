#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::household {

// The reply of a revocation. `alreadyResolved`: the invitation was no longer pending (accepted,
// revoked or expired) and nothing was revoked.
struct TeamRevokeInvitationResult
{
    bool success = false;
    bool alreadyResolved = false;

    template<class R = TeamRevokeInvitationResult>
    static constexpr auto jsonFields()
    {
        return records::decodeOnlyFieldList(records::required("success", &R::success),
                                            records::required("alreadyResolved", &R::alreadyResolved));
    }
};

} // namespace fenlark::household
