#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <vector>

namespace fenlark::household {

// One member of the household as the team overview reports it. The role stays the service's key
// ("org:admin", "org:member", ...).
struct HouseholdMember
{
    records::Text clerkUserId;
    records::Text role;
    bool isOwner = false;
    std::optional<records::Text> name;
    std::optional<records::Text> email;

    bool operator==(const HouseholdMember &) const = default;

    template<class R = HouseholdMember>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("clerkUserId", &R::clerkUserId), required("role", &R::role), required("isOwner", &R::isOwner),
                         optional("name", &R::name), optional("email", &R::email));
    }
};

// The write-access and member reading of the team overview, kept under "household.access".
// Keys it does not name are ignored.
struct HouseholdAccessSnapshot
{
    struct Organization
    {
        bool canWrite = false;

        bool operator==(const Organization &) const = default;

        template<class R = Organization>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return fieldList(required("canWrite", &R::canWrite));
        }
    };

    Organization organization;
    std::vector<HouseholdMember> members;

    bool operator==(const HouseholdAccessSnapshot &) const = default;

    template<class R = HouseholdAccessSnapshot>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("organization", &R::organization), required("members", &R::members));
    }
};

} // namespace fenlark::household
