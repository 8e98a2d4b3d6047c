/*
 * Holds one bank link as a plain value and lists which JSON key fills which member, so decoding
 * follows the field list and not the order of the members.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// One bank link (a Plaid item): one sign-in at one institution. Identified by `itemId`.
struct BankConnection
{
    records::Text itemId;
    std::optional<records::Text> institutionId;
    std::optional<records::Text> institutionName;
    // "active", "login_required", "error", "disconnected", ...
    records::Text status;
    std::optional<records::Text> error;
    records::Text connectedByUserId;
    // Milliseconds since 1970-01-01 UTC of the last successful sync.
    std::optional<double> lastSyncedAt;
    double createdAt = 0;
    // Unset means that the key was missing, which is not the same as false; the flags below work
    // alike.
    std::optional<bool> needsAccountSetup;
    std::optional<bool> canReconnect;
    std::optional<bool> canDisconnect;
    std::optional<bool> canFinishSetup;
    std::optional<double> pendingAccountCount;

    const records::Text &id() const { return itemId; }

    // Compares all the fields, so a newer `lastSyncedAt` alone makes two records of one link
    // unequal. Compare id() to ask whether they are the same link.
    bool operator==(const BankConnection &) const = default;

    template<class R = BankConnection>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The four required keys fill plain members and the nine optional ones fill std::optional
        // members. A new member must be added here too, or it is not decoded.
        return fieldList(required("itemId", &R::itemId), optional("institutionId", &R::institutionId),
                         optional("institutionName", &R::institutionName), required("status", &R::status),
                         optional("error", &R::error), required("connectedByUserId", &R::connectedByUserId),
                         optional("lastSyncedAt", &R::lastSyncedAt), required("createdAt", &R::createdAt),
                         optional("needsAccountSetup", &R::needsAccountSetup), optional("canReconnect", &R::canReconnect),
                         optional("canDisconnect", &R::canDisconnect), optional("canFinishSetup", &R::canFinishSetup),
                         optional("pendingAccountCount", &R::pendingAccountCount));
    }
};

} // namespace fenlark::bankconnections
