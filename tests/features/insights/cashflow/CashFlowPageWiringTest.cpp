// The cash-flow page's sections over the household's store on a fake client: each section model
// gets the store's records on every change, and what the sections ask for reaches the store, the
// pick and the navigator.
#include "CashFlowPageFixtures.h"
#include "FakeCashFlowPageServices.h"

#include "../../../backend/facade/StoreHarness.h"
#include "../runway/RunwayFixtures.h"
#include "../store/CashFlowStoreFixtures.h"

#include "features/insights/cashflow/page/CashFlowHeroModel.h"
#include "features/insights/cashflow/page/CashFlowPageModel.h"
#include "features/insights/flow/page/CashFlowFlowSectionModel.h"
#include "features/insights/mirror/page/CashFlowMirrorChartModel.h"
#include "features/insights/mirror/page/CashFlowPeriodCategoriesModel.h"
#include "features/insights/mirror/page/CashFlowSixMonthsModel.h"
#include "features/insights/mirror/page/CashFlowWeekByWeekModel.h"
#include "features/insights/runway/page/CashFlowThisMonthModel.h"
#include "features/insights/store/CashFlowStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "platform/core/DayClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using pagefixtures::pageReply;

// The same objects as in CashFlowPageViewTest but with no window, so the tests read the section
// models directly. The order of the members matters here too: the page holds the addresses of the
// others and must be declared last.
class CashFlowPageWiringTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    void showOn(const char *month)
    {
        period.setMonth(QString::fromLatin1(month));
        page.setShown(true);
        pump();
    }
    // Until this is called for a newly selected month, the sections go on reading the month before
    // it.
    void reply(const CashFlowDashboardsResponse &response)
    {
        h.send(CashFlowStore::kDashboards, response);
        pump();
    }
    // Changes the month of a page that is already shown and sends no reply, so a test can look at
    // the page between the selection and its answer.
    void selectMonth(const char *month)
    {
        period.setMonth(QString::fromLatin1(month));
        pump();
    }

    // The pinned day makes June 2025 the current month and May a past one. The day clock repeats
    // the date and must agree with it.
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 6, 14);
    InsightsPeriod period{[this] { return today; }};
    platform::DayClock dayClock{{[] { return QDateTime(QDate(2025, 6, 14), QTime(12, 0)); }, h.timers}};
    FakeCashFlowPageServices services;
    CashFlowStore store{CashFlowStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }}};
    CashFlowPageModel page{CashFlowPageModel::Dependencies{&services, &store, &period, nullptr, &dayClock}};
};

TEST_F(CashFlowPageWiringTest, EverySectionReadsTheShownMonthAndFollowsTheStore)
{
    showOn("2025-06");
    reply(pageReply("2025-06", 5400, 5000, 14));
    send(CashFlowStore::kIntel, cashFlowIntelJson(1500));

    EXPECT_TRUE(page.hero()->values().headline.startsWith("THIS MONTH")) << page.hero()->values().headline.toStdString();
    EXPECT_DOUBLE_EQ(page.hero()->values().income, 5400);
    EXPECT_DOUBLE_EQ(page.hero()->values().spend, 5000);
    // The comparison covers the same days of the month before: figures up to June 14 are set
    // against May 1 to May 14, not against the whole of May.
    EXPECT_NE(page.hero()->values().comparisonText.indexOf("May 1 - May 14, 2025"), -1) << page.hero()->values().comparisonText.toStdString();
    EXPECT_NE(page.hero()->values().comparisonText.indexOf("$800"), -1) << "the intel's typical month: "
                                                                 << page.hero()->values().comparisonText.toStdString();
    EXPECT_TRUE(page.flow()->values().hasNodes);
    EXPECT_EQ(page.weekByWeek()->rangeText(), "Jun 1 - Jun 14, 2025");
    // The weeks are counted from the first of the month: June 1 to 14 gives two, starting on the
    // 1st and the 8th. May's 31 days give five further down, the last starting on the 29th.
    EXPECT_EQ(page.weekByWeek()->pills()->count(), 2);
    EXPECT_EQ(page.weekByWeek()->detail(), CashFlowWeekByWeekModel::Detail::Hint);
    EXPECT_TRUE(page.sixMonths()->hasRows());
    EXPECT_EQ(page.sixMonths()->focusedRow()->key, "2025-06") << "no pick: the latest month";

    // Another month: while it loads the sections keep June; then they read May.
    selectMonth("2025-05");
    EXPECT_TRUE(page.hero()->values().headline.startsWith("THIS MONTH")) << page.hero()->values().headline.toStdString();
    // The trailing arguments are written out here because this reply must come without the six
    // months. The same month built with the defaults, in the test of the picked bar, does have
    // them.
    reply(pageReply("2025-05", 5200, 5900, 0, false, false));
    EXPECT_TRUE(page.hero()->values().headline.startsWith("MAY")) << page.hero()->values().headline.toStdString();
    EXPECT_DOUBLE_EQ(page.hero()->values().spend, 5900);
    EXPECT_EQ(page.hero()->values().comparisonText.indexOf("$800"), -1) << "no typical month for a past month";
    EXPECT_EQ(page.weekByWeek()->rangeText(), "May 1 - May 31, 2025");
    EXPECT_EQ(page.weekByWeek()->pills()->count(), 5);
    EXPECT_FALSE(page.showsSixMonths());
}

TEST_F(CashFlowPageWiringTest, AWeekGoesToTheStoreAndItsCategoryToTheNavigator)
{
    showOn("2025-06");
    reply(pageReply("2025-06", 5400, 5000, 14));

    // A week is named by its first day. June 8 starts the second week, which is why row 1 of the
    // pills is the selected one below.
    page.weekByWeek()->select(QStringLiteral("2025-06-08"));
    EXPECT_EQ(store.selectedBucketKey(), "2025-06-08");
    EXPECT_EQ(page.weekByWeek()->detail(), CashFlowWeekByWeekModel::Detail::Categories);
    EXPECT_EQ(page.weekByWeek()->pills()->value(1, "isSelected").toBool(), true);

    page.weekByWeek()->categories()->open(0);
    // An ASSERT, because last() must not be called on an empty list.
    ASSERT_EQ(services.links.size(), 1);
    EXPECT_EQ(services.links.last(), "/categories?categoryId=groceries");

    page.weekByWeek()->select(QStringLiteral("2025-06-08"));
    EXPECT_FALSE(store.selectedBucketKey()) << "the picked week again unpicks it";
    EXPECT_EQ(page.weekByWeek()->detail(), CashFlowWeekByWeekModel::Detail::Hint);
}

TEST_F(CashFlowPageWiringTest, ASixMonthBarPickedInTheChartIsThePagesPickForThatMonth)
{
    showOn("2025-06");
    reply(pageReply("2025-06", 5400, 5000, 14));
    // The pointer is taken once and used again after two changes of month, so the section has to
    // keep the same chart object when its records change.
    CashFlowMirrorChartModel *chart = page.sixMonths()->chart();

    // Emitting the chart's own signal takes the place of a click on a bar, so the path from the
    // chart through the page to the focused row runs without a view.
    Q_EMIT chart->picked(QStringLiteral("2025-03"));
    EXPECT_EQ(page.pickedSixMonthKey(), QStringLiteral("2025-03"));
    EXPECT_EQ(page.sixMonths()->focusedRow()->key, "2025-03");

    selectMonth("2025-05");
    reply(pageReply("2025-05", 5200, 5900));
    // A pick belongs to the month it was made in. March was picked while June was shown, so May
    // starts with none and focuses its own latest month.
    EXPECT_FALSE(page.pickedSixMonthKey());
    EXPECT_EQ(page.sixMonths()->focusedRow()->key, "2025-05") << "May's chart has no pick";

    // No reply is sent this time. June's months are still held by the store, and once the pick is
    // gone the focus falls on 2025-06, which May's chart would not give.
    selectMonth("2025-06");
    EXPECT_EQ(page.sixMonths()->focusedRow()->key, "2025-03") << "back in June, June's pick";
    Q_EMIT chart->picked(QStringLiteral("2025-03"));
    EXPECT_FALSE(page.pickedSixMonthKey()) << "the picked bar again unpicks it";
    EXPECT_EQ(page.sixMonths()->focusedRow()->key, "2025-06");
}

TEST_F(CashFlowPageWiringTest, ThisMonthReadsTheStoresFeedsAndTheHouseholdsSeriesAndOpensRecurring)
{
    showOn("2025-06");
    reply(pageReply("2025-06", 5400, 5000, 14));
    EXPECT_FALSE(page.thisMonth()->isLoaded());
    h.send(CashFlowStore::kIntel, crossingIntel());
    // One feed alone is not enough. The section counts as loaded only when the intel and the
    // upcoming page are both there, whose order here is just one of two.
    EXPECT_FALSE(page.thisMonth()->isLoaded()) << "both feeds first";
    h.send(CashFlowStore::kUpcoming, upcomingPage(6));
    pump();
    ASSERT_TRUE(page.thisMonth()->isLoaded());
    // upcomingPage was asked for 6, yet five rows are listed, and showsMore() tells that there are
    // others.
    EXPECT_EQ(page.thisMonth()->rows()->count(), 5);
    EXPECT_TRUE(page.thisMonth()->showsMore());
    // Reads the row afresh at each call, since the same row has one text before the services
    // change and another after it.
    const auto cashback = [this] { return page.thisMonth()->rows()->value(2, "subtitleText").toString(); };
    EXPECT_NE(cashback(), "Likely a refund, not income") << "the series have not arrived";

    // The series and the categories come from the household, through the services.
    services.series = std::vector{likelyRefundSeries("s-refund", "inflow", "Groceries")};
    // The series is an inflow in Groceries, and Groceries is among the household's expense
    // categories. Money coming into an expense category is what the row words as a likely refund.
    services.expenseNames = {QStringLiteral("Groceries"), QStringLiteral("Rent")};
    page.servicesChanged();
    EXPECT_EQ(cashback(), "Likely a refund, not income");

    page.thisMonth()->openRecurring();
    // Recurring is opened through a call of its own, so it is counted apart and leaves no entry
    // among the links.
    EXPECT_EQ(services.recurringOpened, 1);
    EXPECT_TRUE(services.links.isEmpty());
}

} // namespace
} // namespace fenlark::insights::testing
