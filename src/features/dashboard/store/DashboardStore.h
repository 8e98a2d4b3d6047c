#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/dashboard/records/DashboardSummary.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace fenlark::dashboard {

// Keeps the current month's transaction summary live for the dashboard. A new month is
// picked up by the next load only; a failed subscription is retried by the facade's named
// retry service. Lives on the main thread.
class DashboardStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY hasFailedChanged)
    Q_PROPERTY(QString month READ monthText NOTIFY monthChanged)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char *retryName = "macDashboard.summary";

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        // The clock of the current month; none: the system clock.
        Clock now = {};
    };

    explicit DashboardStore(Dependencies dependencies, QObject *parent = nullptr);

    // Subscribes the current month, unless that month is already stored.
    Q_INVOKABLE void load();
    // (Re)arms the live query of the stored month.
    Q_INVOKABLE void subscribe();

    const std::optional<DashboardSummary> &summary() const { return m_summary; }
    const std::optional<std::string> &month() const { return m_month; }
    bool hasSummary() const { return m_summary.has_value(); }
    bool hasFailed() const { return m_hasFailed; }
    bool isSubscribed() const { return m_feeds.isOpen(); }
    QString monthText() const { return QString::fromStdString(m_month.value_or(std::string())); }

Q_SIGNALS:
    void summaryChanged();
    void hasFailedChanged();
    void monthChanged();

private:
    void receiveSummary(DashboardSummary summary);
    void handleCompletion(const rx::Completion<realtime::ClientError> &completion);
    void setHasFailed(bool value);

    // Each subscribe starts a generation; anything of an older one is dropped.
    backend::StoreFeeds m_feeds;
    Clock m_now;
    std::optional<DashboardSummary> m_summary;
    std::optional<std::string> m_month;
    bool m_hasFailed = false;
};

} // namespace fenlark::dashboard
