// The analytics page's model over the household's store and its own feed on a fake client, the
// shared period and a day clock on an injected clock: its two columns, what the overview shows,
// the header's loading month and token, the tab a link asks for, the feed by tab and day, the
// recovery when the connection comes back, the known months and where its sections lead.
#include "../store/AnalyticsStoreFixtures.h"
#include "FakeAnalyticsPageServices.h"
#include "OverviewFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/insights/chart/page/PlanVsActualChartModel.h"
#include "features/insights/page/AnalyticsFeed.h"
#include "features/insights/page/AnalyticsPageModel.h"
#include "features/insights/trends/page/TrendsOverTimeModel.h"
#include "features/insights/trends/page/TrendsTabFeed.h"
#include "features/insights/trends/page/TrendsTabModel.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "features/investments/exports/InvestmentValues.h"
#include "platform/core/DayClock.h"
#include "shell/EquatableToken.h"
#include "support/FakeTimers.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using Content = AnalyticsOverviewModel::State;
using Feed = AnalyticsFeed::Feed;
using navigation::AuthenticatedSection;

// The names under which requests are counted, answered and failed. The dashboard's comes from the
// store itself, while the two feeds are written out, so renaming one of those means changing it
// here too.
constexpr const char *kStoreQuery = AnalyticsStore::kDashboard;
constexpr const char *kNetWorthFeed = "netWorthHistory:getNetWorthHistory";
constexpr const char *kTrendsFeed = "trends:getTrendComparisons";

// The little a category needs to be found by its id when a row is opened.
records::BudgetCategory budgetCategory(const char *id, const char *name)
{
    records::BudgetCategory c;
    c.id = records::Text(id);
    c.name = records::Text(name);
    c.type = records::Text("Expense");
    c.isActive = true;
    return c;
}

// Puts a real store, period and page over a fake backend. The period and the store read one clock
// and the page's day clock reads another, so a test can change the day for the page alone.
class AnalyticsPageModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Shows the page and lets the pending work run, so that subscriptions exist before a test
    // answers or counts them.
    void show()
    {
        page->setShown(true);
        pump();
    }
    // The store's dashboard of a month, answered on its own subscription.
    void sendDashboard(const std::string &month, const std::string &previous, double spent)
    {
        // The last argument picks the subscription by a piece of its arguments. It names the month
        // and the field after it, so an answer meant for February cannot reach the request for
        // March.
        send(kStoreQuery, dashboardJson(month, previous, spent), R"("month":")" + month + R"(","historyMonths")");
    }
    void failStore(const std::string &message)
    {
        // Finds the dashboard request by its history lengths and not by its month, so it works
        // whichever month the store is on.
        auto request = h.live(kStoreQuery, R"("historyMonths":10,"trendMonths":8)");
        // A fatal assertion leaves this helper and not the test that called it. The test goes on,
        // and its next expectation would then fail as well.
        ASSERT_TRUE(request);
        request->fail(realtime::ClientError::serverError(message));
        pump();
    }
    void setConnection(const records::BackendConnectionState &state)
    {
        // The facade changes first and the page is told afterwards, because the page looks at the
        // connection when it is notified. The other way round it would still see the old state.
        h.facade->setConnectionState(state);
        page->servicesChanged();
        pump();
    }
    // Moves the page's clock and leaves the one behind the period and the store on March 15. The
    // explicit check makes the day clock read the new time, since its timers are fakes that do not
    // run by themselves.
    void moveToDay(QDate day)
    {
        now = QDateTime(day, QTime(9, 0), QTimeZone("America/New_York"));
        clock.check();
        pump();
    }

    // Read through the lambdas below each time it is needed. It comes before the period and the
    // store so that it already has its value when they are built.
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 3, 15);
    InsightsPeriod period{[this] { return today; }};
    AnalyticsStore store{AnalyticsStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }}};
    // The same day as above, at nine in the morning New York time, well away from midnight on
    // either side.
    QDateTime now = QDateTime(QDate(2025, 3, 15), QTime(9, 0), QTimeZone("America/New_York"));
    std::shared_ptr<fenlark::testing::FakeTimers> clockTimers = std::make_shared<fenlark::testing::FakeTimers>();
    platform::DayClock clock{{[this] { return now; }, clockTimers}};
    FakeAnalyticsPageServices services{h.facade.get()};
    // Declared last, so it is destroyed before the services, store, period and clock it points to.
    // It is held by pointer so that a test can put a second page over the same store.
    std::unique_ptr<AnalyticsPageModel> page =
        std::make_unique<AnalyticsPageModel>(AnalyticsPageModel::Dependencies{&services, &store, &period, &clock});
};

// The limit itself belongs to two columns: 992 gives two and 991.5 gives one.
TEST_F(AnalyticsPageModelTest, TwoColumnsFromAColumnOf992PointsOn)
{
    EXPECT_TRUE(page->twoColumns()) << "the column counts as 1100 points before it is measured";
    QSignalSpy flipped(page.get(), &AnalyticsPageModel::twoColumnsChanged);
    const struct
    {
        qreal width;
        bool two;
        // A running total and not a count per row. Going from 991.5 to 600 leaves it at 1 because
        // the answer stays the same, and the return to 992 brings it to 2.
        int flips;
    } rows[] = {{1200, true, 0}, {992, true, 0}, {991.5, false, 1}, {600, false, 1}, {992, true, 2}};
    for (const auto &r : rows) {
        page->setContentWidth(r.width);
        EXPECT_EQ(page->twoColumns(), r.two) << r.width;
        EXPECT_EQ(flipped.count(), r.flips) << r.width << ": told only when the answer changes";
    }
}

// Walks one page through the states in turn: placeholder, failure, placeholder while the
// connection is away, reload and figures, and then a failure over those figures. The order
// matters, as each step starts from what the one before left behind.
TEST_F(AnalyticsPageModelTest, TheOverviewShowsTheDisplayedMonthsFiguresElseTheFailureWhileConnectedElseThePlaceholder)
{
    show();
    EXPECT_EQ(page->overview(), Content::Skeleton) << "nothing applied yet";
    EXPECT_EQ(page->monthName(), QStringLiteral("March"));

    failStore("Network unreachable");
    EXPECT_EQ(page->overview(), Content::Failure);
    EXPECT_FALSE(page->overviewModel()->failureMessage().isEmpty());

    // While the facade is away the failure waits behind the placeholder; back, the store reloads.
    setConnection(records::BackendConnectionState::connecting());
    EXPECT_EQ(page->overview(), Content::Skeleton);
    // Counted after the connection is lost, so the one extra query can only come from its return.
    const std::size_t before = queries(kStoreQuery);
    setConnection(records::BackendConnectionState::connected());
    EXPECT_EQ(queries(kStoreQuery), before + 1) << "the failed store reloads when the connection is back";
    EXPECT_EQ(page->overview(), Content::Skeleton) << "the reload cleared the failure";

    // Answered with the fuller fixture, because the chart checked below needs a variance to draw.
    h.send(kStoreQuery, overviewPayload(), R"("month":"2025-03","historyMonths")");
    pump();
    EXPECT_EQ(page->overview(), Content::Sections);
    EXPECT_FALSE(page->dimmed());
    EXPECT_FALSE(page->historyPending());
    EXPECT_FALSE(page->planVsActual()->isEmpty()) << "the chart gets the month's recent variance";

    // A failure over figures of the month displayed keeps the figures.
    failStore("Network unreachable");
    // Makes sure the failure really reached the store. Without this, the next expectation would
    // also pass if nothing had happened.
    EXPECT_TRUE(store.hasError());
    EXPECT_EQ(page->overview(), Content::Sections) << "the sections are chosen first";
}

// While a newly chosen month loads, the old figures stay up dimmed and the header names the month
// on its way. The header's token has to change with what the header shows and be equal again when
// that is the same.
TEST_F(AnalyticsPageModelTest, AnotherMonthDimsTheFiguresAndTheHeaderSaysWhichMonthLoadsOnTheOverviewOnly)
{
    show();
    sendDashboard("2025-03", "2025-02", 300);
    // Created after March has arrived, so the count starts with the change of month.
    QSignalSpy header(page.get(), &AnalyticsPageModel::headerChanged);
    // Kept for the end of the test, where the header must return to an equal token once February
    // is in.
    const QVariant idle = page->headerTokenValue();
    EXPECT_EQ(page->pendingMonth(), std::nullopt);

    period.selectMonth(QStringLiteral("2025-02"));
    pump();
    EXPECT_EQ(store.selectedMonth(), "2025-02") << "the selected month goes to the store";
    EXPECT_EQ(page->overview(), Content::Sections) << "March's figures stay on screen";
    EXPECT_TRUE(page->dimmed());
    EXPECT_EQ(page->pendingMonth(), QStringLiteral("February"));
    EXPECT_EQ(header.count(), 1);
    const QVariant loading = page->headerTokenValue();
    EXPECT_FALSE(shell::EquatableToken::equal(idle, loading));
    EXPECT_TRUE(shell::EquatableToken::equal(loading, page->headerTokenValue())) << "the same tab and month, the same token";

    // February is still loading in the store at this point. It is the tab that hides it, and so
    // the token changes too.
    page->setTab(AnalyticsTab::Trends);
    EXPECT_EQ(page->pendingMonth(), std::nullopt) << "the trends tab shows no loading month";
    EXPECT_FALSE(shell::EquatableToken::equal(loading, page->headerTokenValue()));
    // Back before the answer arrives, since the idle token was taken on the overview and a token
    // also depends on the tab.
    page->setTab(AnalyticsTab::Overview);

    sendDashboard("2025-02", "2025-01", 120);
    EXPECT_FALSE(page->dimmed());
    EXPECT_EQ(page->pendingMonth(), std::nullopt);
    EXPECT_TRUE(shell::EquatableToken::equal(idle, page->headerTokenValue())) << "back to the overview's idle token";
}

// The field may be missing from the payload altogether, and that must mean the same as false.
TEST_F(AnalyticsPageModelTest, HistoryStillTotallingShowsItsNoteOnlyWhenThePayloadSaysSo)
{
    show();
    const struct
    {
        const char *flag;
        bool pending;
    } rows[] = {{"", false}, {R"("historyPending":false,)", false}, {R"("historyPending":true,)", true}};
    double spent = 100;
    for (const auto &r : rows) {
        std::string json = dashboardJson("2025-03", "2025-02", spent++);
        // Inserted right after the opening brace. The comma at the end of each flag keeps the JSON
        // valid, and the empty flag leaves it untouched.
        json.insert(1, r.flag);
        send(kStoreQuery, json, R"("month":"2025-03","historyMonths")");
        EXPECT_EQ(page->historyPending(), r.pending) << r.flag;
    }
}

// A request for the trends can be waiting before the page appears or come in while it is shown. In
// both cases it is used up once followed, so it cannot pull the user back to the trends later.
TEST_F(AnalyticsPageModelTest, ALinkToTheTrendsOpensTheTrendsTabAndArmsTheirFeedsOnce)
{
    services.trendsRequested = true;
    show();
    EXPECT_EQ(page->tab(), AnalyticsTab::Trends) << "a page opened by the link starts on its trends";
    EXPECT_FALSE(services.trendsRequested) << "the request is taken";
    EXPECT_TRUE(page->feed()->isSubscribed(Feed::Trends));
    EXPECT_EQ(queries(kTrendsFeed), 1u);

    page->setTab(AnalyticsTab::Overview);
    // The page is already showing its overview here, so the request is picked up through the
    // notification and not by appearing.
    services.trendsRequested = true;
    page->servicesChanged();
    EXPECT_EQ(page->tab(), AnalyticsTab::Trends) << "followed while the page is shown";
    EXPECT_FALSE(services.trendsRequested);
    pump();
    EXPECT_EQ(queries(kTrendsFeed), 1u) << "armed once for the day";
}

// The day drives the feed and the month drives the store. The test moves the day alone and checks
// that the feed follows while the store and the period stay put.
TEST_F(AnalyticsPageModelTest, TheFeedFollowsTheTabAndTheDayAndTheStoreOnlyTheMonth)
{
    // Choosing a tab on a page that is not shown must not open a subscription.
    page->setTab(AnalyticsTab::Overview);
    EXPECT_EQ(queries(kNetWorthFeed), 0u) << "nothing before the page is shown";
    show();
    EXPECT_TRUE(page->feed()->isSubscribed(Feed::NetWorth));
    EXPECT_FALSE(page->feed()->isSubscribed(Feed::Trends)) << "the overview needs only the net worth";
    // The day is part of the arguments, so a new day means a new request and not an update of the
    // old one.
    EXPECT_EQ(h.live(kNetWorthFeed)->args, R"({"range":"3M","asOf":"2025-03-15"})");

    page->setTab(AnalyticsTab::Trends);
    pump();
    EXPECT_EQ(page->feed()->trendsDayKey(), std::optional<std::string>("2025-03-15"));

    page->setTab(AnalyticsTab::Overview);
    QSignalSpy day(page.get(), &AnalyticsPageModel::dayKeyChanged);
    // Counted before the day moves, to prove that the dashboard is not asked for again.
    const std::size_t storeDashboards = queries(kStoreQuery);
    moveToDay(QDate(2025, 3, 16));
    EXPECT_EQ(day.count(), 1);
    EXPECT_EQ(page->dayKey(), "2025-03-16");
    EXPECT_EQ(h.live(kNetWorthFeed)->args, R"({"range":"3M","asOf":"2025-03-16"})") << "the net worth moves to the new day";
    EXPECT_EQ(queries(kStoreQuery), storeDashboards) << "the day leaves the store alone";
    EXPECT_EQ(store.selectedMonth(), "2025-03");
    EXPECT_EQ(period.month(), QStringLiteral("2025-03"));

    // The trends were last armed for March 15. Returning to their tab has to renew them, or they
    // would go on showing the earlier day.
    page->setTab(AnalyticsTab::Trends);
    pump();
    EXPECT_EQ(page->feed()->trendsDayKey(), std::optional<std::string>("2025-03-16"))
        << "back on the trends the group follows the new day";
}

// A failed feed is asked for again when the connection goes from away to connected, and at no
// other moment.
TEST_F(AnalyticsPageModelTest, AReturningConnectionReArmsWhatTheFeedLostAndNothingWhileItStaysAway)
{
    show();
    fail(kNetWorthFeed, "Connection lost");
    EXPECT_TRUE(page->feed()->hasFailed(Feed::NetWorth));
    const std::size_t before = queries(kNetWorthFeed);

    setConnection(records::BackendConnectionState::connecting());
    EXPECT_EQ(queries(kNetWorthFeed), before) << "nothing while the facade is away";
    setConnection(records::BackendConnectionState::connected());
    EXPECT_EQ(queries(kNetWorthFeed), before + 1);
    EXPECT_FALSE(page->feed()->hasFailures());
    // Another notification with the connection unchanged. If being connected were enough, each one
    // would send a further query.
    page->servicesChanged();
    pump();
    EXPECT_EQ(queries(kNetWorthFeed), before + 1) << "only a change to connected re-arms";
}

// A second page over a store that already has its month must not ask for it again, whereas
// appearing with another month selected has to switch the store.
TEST_F(AnalyticsPageModelTest, AppearingAgainLoadsOnlyWhatIsMissingAndFeedsTheKnownMonthsToThePeriod)
{
    show();
    sendDashboard("2025-03", "2025-02", 300);
    EXPECT_EQ(period.knownMonths(), store.knownMonthList());
    // The dashboard for March also names February as the month before, which is how both become
    // known from a single answer. They are listed from the oldest on.
    EXPECT_EQ(period.knownMonths(), (QStringList{QStringLiteral("2025-02"), QStringLiteral("2025-03")}));

    const std::size_t before = queries(kStoreQuery);
    // The new page is built before the old one is released, so for a moment both stand on the same
    // store and period.
    page = std::make_unique<AnalyticsPageModel>(AnalyticsPageModel::Dependencies{&services, &store, &period, &clock});
    show();
    EXPECT_EQ(store.selectedMonth(), "2025-03");
    // The live request is looked up without its month, and the month is then checked in its
    // arguments.
    EXPECT_EQ(h.live(kStoreQuery, R"("historyMonths":10,"trendMonths":8)")->args.find("2025-03") != std::string::npos, true);
    EXPECT_EQ(queries(kStoreQuery) - before, 0u) << "the store runs on that month already";

    page->setShown(false);
    // This page is deliberately left unshown while the month changes, so the store has to stay on
    // March until show() runs.
    page = std::make_unique<AnalyticsPageModel>(AnalyticsPageModel::Dependencies{&services, &store, &period, &clock});
    period.selectMonth(QStringLiteral("2025-01"));
    EXPECT_EQ(store.selectedMonth(), "2025-03") << "a page not shown moves nothing";
    show();
    EXPECT_EQ(store.selectedMonth(), "2025-01") << "appearing on another month switches the store";
}

// A category still in the list opens its panel, one that is gone leads to the categories section,
// and an empty id does nothing. None of this needs the page to be shown.
TEST_F(AnalyticsPageModelTest, SectionsOpenTheCategoryPanelOrTheSectionTheyName)
{
    services.cats = {budgetCategory("food", "Groceries")};
    const struct
    {
        const char *action;
        std::function<void(AnalyticsPageModel &)> run;
        // Each row lists both what is presented and where it leads. An empty list is a check too:
        // opening a panel must not also change the section.
        std::vector<std::string> presented;
        std::vector<AuthenticatedSection> sections;
    } rows[] = {
        {"a known category", [](auto &p) { p.openCategory(QStringLiteral("food")); }, {"food"}, {}},
        {"an unknown category", [](auto &p) { p.openCategory(QStringLiteral("gone")); }, {}, {AuthenticatedSection::Categories}},
        {"no category", [](auto &p) { p.openCategory(QString()); }, {}, {}},
        {"the categories", [](auto &p) { p.openCategories(); }, {}, {AuthenticatedSection::Categories}},
        {"net worth", [](auto &p) { p.openAccounts(); }, {}, {AuthenticatedSection::Accounts}},
        {"investments", [](auto &p) { p.openInvestments(); }, {}, {AuthenticatedSection::Investments}},
    };
    for (const auto &r : rows) {
        // The services are shared by all rows and only add to their lists, so what an earlier row
        // left has to be cleared first.
        services.presented.clear();
        services.sections.clear();
        r.run(*page);
        EXPECT_EQ(services.presented, r.presented) << r.action;
        EXPECT_EQ(services.sections, r.sections) << r.action;
    }
}

// The trends tab takes its columns and its day from the page and sends what its rows open back
// through it.
TEST_F(AnalyticsPageModelTest, TheTrendsTabFollowsThePageAndOpensWhatItsRowsName)
{
    services.cats = {budgetCategory("food", "Groceries")};
    page->setTab(AnalyticsTab::Trends);
    show();
    // Stands in for the view that owns the tab, so that resetting it later ends the tab as closing
    // the view would.
    auto owner = std::make_unique<QObject>();
    // A QPointer turns null when its object is deleted, which lets the test see below that the tab
    // went with its owner.
    QPointer<TrendsTabFeed> tab = page->makeTrendsTab(owner.get());
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->tab()->showsSkeleton()) << "no comparisons yet";
    EXPECT_TRUE(tab->overTime()->isLoading());
    // The range starts on January 1 and ends on the page's day, so only its end moves when the day
    // does.
    EXPECT_EQ(tab->overTime()->rangeLabel(), "Jan 1, 2025 - Mar 15, 2025");

    // The page's columns and day.
    page->setContentWidth(600);
    EXPECT_FALSE(tab->tab()->twoColumns());
    page->setContentWidth(1200);
    EXPECT_TRUE(tab->tab()->twoColumns());
    moveToDay(QDate(2025, 3, 16));
    EXPECT_EQ(tab->overTime()->rangeLabel(), "Jan 1, 2025 - Mar 16, 2025");

    // A category row opens its panel, the budget rows the categories section.
    Q_EMIT tab->categoryOpened(QStringLiteral("food"));
    Q_EMIT tab->categoriesOpened();
    EXPECT_EQ(services.presented, std::vector<std::string>{"food"});
    EXPECT_EQ(services.sections, std::vector<AuthenticatedSection>{AuthenticatedSection::Categories});

    // The tab goes with its view; the page carries on without it.
    owner.reset();
    // The page does not keep the tab alive. The day and the width then change once more, because
    // these are the two things it passes on to the tab, and neither may reach the deleted one.
    EXPECT_FALSE(tab);
    moveToDay(QDate(2025, 3, 17));
    page->setContentWidth(600);
    EXPECT_EQ(page->dayKey(), "2025-03-17");
}

// The household's investment values as the analytics page reads them.
class FakeInvestmentValues : public investments::InvestmentValues
{
public:
    // Hands out the member itself, so a test fills it and then has to emit historyChanged, as
    // nothing announces the assignment.
    const std::optional<investments::InvestmentValueHistory> &history() const override { return value; }
    // Records the start only when a facade came with it, so the test also proves that the page
    // passed its backend calls on.
    void startWithHistory(backend::BackendCalls *facade) override { started = facade != nullptr; }
    void retry() override {}

    std::optional<investments::InvestmentValueHistory> value;
    bool started = false;
};

// The investments figure comes from its own history and not from the dashboard: with the dashboard
// answered it is still absent, and it appears when the history does.
TEST_F(AnalyticsPageModelTest, TheInvestmentsFigureFollowsTheValueHistoryOnceItArrives)
{
    FakeInvestmentValues values;
    // Replaces the fixture's page, which was built without investment values or backend calls.
    page = std::make_unique<AnalyticsPageModel>(
        AnalyticsPageModel::Dependencies{&services, &store, &period, &clock, &values, backend::callsOf(h.facade.get())});
    show();
    h.send(kStoreQuery, overviewPayload(), R"("month":"2025-03","historyMonths")");
    pump();
    EXPECT_TRUE(values.started) << "shown, the page starts the history";
    EXPECT_FALSE(page->overviewModel()->trends()->investments()->values().present);
    investments::InvestmentValueHistory history;
    // Three dated values in rising order, enough for the figure to have a line as well as an
    // amount.
    for (const auto &[date, value] : {std::pair{"2024-12-01", 900.0}, {"2025-01-15", 950.0}, {"2025-03-14", 1000.0}})
        history.total.push_back({records::SharedText(date), value});
    // Set before the signal, because the page reads the history when it hears of the change.
    values.value = history;
    Q_EMIT values.historyChanged();
    const auto &figure = page->overviewModel()->trends()->investments()->values();
    EXPECT_TRUE(figure.present);
    EXPECT_EQ(figure.label, "Investments");
    EXPECT_TRUE(figure.hasLine);
}

} // namespace
} // namespace fenlark::insights::testing
