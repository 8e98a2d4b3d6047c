#pragma once

#include "features/dashboard/views/DashViewRules.h"
#include "platform/core/Clock.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace fenlark::dashboard {

// What the bank-sync pill draws for the household's links at the pill's current time. The
// owner of the link list hands it over with setConnections; the pill reads its clock again every
// 30 seconds on the timers it is given. Lives on the main thread.
class DashboardSyncPillModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(double nowSeconds READ nowSeconds WRITE setNowSeconds NOTIFY changed)
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Dot dot READ dot NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)

public:
    // The dot's colour; Secondary while no pill shows.
    enum class Dot { Secondary = int(SyncPillStatus::Dot::Secondary), Live, Attention };
    Q_ENUM(Dot)

    DashboardSyncPillModel(std::shared_ptr<const platform::Clock> clock, std::shared_ptr<realtime::TimerSource> timers,
                           QObject *parent = nullptr);
    ~DashboardSyncPillModel() override;

    void setConnections(std::vector<SyncPillConnection> connections);
    double nowSeconds() const { return m_nowSeconds; }
    // Rounded down to a multiple of 30 seconds, so the shown age moves in 30-second steps.
    void setNowSeconds(double seconds);

    bool isShown() const { return m_status.has_value(); }
    QString text() const;
    Dot dot() const;
    QString help() const;
    const std::optional<SyncPillStatus> &status() const { return m_status; }

    // The click: the Settings page at its data section.
    Q_INVOKABLE void openDataSettings();

Q_SIGNALS:
    void changed();
    void settingsRequested(const QString &anchor, const QString &destination);

private:
    void recompute();
    void tick();

    std::shared_ptr<const platform::Clock> m_clock;
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::unique_ptr<realtime::TimerSource::Handle> m_tick;

    std::vector<SyncPillConnection> m_connections;
    double m_nowSeconds = 0;
    std::optional<SyncPillStatus> m_status;
};

} // namespace fenlark::dashboard
