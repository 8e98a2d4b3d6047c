#pragma once

#include "navigation/AuthenticatedSection.h"
#include "navigation/CategoryListFilter.h"
#include "navigation/SettingsDestination.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::navigation {

// Pending navigation requests of one signed-in window. `open` turns an in-app link path into
// requests; the window shell and the pages act on the fields meant for them and reset them.
// Nothing here changes the screen or any data by itself: a link from outside (a notification,
// the assistant) can only ask to show something, and a prompt it carries is for the person to
// send, never sent on its own. Main thread only.
class SectionNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window shell creates the navigator.")
    // Raw section values for QML; "" when nothing is pending.
    Q_PROPERTY(QString pendingSection READ pendingSectionRaw WRITE setPendingSectionRaw NOTIFY pendingSectionChanged FINAL)
    Q_PROPERTY(bool isShowingRules READ isShowingRules WRITE setShowingRules NOTIFY isShowingRulesChanged FINAL)
    Q_PROPERTY(bool pendingNewSavingsGoal READ pendingNewSavingsGoal WRITE setPendingNewSavingsGoal NOTIFY pendingNewSavingsGoalChanged FINAL)
    Q_PROPERTY(bool pendingRecurringCalendar READ pendingRecurringCalendar WRITE setPendingRecurringCalendar NOTIFY pendingRecurringCalendarChanged FINAL)
    Q_PROPERTY(bool pendingAnalyticsTrends READ pendingAnalyticsTrends WRITE setPendingAnalyticsTrends NOTIFY pendingAnalyticsTrendsChanged FINAL)

public:
    struct TransactionLink
    {
        enum class Kind { Question, Transaction };
        Kind kind = Kind::Transaction;
        QString id;

        static TransactionLink question(QString id) { return {Kind::Question, std::move(id)}; }
        static TransactionLink transaction(QString id) { return {Kind::Transaction, std::move(id)}; }
        bool operator==(const TransactionLink &) const = default;
    };

    struct AssistantLink
    {
        QString prompt;                  // at most 2000 characters, possibly empty
        std::optional<QString> threadId; // at most 200 characters
        bool operator==(const AssistantLink &) const = default;
    };

    static constexpr int kTransactionSearchLimit = 100;
    static constexpr int kAssistantThreadLimit = 200;
    static constexpr int kAssistantPromptLimit = 2000;

    explicit SectionNavigator(QObject *parent = nullptr);

    // The router. A path starts with "/" and may carry "?" query items and a "#" fragment;
    // paths it does not know change nothing and leave a log line. Never fails.
    Q_INVOKABLE void open(const QString &path);

    std::optional<AuthenticatedSection> pendingSection() const { return m_pendingSection; }
    void setPendingSection(std::optional<AuthenticatedSection> section);
    QString pendingSectionRaw() const;
    void setPendingSectionRaw(const QString &raw);

    std::optional<SettingsDestination> pendingSettingsDestination() const { return m_pendingSettingsDestination; }
    void setPendingSettingsDestination(std::optional<SettingsDestination> destination);

    bool isShowingRules() const { return m_isShowingRules; }
    void setShowingRules(bool showing);

    std::optional<QString> pendingInvestmentsAccountId() const { return m_pendingInvestmentsAccountId; }
    void setPendingInvestmentsAccountId(std::optional<QString> id);

    bool pendingNewSavingsGoal() const { return m_pendingNewSavingsGoal; }
    void setPendingNewSavingsGoal(bool pending);

    bool pendingRecurringCalendar() const { return m_pendingRecurringCalendar; }
    void setPendingRecurringCalendar(bool pending);

    std::optional<CategoryListFilter> pendingCategoriesFilter() const { return m_pendingCategoriesFilter; }
    void setPendingCategoriesFilter(std::optional<CategoryListFilter> filter);

    std::optional<QString> pendingSettingsAnchor() const { return m_pendingSettingsAnchor; }
    void setPendingSettingsAnchor(std::optional<QString> anchor);

    std::optional<QString> pendingAccountId() const { return m_pendingAccountId; }
    void setPendingAccountId(std::optional<QString> id);

    bool pendingAnalyticsTrends() const { return m_pendingAnalyticsTrends; }
    void setPendingAnalyticsTrends(bool trends);

    std::optional<QString> pendingReviewTab() const { return m_pendingReviewTab; }
    void setPendingReviewTab(std::optional<QString> tab);

    std::optional<AssistantLink> pendingAssistantLink() const { return m_pendingAssistantLink; }
    void setPendingAssistantLink(std::optional<AssistantLink> link);

    std::optional<QString> pendingCategoryId() const { return m_pendingCategoryId; }
    void setPendingCategoryId(std::optional<QString> id);

    std::optional<TransactionLink> pendingTransactionLink() const { return m_pendingTransactionLink; }
    void setPendingTransactionLink(std::optional<TransactionLink> link);

    std::optional<QString> pendingTransactionSearch() const { return m_pendingTransactionSearch; }
    void setPendingTransactionSearch(std::optional<QString> search);

Q_SIGNALS:
    void pendingSectionChanged();
    void pendingSettingsDestinationChanged();
    void isShowingRulesChanged();
    void pendingInvestmentsAccountIdChanged();
    void pendingNewSavingsGoalChanged();
    void pendingRecurringCalendarChanged();
    void pendingCategoriesFilterChanged();
    void pendingSettingsAnchorChanged();
    void pendingAccountIdChanged();
    void pendingAnalyticsTrendsChanged();
    void pendingReviewTabChanged();
    void pendingAssistantLinkChanged();
    void pendingCategoryIdChanged();
    void pendingTransactionLinkChanged();
    void pendingTransactionSearchChanged();

private:
    std::optional<AuthenticatedSection> m_pendingSection;
    std::optional<SettingsDestination> m_pendingSettingsDestination;
    bool m_isShowingRules = false;
    std::optional<QString> m_pendingInvestmentsAccountId;
    bool m_pendingNewSavingsGoal = false;
    bool m_pendingRecurringCalendar = false;
    std::optional<CategoryListFilter> m_pendingCategoriesFilter;
    std::optional<QString> m_pendingSettingsAnchor;
    std::optional<QString> m_pendingAccountId;
    bool m_pendingAnalyticsTrends = false;
    std::optional<QString> m_pendingReviewTab;
    std::optional<AssistantLink> m_pendingAssistantLink;
    std::optional<QString> m_pendingCategoryId;
    std::optional<TransactionLink> m_pendingTransactionLink;
    std::optional<QString> m_pendingTransactionSearch;
};

} // namespace fenlark::navigation
