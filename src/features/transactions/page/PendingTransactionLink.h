#pragma once

#include "features/transactions/store/TransactionLink.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::transactions {

class TransactionLinkResolver;

// The link a page was opened with, until it is resolved: opened, reported unavailable, or
// after failures tried again 2, 4, 6 and 8 seconds later and then dropped silently. One
// resolution runs at a time; a result for a link that was replaced meanwhile is dropped.
// Main thread only.
class PendingTransactionLink : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged FINAL)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged FINAL)
    Q_PROPERTY(bool isAlertShown READ isAlertShown NOTIFY alertChanged FINAL)

public:
    static constexpr int kRetries = 4;

    struct Dependencies
    {
        TransactionLinkResolver *resolver = nullptr;
        // Qt timers when not given.
        std::shared_ptr<realtime::TimerSource> timers;
        // Opens the transaction's edit panel.
        std::function<void(const records::BudgetTransaction &)> open;
        // The link is consumed or abandoned: the navigator forgets it.
        std::function<void()> cleared;
    };

    explicit PendingTransactionLink(Dependencies dependencies, QObject *parent = nullptr);
    ~PendingTransactionLink() override;

    const std::optional<TransactionLink> &pending() const { return m_pending; }
    // A new link from the navigator (or none); its failures count from zero.
    void setPending(std::optional<TransactionLink> link);
    // Starts resolving the pending link when the resolver is ready and none runs.
    void resolvePending();
    bool isResolving() const { return m_isResolving; }
    int failures() const { return m_failures; }

    QString alertTitle() const { return m_alertTitle; }
    QString alertMessage() const { return m_alertMessage.value_or(QString()); }
    bool isAlertShown() const { return m_alertMessage.has_value(); }
    Q_INVOKABLE void dismissAlert();

Q_SIGNALS:
    void alertChanged();

private:
    void finished(const TransactionLink &link, const TransactionLinkResult &result);
    void clear();

    QPointer<TransactionLinkResolver> m_resolver;
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::function<void(const records::BudgetTransaction &)> m_open;
    std::function<void()> m_cleared;
    std::optional<TransactionLink> m_pending;
    bool m_isResolving = false;
    int m_failures = 0;
    rx::Cancellable m_resolution;
    std::unique_ptr<struct LinkRetry> m_retry;
    QString m_alertTitle;
    std::optional<QString> m_alertMessage;
};

} // namespace fenlark::transactions
