/*
 * Maps the two admin flags of a profile's JSON to optional members, for FeatureFlagsStore to
 * decode and combine.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::app {

// The admin flags of the signed-in user's profile ("users:getCurrentProfile").
struct FeatureFlagsProfile
{
    // Unset stays distinct from false here; the store counts both as not admin.
    std::optional<bool> isAdmin;
    std::optional<bool> isSuperAdmin;

    bool operator==(const FeatureFlagsProfile &) const = default;

    template<class R = FeatureFlagsProfile>
    static constexpr auto jsonFields()
    {
        using records::fieldList;
        using records::optional;
        return fieldList(optional("isAdmin", &R::isAdmin), optional("isSuperAdmin", &R::isSuperAdmin));
    }
};

} // namespace fenlark::app
