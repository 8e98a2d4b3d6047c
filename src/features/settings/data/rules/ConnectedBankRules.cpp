/*
 * Derives the texts, tones and menu entries of a bank link from its fields alone. Nothing is kept
 * between calls and the current time is passed in, so the same input gives the same answer in one
 * language.
 */
#include "features/settings/data/rules/ConnectedBankRules.h"

#include "ui/controls/SettingsTone.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::settings::banks {

namespace {

struct ConnectedBankTexts
{
    Q_DECLARE_TR_FUNCTIONS(ConnectedBankTexts)
};

// A permission that was not sent counts as granted.
bool allowed(const std::optional<bool> &permission)
{
    return permission.value_or(true);
}

bool needsSetup(const bankconnections::BankConnection &connection)
{
    return connection.needsAccountSetup.value_or(false);
}

} // namespace

StatusLabel statusLabel(const bankconnections::BankConnection &connection)
{
    // Checked before the status, so an active link still waiting for its setup doesn't read as
    // connected. A status not named below ends as a sync error.
    if (needsSetup(connection))
        return {ConnectedBankTexts::tr("Awaiting setup"), ui::SettingsTone::Muted};
    if (connection.status == "active")
        return {ConnectedBankTexts::tr("Connected"), ui::SettingsTone::Positive};
    if (connection.status == "login_required")
        return {ConnectedBankTexts::tr("Reconnect needed"), ui::SettingsTone::Warning};
    return {ConnectedBankTexts::tr("Sync error"), ui::SettingsTone::Warning};
}

QString syncedText(std::optional<double> lastSyncedAtMs, std::int64_t nowMs)
{
    if (!lastSyncedAtMs || !std::isfinite(*lastSyncedAtMs))
        return ConnectedBankTexts::tr("Never synced");
    // Cut to whole minutes. A sync time ahead of the clock gives a negative number and reads as
    // just now.
    const double minutes = std::trunc((double(nowMs) - *lastSyncedAtMs) / 60000.0);
    if (minutes < 1)
        return ConnectedBankTexts::tr("Synced just now");
    const auto whole = static_cast<long long>(minutes);
    // Hours and days are cut down as well: 90 minutes read as 1h, 1439 as 23h and 1440 as 1d.
    if (whole < 60)
        return ConnectedBankTexts::tr("Synced %1m ago").arg(QString::number(whole));
    if (whole < 1440)
        return ConnectedBankTexts::tr("Synced %1h ago").arg(QString::number(whole / 60));
    return ConnectedBankTexts::tr("Synced %1d ago").arg(QString::number(whole / 1440));
}

QString detailText(const bankconnections::BankConnection &connection, std::int64_t nowMs)
{
    // True only when the permission is present and false; a missing one falls through to the sync
    // time.
    if (needsSetup(connection) && connection.canFinishSetup == false) {
        if (allowed(connection.canDisconnect))
            return ConnectedBankTexts::tr("Only the person who connected this bank can finish setting it up. You can "
                                          "unlink it and connect it again.");
        return ConnectedBankTexts::tr("Waiting for the person who connected this bank to finish setting it up.");
    }
    return syncedText(connection.lastSyncedAt, nowMs);
}

MenuEntries menuEntries(const bankconnections::BankConnection &connection, bool isReadOnly)
{
    if (isReadOnly)
        return {};
    MenuEntries entries;
    entries.syncNow = !needsSetup(connection) || allowed(connection.canFinishSetup);
    entries.reconnect = allowed(connection.canReconnect);
    entries.unlink = allowed(connection.canDisconnect);
    // A separator is wanted only when unlink has another entry to be set apart from.
    entries.separator = entries.unlink && (entries.syncNow || entries.reconnect);
    return entries;
}

int retryAfterSeconds(std::optional<double> retryAfterMs)
{
    const double seconds = retryAfterMs && std::isfinite(*retryAfterMs) ? std::ceil(*retryAfterMs / 1000.0) : 0;
    // Rounded up and kept between 1 and 86400: 1200 ms give 2, while 300 ms or no value give 1.
    // The cap comes before the cast, since a double too large for an int has no defined result.
    return seconds >= 2 ? int(std::min(seconds, 86400.0)) : 1;
}

} // namespace fenlark::settings::banks
