#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::dashboard {

// What the bank-sync pill shows: its text, the dot's colour and the tooltip.
struct SyncPillStatus
{
    enum class Dot { Secondary, Live, Attention };

    std::string text;
    Dot dot = Dot::Secondary;
    std::string help;

    bool operator==(const SyncPillStatus &) const = default;
};

// One bank link as the pill reads it.
struct SyncPillConnection
{
    std::string status;
    std::optional<double> lastSyncedAt; // ms since 1970 UTC
};

// The pill's status for the links at `nowSeconds` (already rounded down to 30 s); none when
// there is no active link or no link ever synced.
std::optional<SyncPillStatus> syncPillStatus(const std::vector<SyncPillConnection> &connections, double nowSeconds);

// Rules of the dashboard's views that QML calls with plain values.
class DashViewRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The hero figure's two runs for a value on its way up: {whole, fraction}.
    Q_INVOKABLE QVariantMap heroAmountParts(double value, const QString &suffix) const;
};

} // namespace fenlark::dashboard
