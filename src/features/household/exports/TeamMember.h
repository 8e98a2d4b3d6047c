/*
 * Holds one household member as a plain value, with the table that ties its fields to the reply's
 * JSON keys.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::household {

// One member of the household. The role stays the key the server sends.
struct TeamMember
{
    records::Text clerkUserId;
    records::Text role;
    bool isOwner = false;
    // Name, email and image may each be missing on their own; only the id, the role and the owner
    // flag are required.
    std::optional<records::Text> name;
    std::optional<records::Text> email;
    std::optional<records::Text> imageUrl;

    bool operator==(const TeamMember &) const = default;

    template<class R = TeamMember>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("clerkUserId", &R::clerkUserId), required("role", &R::role),
                         required("isOwner", &R::isOwner), optional("name", &R::name), optional("email", &R::email),
                         optional("imageUrl", &R::imageUrl));
    }
};

} // namespace fenlark::household
