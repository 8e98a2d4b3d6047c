#pragma once

#include "backend/records/RecurringCategoryImpact.h"
#include "features/ledgerkit/recurring/page/RecurringDialogModel.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace fenlark::recurring {

class RecurringStore;
class RecurringToasts;

struct RecurringConfirmationsDependencies
{
    // Where the requests go; outlives the flows.
    RecurringStore *store = nullptr;
    // The page's toaster; outlives the flows.
    RecurringToasts *toasts = nullptr;
};

// The recurring page's two confirmations and what they send: stopping a series (its dismissal)
// and moving a series to another category, with the count of past transactions that would
// follow and the choice to move them too. A running request disables its dialog's buttons and
// turns a second press into nothing; it runs to its end and reports through a toast even when
// its dialog has gone. The server's list brings the result; nothing here touches it. Main
// thread only.
class RecurringConfirmations : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The recurring page makes its confirmations.")
    Q_PROPERTY(fenlark::recurring::RecurringDialogModel *stopDialog READ stopDialog CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringDialogModel *categoryDialog READ categoryDialog CONSTANT FINAL)
    Q_PROPERTY(StopState stopState READ stopState NOTIFY stopChanged FINAL)
    Q_PROPERTY(CategoryState categoryState READ categoryState NOTIFY categoryChanged FINAL)

public:
    using Dependencies = RecurringConfirmationsDependencies;

    // QML reads both enums unscoped: Closed is 0 in each.
    enum class StopState { Closed, Confirming, Stopping };
    Q_ENUM(StopState)
    enum class CategoryState { Closed, Checking, Answered, Applying };
    Q_ENUM(CategoryState)

    static constexpr qreal kStopDialogWidth = 512;
    static constexpr qreal kCategoryDialogWidth = 448;
    static constexpr const char *kStopDialogId = "recurring-stop-confirm";
    static constexpr const char *kCategoryDialogId = "recurring-category-confirm";

    // The category change waiting for the person's choice.
    struct PendingAssignment
    {
        QUuid id;
        QString seriesId;
        QString seriesName;
        QString categoryId;
        QString categoryName;
    };

    explicit RecurringConfirmations(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringConfirmations() override;

    RecurringDialogModel *stopDialog() const { return m_stopDialog; }
    RecurringDialogModel *categoryDialog() const { return m_categoryDialog; }
    StopState stopState() const;
    CategoryState categoryState() const;
    bool isStopping() const { return m_isStopping; }
    bool isApplying() const { return m_isApplying; }
    const std::optional<PendingAssignment> &pending() const { return m_pending; }
    const std::optional<records::RecurringCategoryImpact> &impact() const { return m_impact; }

    // A row's stop action: opens the stop confirmation for the series.
    Q_INVOKABLE void askToStop(const QString &seriesId, const QString &displayName);
    // A row's category pick: opens the category confirmation and asks what it would change.
    Q_INVOKABLE void pickCategory(const QString &seriesId, const QString &seriesName, const QString &categoryId,
                                  const QString &categoryName);

Q_SIGNALS:
    void stopChanged();
    void categoryChanged();
    // The series is no longer tracked; a panel open on it should close.
    void seriesStopped(const QString &seriesId);

private:
    struct StopTarget
    {
        QString seriesId;
        QString displayName;
        QUuid keepId = QUuid::createUuid();
        QUuid stopId = QUuid::createUuid();
    };
    struct CategoryButtonIds
    {
        QUuid cancel = QUuid::createUuid();
        QUuid futureOnly = QUuid::createUuid();
        QUuid alsoUpdate = QUuid::createUuid();
    };

    void keepTracking();
    void confirmStop(const QString &seriesId, const QString &displayName);
    void closeCategory();
    void applyCategory(bool applyToHistory);
    void refreshStop();
    void refreshCategory();

    // Runs a request to its end; `succeeded` or `failed` (with the sentence to show) then runs.
    template <typename T>
    void run(rx::Publisher<T, realtime::ClientError> call, std::function<void(const T &)> succeeded,
             std::function<void(const QString &)> failed);

    RecurringStore *m_store;
    RecurringToasts *m_toasts;
    RecurringDialogModel *m_stopDialog;
    RecurringDialogModel *m_categoryDialog;

    std::optional<StopTarget> m_stopping;
    bool m_isStopping = false;
    std::optional<PendingAssignment> m_pending;
    CategoryButtonIds m_categoryButtons;
    std::optional<records::RecurringCategoryImpact> m_impact;
    bool m_isApplying = false;
    rx::Cancellable m_impactQuery;

    StopState m_shownStopState = StopState::Closed;
    CategoryState m_shownCategoryState = CategoryState::Closed;
    std::map<std::uint64_t, rx::Cancellable> m_running;
    std::uint64_t m_lastCall = 0;
};

} // namespace fenlark::recurring
