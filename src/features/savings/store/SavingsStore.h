#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/savings/records/SavingsContributionRecord.h"
#include "features/savings/exports/SavingsGoals.h"
#include "features/savings/records/FundingTarget.h"
#include "features/savings/records/SavingsGoalDetail.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::savings {

// The household's savings data: every goal (archived ones included, newest first), the goal
// totals and the recent contributions, each live and snapshot-first, plus the detail of the
// one goal a panel shows. Every change goes through a backend mutation; the live data brings
// the result back. Failed feeds keep their handles, so `start` stays a no-op until `reload`.
// Lives on the main thread.
class SavingsStore : public SavingsGoals
{
    Q_OBJECT
    Q_PROPERTY(bool hasGoals READ hasGoals NOTIFY goalsChanged FINAL)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged FINAL)
    Q_PROPERTY(bool hasLoadError READ hasLoadError NOTIFY loadErrorMessageChanged FINAL)
    Q_PROPERTY(QString loadErrorMessage READ loadErrorText NOTIFY loadErrorMessageChanged FINAL)
    Q_PROPERTY(bool goalDetailIsLoading READ goalDetailIsLoading NOTIFY goalDetailIsLoadingChanged FINAL)

public:
    using Mutation = rx::Publisher<std::string, realtime::ClientError>;

    static constexpr const char *kGoalsKey = "savings.goals";
    static constexpr const char *kSummaryKey = "savings.summary";
    static constexpr const char *kContributionsKey = "savings.contributions";
    static constexpr int kContributionsLimit = 50;

    // Without a backend (renders, tests) nothing is ever loaded.
    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        household::HouseholdWrites writes = {};
    };

    // Subscribes to nothing yet.
    explicit SavingsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~SavingsStore() override;

    const std::optional<std::vector<SavingsGoal>> &goals() const override { return m_goals; }
    const std::optional<SavingsGoalSummary> &summary() const override { return m_summary; }
    const std::optional<std::vector<SavingsContributionRecord>> &contributions() const { return m_contributions; }
    const std::optional<std::string> &loadErrorMessage() const { return m_loadErrorMessage; }
    const std::optional<SavingsGoalDetail> &goalDetail() const { return m_goalDetail; }
    // The detail when it is this goal's; a panel shows no other goal's.
    const SavingsGoalDetail *goalDetailFor(const std::string &goalId) const;
    // The goal whose detail is loaded or loading; empty without one.
    const std::string &goalDetailId() const { return m_goalDetailId; }
    bool goalDetailIsLoading() const { return m_goalDetailIsLoading; }
    bool hasGoals() const { return m_goals.has_value(); }
    bool hasSummary() const { return m_summary.has_value(); }
    bool hasLoadError() const { return m_loadErrorMessage.has_value(); }
    QString loadErrorText() const { return QString::fromStdString(m_loadErrorMessage.value_or(std::string())); }
    // True while the three data sets are subscribed (a failed one keeps its handle).
    bool isSubscribed() const { return m_feeds.isOpen(); }

    // Subscribes the three data sets unless they already are.
    Q_INVOKABLE void start() override;
    // Drops the three subscriptions and the message and subscribes again; the values shown
    // stay until new ones arrive.
    Q_INVOKABLE void reload();
    void subscribeGoals();
    void subscribeSummary();
    void subscribeContributions();

    // The live detail of one goal; replaces the previous goal's.
    Q_INVOKABLE void loadGoalDetail(const QString &goalId);
    // Drops the detail only while it is this goal's: a closing panel's clear may come after the
    // next panel's load.
    Q_INVOKABLE void clearGoalDetail(const QString &goalId);

    // Each call runs when subscribed and ends with the backend's result or its error
    // unchanged; the store changes nothing itself.
    Mutation deleteGoal(const std::string &goalId); // archives: the goal stays, inactive
    Mutation restoreGoal(const std::string &goalId);
    Mutation permanentlyDeleteGoal(const std::string &goalId);
    // `amount` is signed: negative takes money from the goal. A blank note is not sent.
    Mutation addContribution(const std::string &goalId, double amount, const std::string &date,
                             const std::optional<std::string> &note);
    Mutation updateContribution(const std::string &contributionId, double amount, const std::string &date,
                                const std::optional<std::string> &note);
    Mutation removeContribution(const std::string &contributionId);
    // The goal form's maps, as its rules build them.
    Mutation createGoal(backend::BackendArgs arguments);
    Mutation updateGoal(backend::BackendArgs arguments);
    // A goal's stored savings plan, live (none without one); without a backend it never answers.
    rx::Publisher<std::optional<FundingTarget>, realtime::ClientError> fundingTarget(const std::string &goalId);
    // A goal's savings plan; none removes it.
    Mutation saveFundingTarget(const std::string &goalId, const std::optional<backend::BackendArgs> &target);

Q_SIGNALS:
    // Every delivered value notifies, equal or not (the goals and totals through SavingsGoals).
    void contributionsChanged();
    void loadErrorMessageChanged();
    void goalDetailChanged();
    void goalDetailIsLoadingChanged();

private:
    template<class T>
    void subscribeDataSet(const char *function, backend::BackendArgs args, const char *key, void (*apply)(SavingsStore &, T));
    void failed(const realtime::ClientError &error);
    void setGoalDetailIsLoading(bool loading);
    Mutation mutate(const char *function, backend::BackendArgs args);

    backend::StoreFeeds m_feeds;
    household::HouseholdWrites m_writes;
    std::optional<std::vector<SavingsGoal>> m_goals;
    std::optional<SavingsGoalSummary> m_summary;
    std::optional<std::vector<SavingsContributionRecord>> m_contributions;
    std::optional<std::string> m_loadErrorMessage;
    std::optional<SavingsGoalDetail> m_goalDetail;
    std::string m_goalDetailId;
    bool m_goalDetailIsLoading = false;
    std::optional<rx::Cancellable> m_goalDetailCancellable;
};

} // namespace fenlark::savings
