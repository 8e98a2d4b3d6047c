#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::household {

// The household as the signed-in person sees it in the team overview. The reply's "canWrite"
// belongs to the write-access reading and is not read here.
struct TeamOrganization
{
    records::Text clerkOrgId;
    records::Text name;
    bool isPersonal = false;
    records::Text currentUserRole; // a role key: "org:admin", "org:member", "org:viewer"
    bool isCurrentUserOwner = false;
    bool canManageMembers = false;
    // The most members and pending invitations together.
    std::optional<double> memberLimit;

    bool operator==(const TeamOrganization &) const = default;

    template<class R = TeamOrganization>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("clerkOrgId", &R::clerkOrgId), required("name", &R::name),
                         required("isPersonal", &R::isPersonal), required("currentUserRole", &R::currentUserRole),
                         required("isCurrentUserOwner", &R::isCurrentUserOwner),
                         required("canManageMembers", &R::canManageMembers), optional("memberLimit", &R::memberLimit));
    }
};

} // namespace fenlark::household
