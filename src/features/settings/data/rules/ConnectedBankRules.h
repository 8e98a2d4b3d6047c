#pragma once

#include "features/bankconnections/exports/BankConnection.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace fenlark::settings::banks {

// What one bank link's row says: its status, its detail line and which actions its menu offers.

struct StatusLabel
{
    QString text;
    int tone = 0; // a ui::SettingsTone
};

// "Awaiting setup", "Connected", "Reconnect needed", or "Sync error" for any other status.
StatusLabel statusLabel(const bankconnections::BankConnection &connection);

// Whole minutes since the last sync at `nowMs`, "Synced just now" below one (a sync in the
// future too), then minutes, hours and days; "Never synced" without one.
QString syncedText(std::optional<double> lastSyncedAtMs, std::int64_t nowMs);

// Who must finish a setup someone else started, else the last sync.
QString detailText(const bankconnections::BankConnection &connection, std::int64_t nowMs);

struct MenuEntries
{
    bool syncNow = false;
    bool reconnect = false;
    bool unlink = false;
    // Above "Unlink bank" when another entry is offered too.
    bool separator = false;

    bool any() const { return syncNow || reconnect || unlink; }
};

// An absent permission counts as allowed; a viewer gets no menu at all.
MenuEntries menuEntries(const bankconnections::BankConnection &connection, bool isReadOnly);

// The seconds to wait before asking again: the answer's milliseconds rounded up, at least one.
int retryAfterSeconds(std::optional<double> retryAfterMs);

} // namespace fenlark::settings::banks
