#pragma once

#include "backend/facade/OneShotQueryError.h"
#include "backend/facade/StoreFeeds.h"
#include "backend/records/RecurringCategoryImpact.h"
#include "backend/records/RecurringHistoryItem.h"
#include "backend/records/RecurringMergeResult.h"
#include "backend/records/RecurringSetCategoryResult.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/recurring/exports/RecurringSeriesList.h"
#include "features/recurring/store/RecurringCalendarStore.h"
#include "platform/core/Expected.h"
#include "platform/reactive/Publisher.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::recurring {

// What a recurring store is built from.
struct RecurringStoreDependencies
{
    // Where the list, the calendar and the operations go; none: nothing is subscribed and every
    // operation fails.
    backend::BackendCalls *backend = nullptr;
    // The clock of the calendar's first month; none: the system clock.
    std::function<std::chrono::system_clock::time_point()> now;
    // The member's access: a read-only member's writes are not sent. None: every write goes.
    household::HouseholdAccess *access = nullptr;
};

// The household's recurring series, live from the offline snapshot "recurring.series" first,
// with the calendar of expected occurrences it owns, and the operations on one series. A failed
// list keeps what it showed and its failure until `reload`; the store retries nothing itself,
// and no operation touches the list: the server's next value does. A read-only member's writes
// fail at once with the backend's refusal, unsent. Main thread only.
class RecurringStore : public RecurringSeriesList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page stores")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY seriesChanged FINAL)
    Q_PROPERTY(QString loadErrorMessage READ loadErrorMessageText NOTIFY loadErrorMessageChanged FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringCalendarStore *calendar READ calendar CONSTANT FINAL)
    // Whether the member may change the series; the panels offer their writes only then.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)

public:
    using Dependencies = RecurringStoreDependencies;
    using ClientError = realtime::ClientError;

    static constexpr const char *loadFailureText = QT_TRANSLATE_NOOP("RecurringStore", "Couldn't load recurring data.");

    explicit RecurringStore(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringStore() override;

    // Opens the list's subscription and ensures the calendar's window, unless a subscription is
    // held (also a failed one).
    void start() override;
    // Drops the subscription and the failure and starts again; the list stays until a value comes.
    Q_INVOKABLE void reload();
    bool hasSubscription() const { return m_feeds.isOpen(); }

    const std::optional<std::vector<records::RecurringSeriesItem>> &series() const override { return m_series; }
    const std::optional<std::string> &loadErrorMessage() const override { return m_loadErrorMessage; }
    bool isLoaded() const { return m_series.has_value(); }
    QString loadErrorMessageText() const { return QString::fromStdString(m_loadErrorMessage.value_or(std::string())); }
    RecurringCalendarStore *calendar() const { return m_calendar; }
    bool canEdit() const;

    // The series' past transactions, and those of them booked in another category than this one.
    rx::Publisher<records::RecurringCategoryImpact, backend::OneShotFailure> categoryImpact(const std::string &seriesId,
                                                                                             const std::string &categoryId);
    // Books the series' future charges to the category, and its past transactions too when asked.
    rx::Publisher<records::RecurringSetCategoryResult, ClientError> setCategory(const std::string &seriesId,
                                                                                 const std::string &categoryId,
                                                                                 bool applyToHistory);
    // Stops tracking the series; completes with the reply's text, which carries nothing.
    rx::Publisher<std::string, ClientError> dismissSeries(const std::string &seriesId);
    // Moves the source series' transactions into the target series.
    rx::Publisher<records::RecurringMergeResult, ClientError> mergeSeries(const std::string &sourceSeriesId,
                                                                           const std::string &targetSeriesId);
    // "recurring:updateSeries" with the save's argument map.
    rx::Publisher<std::string, ClientError> updateSeries(const backend::BackendArgs &arguments);
    // "recurring:setSeriesLifecycle": "active", "paused" or "archived".
    rx::Publisher<std::string, ClientError> setSeriesLifecycle(const std::string &seriesId, const std::string &lifecycle);
    // The transactions linked to the series, in the backend's order.
    rx::Publisher<std::vector<records::RecurringHistoryItem>, backend::OneShotFailure> seriesHistory(const std::string &seriesId);

Q_SIGNALS:
    void canEditChanged();

private:
    backend::BackendCalls *backend() const { return m_feeds.backend(); }
    // The backend a write goes to, through the household's gate; without one, the failure.
    Expected<backend::BackendCalls *, ClientError> writer() const;
    void subscribeSeries();
    void received(std::vector<records::RecurringSeriesItem> series);
    void ended(const rx::Completion<ClientError> &completion);
    void setLoadErrorMessage(std::optional<std::string> message);

    std::optional<std::vector<records::RecurringSeriesItem>> m_series;
    std::optional<std::string> m_loadErrorMessage;
    RecurringCalendarStore *m_calendar = nullptr;
    QPointer<household::HouseholdAccess> m_access;
    household::HouseholdWrites m_writes;
    backend::StoreFeeds m_feeds;
};

} // namespace fenlark::recurring
