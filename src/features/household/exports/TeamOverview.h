#pragma once

#include "backend/records/RecordFields.h"
#include "features/household/exports/TeamInvitation.h"
#include "features/household/exports/TeamMember.h"
#include "features/household/exports/TeamOrganization.h"

#include <vector>

namespace fenlark::household {

// The reply of "team:getTeamOverview": the household, its members and its pending invitations.
// Also the snapshot of "team.overview".
struct TeamOverview
{
    TeamOrganization organization;
    std::vector<TeamMember> members;
    std::vector<TeamInvitation> invitations;

    bool operator==(const TeamOverview &) const = default;

    template<class R = TeamOverview>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("organization", &R::organization), required("members", &R::members),
                         required("invitations", &R::invitations));
    }
};

} // namespace fenlark::household
