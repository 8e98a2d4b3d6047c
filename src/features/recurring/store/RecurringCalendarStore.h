#pragma once

#include "backend/records/RecurringCalendarOccurrence.h"
#include "platform/reactive/Cancellable.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::recurring {

// What a calendar store is built from.
struct RecurringCalendarDependencies
{
    // Where the months come from; none: nothing is ever subscribed.
    backend::BackendCalls *backend = nullptr;
    // The clock of the first selected month; none: the system clock.
    std::function<std::chrono::system_clock::time_point()> now;
};

// The expected occurrences of the household's recurring series in the selected month and its
// two neighbours, each month on a live subscription of its own, grouped by day. A month that
// leaves the window is forgotten; a failed month keeps its last answer and waits for a retry,
// never retried by the store itself. Main thread only.
class RecurringCalendarStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recurring store")
    Q_PROPERTY(QString monthKey READ monthKeyText NOTIFY monthChanged FINAL)

public:
    using Dependencies = RecurringCalendarDependencies;
    using Occurrence = records::RecurringCalendarOccurrence;

    // One month's answer.
    struct Snapshot
    {
        std::vector<Occurrence> occurrences;             // as the backend sent them
        std::map<std::string, std::vector<Occurrence>> byDate; // each day's, in that order

        bool operator==(const Snapshot &) const = default;
    };

    static constexpr const char *failureText = QT_TRANSLATE_NOOP("RecurringCalendarStore", "Calendar unavailable. Please try again.");

    explicit RecurringCalendarStore(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringCalendarStore() override;

    // Subscribes every month of the window that has no subscription (even a failed one counts)
    // and forgets every month outside it.
    void ensureWindow();
    // Moves the selected month by whole months (earlier when negative), then ensures the window.
    Q_INVOKABLE void shiftMonth(int months);
    Q_INVOKABLE void retryCurrentMonth();
    void retryFailedMonths();

    // The first day of the selected month.
    QDate month() const { return m_month; }
    // "yyyy-MM" of the selected month.
    std::string monthKey() const;
    QString monthKeyText() const { return QString::fromStdString(monthKey()); }
    // By month key: the last answer of each month of the window that answered.
    const std::map<std::string, Snapshot> &snapshots() const { return m_snapshots; }
    // By month key: the failure of each month of the window whose last subscription failed.
    const std::map<std::string, std::string> &errors() const { return m_errors; }
    std::optional<std::string> currentError() const;
    // The months with a subscription, in key order.
    std::vector<std::string> subscribedMonths() const;

Q_SIGNALS:
    void monthChanged();
    void snapshotsChanged();
    void errorsChanged();

private:
    std::optional<std::string> keyAtOffset(int months) const;
    void subscribeMonth(const std::string &key);
    void answered(const std::string &key, std::uint64_t generation, std::vector<Occurrence> occurrences);
    void failed(const std::string &key, std::uint64_t generation);
    bool isCurrent(const std::string &key, std::uint64_t generation) const;
    void eraseError(const std::string &key);

    QPointer<backend::BackendCalls> m_backend;
    QDate m_month;
    std::map<std::string, Snapshot> m_snapshots;
    std::map<std::string, std::string> m_errors;
    std::map<std::string, rx::Cancellable> m_subscriptions;
    std::map<std::string, std::uint64_t> m_generations;
    std::uint64_t m_lastGeneration = 0;
};

} // namespace fenlark::recurring
