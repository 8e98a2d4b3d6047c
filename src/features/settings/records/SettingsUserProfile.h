#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::settings {

// The signed-in user's profile as the server keeps it. Every field may be missing; a field
// of another kind fails the whole profile.
struct SettingsUserProfile
{
    std::optional<records::Text> name;
    std::optional<records::Text> email;
    std::optional<records::Text> imageUrl;
    std::optional<records::Text> profilePictureUrl;
    // A ThemePreference raw value, kept as sent.
    std::optional<records::Text> themePreference;
    // Milliseconds since 1970-01-01 UTC.
    std::optional<double> scheduledDeletionDate;
    std::optional<double> deletionInitiatedAt;
    // When the account was made: the server document's "_creationTime", milliseconds since 1970 UTC.
    std::optional<double> creationTime;

    bool operator==(const SettingsUserProfile &) const = default;

    template<class R = SettingsUserProfile>
    static constexpr auto jsonFields()
    {
        using records::optional;
        return records::decodeOnlyFieldList(optional("name", &R::name), optional("email", &R::email),
                                            optional("imageUrl", &R::imageUrl),
                                            optional("profilePictureUrl", &R::profilePictureUrl),
                                            optional("themePreference", &R::themePreference),
                                            optional("scheduledDeletionDate", &R::scheduledDeletionDate),
                                            optional("deletionInitiatedAt", &R::deletionInitiatedAt),
                                            optional("_creationTime", &R::creationTime));
    }
};

} // namespace fenlark::settings
