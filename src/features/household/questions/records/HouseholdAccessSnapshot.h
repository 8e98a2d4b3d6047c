#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <vector>

namespace fenlark::household::questions {

// One member as the household's overview names it.
struct HouseholdMember
{
    records::Text clerkUserId;
    records::Text role; // the sign-in service's role key, kept as text
    bool isOwner = false;
    std::optional<records::Text> name;
    std::optional<records::Text> email;

    bool operator==(const HouseholdMember &) const = default;

    static constexpr auto jsonFields()
    {
        using R = HouseholdMember;
        using namespace records;
        return fieldList(required("clerkUserId", &R::clerkUserId), required("role", &R::role),
                         required("isOwner", &R::isOwner), optional("name", &R::name), optional("email", &R::email));
    }
};

// What the household's overview says about writing and about its members; the rest of the
// reply is not read.
struct HouseholdAccessSnapshot
{
    struct Organization
    {
        bool canWrite = false;

        bool operator==(const Organization &) const = default;

        static constexpr auto jsonFields()
        {
            using namespace records;
            return fieldList(required("canWrite", &Organization::canWrite));
        }
    };

    Organization organization;
    std::vector<HouseholdMember> members;

    bool operator==(const HouseholdAccessSnapshot &) const = default;

    static constexpr auto jsonFields()
    {
        using R = HouseholdAccessSnapshot;
        using namespace records;
        return fieldList(required("organization", &R::organization), required("members", &R::members));
    }
};

} // namespace fenlark::household::questions
