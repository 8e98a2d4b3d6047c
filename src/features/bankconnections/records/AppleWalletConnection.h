/*
 * Describes the backend's wallet connections as plain values, each type carrying the field list
 * that ties JSON names to its members. The response holds connections and a connection holds its
 * accounts, so decoding the outer type works down through the nested lists. The field lists serve
 * decoding only.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <vector>

namespace fenlark::bankconnections {

// A household member's wallet as shared from a phone; only decoded, never drawn on this
// platform.
struct AppleWalletConnection
{
    struct Account
    {
        records::Text accountId;
        records::Text name;
        records::Text type;
        records::Text financeKitAccountId;
        bool isSyncing = false;
        // An std::optional member is listed with optional() and a plain one with required();
        // change the type and the list together.
        std::optional<double> providerUpdatedAt;

        bool operator==(const Account &) const = default;

        // A template, so the list is instantiated only where it is used, when the struct is
        // already complete.
        template<class R = Account>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("accountId", &R::accountId), required("name", &R::name),
                                       required("type", &R::type), required("financeKitAccountId", &R::financeKitAccountId),
                                       required("isSyncing", &R::isSyncing), optional("providerUpdatedAt", &R::providerUpdatedAt));
        }
    };

    records::Text connectionId;
    records::Text userId;
    bool isMine = false;
    records::Text status;
    double generation = 0;
    std::optional<records::Text> deviceId;
    double connectedAt = 0;
    std::optional<double> lastUploadAt;
    // Null and 0 differ: null means that the answer gave no count.
    std::optional<double> stoppedAccountCount;
    std::vector<Account> accounts;

    // Compares the accounts in order too, so the same accounts in another order make two
    // connections unequal.
    bool operator==(const AppleWalletConnection &) const = default;

    template<class R = AppleWalletConnection>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The quoted names must match the backend's JSON; a member can be renamed without touching
        // its string.
        return decodeOnlyFieldList(required("connectionId", &R::connectionId), required("userId", &R::userId),
                                   required("isMine", &R::isMine), required("status", &R::status),
                                   required("generation", &R::generation), optional("deviceId", &R::deviceId),
                                   required("connectedAt", &R::connectedAt), optional("lastUploadAt", &R::lastUploadAt),
                                   optional("stoppedAccountCount", &R::stoppedAccountCount), required("accounts", &R::accounts));
    }
};

// The answer of "financeKit:getConnections"; `live` is the backend's and not acted on.
struct AppleWalletConnectionsResponse
{
    bool live = false;
    std::vector<AppleWalletConnection> connections;

    bool operator==(const AppleWalletConnectionsResponse &) const = default;

    template<class R = AppleWalletConnectionsResponse>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // Although nothing acts on `live`, it is listed as required.
        return decodeOnlyFieldList(required("live", &R::live), required("connections", &R::connections));
    }
};

} // namespace fenlark::bankconnections
