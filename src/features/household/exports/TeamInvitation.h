/*
 * Holds one invitation as a plain value and ties each field to its JSON key, so a list of these
 * can be read out of the team overview.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::household {

// One invitation into the household. The times are passed through as the server sends them.
struct TeamInvitation
{
    records::Text clerkInvitationId;
    records::Text emailAddress;
    records::Text role;
    records::Text status;
    std::optional<records::Text> invitedByUserId;
    // May be absent from a reply, unlike the two times below, so a reader has to handle none.
    std::optional<double> expiresAt;
    double createdAt = 0;
    double updatedAt = 0;

    // Compares every field, so a new updatedAt alone makes two invitations unequal.
    bool operator==(const TeamInvitation &) const = default;

    template<class R = TeamInvitation>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("clerkInvitationId", &R::clerkInvitationId),
                         required("emailAddress", &R::emailAddress), required("role", &R::role),
                         required("status", &R::status), optional("invitedByUserId", &R::invitedByUserId),
                         optional("expiresAt", &R::expiresAt), required("createdAt", &R::createdAt),
                         required("updatedAt", &R::updatedAt));
    }
};

} // namespace fenlark::household
