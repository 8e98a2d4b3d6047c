#pragma once

#include "features/debt/exports/DebtItem.h"
#include "features/debt/page/DebtPageSections.h"
#include "features/debt/page/DebtPayoffChartModel.h"
#include "features/debt/records/DebtComparison.h"
#include "platform/listmodel/KeyedList.h"
#include "shell/SettingsToaster.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace fenlark::debt {

class DebtPageServices;
class DebtPlanFeed;
class DebtStore;

// One debt of the payoff plan, as its row reads.
struct DebtPlanRow
{
    QString key;
    QString name;
    QString icon;
    ui::PageTone tone = ui::PageTone::Muted;
    bool showsTarget = false;
    QString balanceText;
    // The prompt in the warning colour instead of the APR line.
    bool showsPrompt = false;
    QString subtitle;
    // What the subtitle ends with after the APR line, in the warning colour; empty for none.
    QString attentionText;
    QString statusText;
    bool showsDivider = false;
    QString accessibleName;

    bool operator==(const DebtPlanRow &) const = default;
};

// One next action; keyed by its place in the list.
struct DebtActionRow
{
    QString key;
    QString icon;
    ui::PageTone tone = ui::PageTone::Muted;
    QString headline;
    QString detail;
    bool actionable = false;
    QString debtId;
    bool showsDivider = false;

    bool operator==(const DebtActionRow &) const = default;
};

// What the debt page draws, derived on every change of the debt store, the plan feed and the
// services: the load state, the hero, the verdict, the plan rows, the timeline with its chart
// and the next actions, in one or two columns. It settles the method it follows and re-targets
// the feed, opens the debt panels and saves the adopted method. Main thread only.
class DebtPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt page")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRefreshNote READ showsRefreshNote NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(bool twoColumns READ twoColumns NOTIFY changed FINAL)
    Q_PROPERTY(int skeletonColumns READ skeletonColumns NOTIFY changed FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth NOTIFY changed FINAL)
    Q_PROPERTY(bool isSavingPlan READ isSavingPlan NOTIFY changed FINAL)
    Q_PROPERTY(QString scrollTarget READ scrollTarget NOTIFY scrollRequested FINAL)
    Q_PROPERTY(fenlark::debt::DebtHeroSection *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(fenlark::debt::DebtVerdictSection *verdict READ verdict CONSTANT FINAL)
    Q_PROPERTY(fenlark::debt::DebtPlanSection *plan READ plan CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *planRows READ planRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::debt::DebtTimelineSection *timeline READ timeline CONSTANT FINAL)
    Q_PROPERTY(fenlark::debt::DebtPayoffChartModel *chart READ chart CONSTANT FINAL)
    Q_PROPERTY(fenlark::debt::DebtActionsSection *actions READ actions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *actionRows READ actionRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster CONSTANT FINAL)

public:
    enum class State { Loading, Error, Empty, Content };
    Q_ENUM(State)

    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DebtPageServices *services = nullptr;
        DebtStore *store = nullptr;
        DebtPlanFeed *feed = nullptr;
        // The page's toaster; none: one of its own on Qt's timers.
        shell::SettingsToaster *toaster = nullptr;
        // Now, for promotional rates; none: the system clock.
        Clock now = {};
    };

    explicit DebtPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~DebtPageModel() override;

    // The adapter calls it when anything the services give changed.
    void servicesChanged();
    // The facade is connected again: a failed store reloads, a failed feed retries.
    void reconnected();

    State state() const { return m_state; }
    QString errorText() const { return m_errorText; }
    bool showsRefreshNote() const { return m_showsRefreshNote; }
    bool canEdit() const;
    bool twoColumns() const { return m_twoColumns; }
    int skeletonColumns() const;
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);
    bool isSavingPlan() const { return m_isSavingPlan; }
    QString scrollTarget() const { return m_scrollTarget; }
    DebtHeroSection *hero() { return &m_hero; }
    DebtVerdictSection *verdict() { return &m_verdict; }
    DebtPlanSection *plan() { return &m_plan; }
    listmodel::KeyedListModel *planRows() { return &m_planRows; }
    const listmodel::KeyedList<DebtPlanRow> &planRowModel() const { return m_planRows; }
    DebtTimelineSection *timeline() { return &m_timeline; }
    DebtPayoffChartModel *chart() { return &m_chart; }
    DebtActionsSection *actions() { return &m_actions; }
    listmodel::KeyedListModel *actionRows() { return &m_actionRows; }
    const listmodel::KeyedList<DebtActionRow> &actionRowModel() const { return m_actionRows; }
    shell::SettingsToaster *toaster() const { return m_toaster; }
    // The method the page follows and the arguments it gave the feed.
    DebtStrategy strategy() const { return m_strategy.value; }
    std::optional<QString> fixTarget() const { return m_fixTarget; }

    // The page came on screen: starts the data and follows the plan.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void openDebt(const QString &debtId);
    Q_INVOKABLE void fix();
    Q_INVOKABLE void addDebt();
    Q_INVOKABLE void openPlanSettings();
    Q_INVOKABLE void retry();
    // Adopts the verdict's recommendation.
    Q_INVOKABLE void useRecommendedPlan();
    void savePlan(const records::Spelled<DebtStrategy> &strategy);

Q_SIGNALS:
    void changed();
    // The row of the debt whose edit panel opened, to bring into view.
    void scrollRequested();

private:
    void rebuild();
    void scheduleRebuild();
    void scheduleFlush();
    void buildHero(const std::vector<DebtItem> &active, int needInputs, int onAssumptions,
                   const std::optional<DebtComparison::MethodRun> &run);
    void buildVerdict(int needInputs);
    void buildPlan(const std::vector<DebtItem> &active, int needInputs, const std::optional<DebtComparison::MethodRun> &run);
    void buildTimeline(int needInputs, const std::optional<DebtComparison::MethodRun> &run);
    void buildActions();

    DebtPageServices *m_services = nullptr;
    QPointer<DebtStore> m_store;
    QPointer<DebtPlanFeed> m_feed;
    QPointer<shell::SettingsToaster> m_toaster;
    Clock m_now;

    bool m_shown = false;
    qreal m_contentWidth = 1100;
    bool m_isSavingPlan = false;
    std::optional<QString> m_lastEditing;
    QString m_scrollTarget;

    State m_state = State::Loading;
    QString m_errorText;
    bool m_showsRefreshNote = false;
    bool m_twoColumns = false;
    records::Spelled<DebtStrategy> m_strategy{DebtStrategy::Avalanche};
    // What the last rebuild read, which the timeline redraws a new simulation with.
    int m_needInputs = 0;
    std::optional<DebtComparison::MethodRun> m_run;
    std::optional<QString> m_fixTarget;
    bool m_chartIsCurrent = false;
    // A rebuild, or only the timeline's, waiting for the values that landed with it.
    bool m_rebuildQueued = false;
    bool m_timelineQueued = false;
    bool m_flushPosted = false;
    QString m_chartLabel;
    DebtHeroSection m_hero;
    DebtVerdictSection m_verdict;
    DebtPlanSection m_plan;
    listmodel::KeyedList<DebtPlanRow> m_planRows;
    DebtTimelineSection m_timeline;
    DebtPayoffChartModel m_chart;
    DebtActionsSection m_actions;
    listmodel::KeyedList<DebtActionRow> m_actionRows;
};

} // namespace fenlark::debt
