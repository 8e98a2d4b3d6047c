/*
 * Works out the text, dot and tooltip of the bank-sync pill, and splits the hero amount for QML.
 * syncPillStatus() first rules out the cases without a pill, then lets a link in trouble win over
 * the age of the newest sync, and words the age last. It reads no clock: the caller passes the
 * time, so equal input on the same day settings gives an equal status.
 */
#include "features/dashboard/views/DashViewRules.h"

#include "features/dashboard/rules/HeroAmountText.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace fenlark::dashboard {

namespace {

// The local day of a moment in milliseconds.
QDate localDay(double ms) { return QDateTime::fromMSecsSinceEpoch(qint64(ms), QTimeZone::systemTimeZone()).date(); }

// Matches these two texts exactly; any other status, an unknown one included, does not raise
// attention.
bool needsAttention(const std::string &status) { return status == "login_required" || status == "error"; }

} // namespace

std::optional<SyncPillStatus> syncPillStatus(const std::vector<SyncPillConnection> &connections, double nowSeconds)
{
    const bool anyActive = std::any_of(connections.begin(), connections.end(),
                                       [](const SyncPillConnection &c) { return c.status != "disconnected"; });
    if (!anyActive)
        return std::nullopt;
    // Disconnected links count here too, so the newest sync may belong to one of them. A link that
    // never synced counts as 0.
    double newest = 0;
    for (const auto &c : connections)
        newest = std::max(newest, c.lastSyncedAt.value_or(0));
    if (!(newest > 0))
        return std::nullopt;

    SyncPillStatus out;
    out.help = QCoreApplication::translate("Dashboard", "Last successful sync %1").arg(ui::DateText::dayWithYear(localDay(newest))).toStdString();
    if (std::any_of(connections.begin(), connections.end(), [](const SyncPillConnection &c) { return needsAttention(c.status); })) {
        out.text = QCoreApplication::translate("Dashboard", "Sync needs attention").toStdString();
        out.dot = SyncPillStatus::Dot::Attention;
        return out;
    }
    // The caller's time is rounded down, so a sync can lie ahead of it. At 1020 s, a sync at
    // 1035000 ms gives -15, which is raised to 0 and reads as 0s.
    const double age = std::max(0.0, std::round((nowSeconds * 1000 - newest) / 1000));
    if (age >= 86400) {
        out.text = QCoreApplication::translate("Dashboard", "Last sync %1").arg(ui::DateText::day(localDay(newest))).toStdString();
        out.dot = SyncPillStatus::Dot::Secondary;
        return out;
    }
    out.dot = SyncPillStatus::Dot::Live;
    const auto whole = [](double v) { return static_cast<long long>(v); };
    // Minutes and hours round to the nearest, halves upward: 90 s reads 2m and 5400 s reads 2h.
    if (age < 60)
        out.text = QCoreApplication::translate("Dashboard", "Synced %1s ago").arg(whole(age)).toStdString();
    else if (age < 3600)
        out.text = QCoreApplication::translate("Dashboard", "Synced %1m ago").arg(whole(std::round(age / 60))).toStdString();
    else
        out.text = QCoreApplication::translate("Dashboard", "Synced %1h ago").arg(whole(std::round(age / 3600))).toStdString();
    return out;
}

QVariantMap DashViewRules::heroAmountParts(double value, const QString &suffix) const
{
    // An empty suffix is passed on as no suffix at all.
    const auto parts = HeroAmountText::make(value, suffix.isEmpty() ? std::nullopt : std::optional(suffix.toStdString()));
    return {{QStringLiteral("whole"), QString::fromStdString(parts.whole)},
            {QStringLiteral("fraction"), QString::fromStdString(parts.fraction)}};
}

} // namespace fenlark::dashboard
