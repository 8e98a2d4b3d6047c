// The cash-flow page's logic over the household's store on a fake client: the body it shows,
// its columns, the month it names and asks for, the six-month pick, what a connection that
// comes back reloads, and the links it opens.
#include "FakeCashFlowPageServices.h"

#include "../../../backend/facade/StoreHarness.h"
#include "../store/CashFlowStoreFixtures.h"

#include "features/insights/cashflow/page/CashFlowPageModel.h"
#include "features/insights/store/CashFlowStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "navigation/LinkPath.h"
#include "platform/core/DayClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using Body = CashFlowPageModel::Body;
using Kind = records::BackendConnectionState::Kind;

constexpr const char *kPageDashboards = CashFlowStore::kDashboards;

class CashFlowPageModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    void remake()
    {
        page.reset();
        store = std::make_unique<CashFlowStore>(
            CashFlowStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }});
        page = std::make_unique<CashFlowPageModel>(
            CashFlowPageModel::Dependencies{&services, store.get(), &period, nullptr, &dayClock});
    }
    void show()
    {
        page->setShown(true);
        pump();
    }
    void sendReply(const std::string &month, double income, bool withSixMonths = true)
    {
        send(kPageDashboards, cashFlowReplyJson(month, income, withSixMonths));
    }
    void selectMonth(const std::string &month)
    {
        period.setMonth(QString::fromStdString(month));
        pump();
    }
    static std::string monthOfRow(int row) { return QStringLiteral("2024-%1").arg(row, 2, 10, QLatin1Char('0')).toStdString(); }

    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 6, 14);
    InsightsPeriod period{[this] { return today; }};
    platform::DayClock dayClock{{[] { return QDateTime(QDate(2025, 6, 14), QTime(12, 0)); }, h.timers}};
    FakeCashFlowPageServices services;
    std::unique_ptr<CashFlowStore> store;
    std::unique_ptr<CashFlowPageModel> page;

    void SetUp() override { remake(); }
};

TEST_F(CashFlowPageModelTest, TheBodyFollowsTheStoreAndTheConnection)
{
    enum class Loaded { Nothing, Dashboard, Failure, DashboardThenFailure };
    const struct
    {
        const char *row;
        Loaded loaded;
        Kind state;
        Body body;
    } rows[] = {
        {"loading", Loaded::Nothing, Kind::Connected, Body::Skeleton},
        {"a dashboard", Loaded::Dashboard, Kind::Connected, Body::Sections},
        {"a dashboard while offline", Loaded::Dashboard, Kind::Failed, Body::Sections},
        {"a failure shown behind a dashboard", Loaded::DashboardThenFailure, Kind::Connected, Body::Sections},
        {"a failure, connected", Loaded::Failure, Kind::Connected, Body::Error},
        {"a failure, signed out", Loaded::Failure, Kind::SignedOut, Body::Error},
        {"a failure, the connection failed", Loaded::Failure, Kind::Failed, Body::Error},
        {"a failure while connecting", Loaded::Failure, Kind::Connecting, Body::Skeleton},
        {"a failure while idle", Loaded::Failure, Kind::Idle, Body::Skeleton},
    };
    int row = 0;
    for (const auto &r : rows) {
        // A month of its own, so no row finds the snapshot another row's reply left.
        selectMonth(monthOfRow(++row));
        remake();
        services.state = r.state;
        show();
        if (r.loaded == Loaded::Dashboard || r.loaded == Loaded::DashboardThenFailure)
            sendReply(monthOfRow(row), 4200);
        if (r.loaded == Loaded::Failure || r.loaded == Loaded::DashboardThenFailure)
            fail(kPageDashboards, "Connection lost");
        EXPECT_EQ(page->body(), r.body) << r.row;
        if (r.body == Body::Error) {
            EXPECT_EQ(page->errorTitle(), "Couldn't load cash flow.");
            EXPECT_EQ(page->errorText(), "Connection lost") << r.row;
            EXPECT_EQ(page->retryLabel(), "Try again");
        }
    }
    CashFlowPageModel storeless({&services, nullptr, &period, nullptr, &dayClock});
    EXPECT_EQ(storeless.body(), Body::Empty) << "no page stores: nothing drawn";
}

TEST_F(CashFlowPageModelTest, TwoColumnsFrom1280AndAsIf1440BeforeTheFirstWidth)
{
    EXPECT_EQ(page->windowWidth(), 1440);
    EXPECT_TRUE(page->isTwoColumn());
    const struct
    {
        qreal width;
        bool twoColumns;
    } rows[] = {{1279, false}, {1280, true}, {1279.5, false}, {960, false}, {1440, true}};
    for (const auto &r : rows) {
        page->setWindowWidth(r.width);
        EXPECT_EQ(page->isTwoColumn(), r.twoColumns) << r.width;
    }
}

TEST_F(CashFlowPageModelTest, ANewMonthKeepsTheOldFiguresDimmedWhileTheHeaderNamesTheMonthAskedFor)
{
    selectMonth("2025-06");
    show();
    EXPECT_EQ(store->month(), "2025-06") << "shown, the page starts the store on the period's month";
    EXPECT_EQ(page->loadingMonthName(), "June") << "the skeleton's month";
    sendReply("2025-06", 4200);
    EXPECT_EQ(page->monthName(), "June");
    EXPECT_TRUE(page->isCurrentMonth());
    EXPECT_TRUE(page->showsThisMonth());
    EXPECT_TRUE(page->showsSixMonths());
    EXPECT_EQ(page->sectionsOpacity(), 1.0);
    EXPECT_EQ(page->headerToken(), (CashFlowHeaderToken{false, "2025-06"}));

    QSignalSpy changed(page.get(), &CashFlowPageModel::changed);
    selectMonth("2025-05");
    EXPECT_GT(changed.count(), 0);
    EXPECT_TRUE(page->pending());
    EXPECT_EQ(page->sectionsOpacity(), 0.5);
    EXPECT_EQ(page->monthName(), "June") << "the hero names the month it shows";
    EXPECT_EQ(page->loadingMonthName(), "May") << "the note names the month asked for";
    EXPECT_EQ(page->headerToken(), (CashFlowHeaderToken{true, "2025-05"}));
    EXPECT_TRUE(page->showsThisMonth()) << "still June's sections";

    sendReply("2025-05", 3100, false);
    EXPECT_FALSE(page->pending());
    EXPECT_EQ(page->displayMonth(), "2025-05");
    EXPECT_FALSE(page->isCurrentMonth());
    EXPECT_FALSE(page->showsThisMonth()) << "a past month has no this-month section";
    EXPECT_FALSE(page->showsSixMonths()) << "nor six months without their dashboard";
    EXPECT_EQ(page->headerToken(), (CashFlowHeaderToken{false, "2025-05"}));
    EXPECT_DOUBLE_EQ(page->dashboard()->summary.income, 3100);
}

TEST_F(CashFlowPageModelTest, ThePeriodIsFollowedOnlyOnceThePageHasShown)
{
    selectMonth("2025-04");
    EXPECT_FALSE(store->hasStarted());
    show();
    EXPECT_EQ(store->month(), "2025-04");
    page->setShown(false);
    page->setShown(true);
    pump();
    EXPECT_EQ(queries(kPageDashboards), 1u) << "coming back on the same month asks nothing";
    selectMonth("2025-03");
    EXPECT_EQ(store->month(), "2025-03");
    EXPECT_EQ(queries(kPageDashboards), 2u);
}

TEST_F(CashFlowPageModelTest, ASixMonthPickBelongsToTheMonthItWasMadeIn)
{
    selectMonth("2025-06");
    show();
    sendReply("2025-06", 4200);
    page->tapSixMonth(QStringLiteral("2025-03"));
    EXPECT_EQ(page->pickedSixMonthKey(), QStringLiteral("2025-03"));
    selectMonth("2025-05");
    sendReply("2025-05", 3100);
    EXPECT_FALSE(page->pickedSixMonthKey()) << "May shows no pick";
    selectMonth("2025-06");
    EXPECT_EQ(page->pickedSixMonthKey(), QStringLiteral("2025-03")) << "back in June the pick is there again";
    page->tapSixMonth(QStringLiteral("2025-04"));
    EXPECT_EQ(page->pickedSixMonthKey(), QStringLiteral("2025-04")) << "another bar moves the pick";
    page->tapSixMonth(QStringLiteral("2025-04"));
    EXPECT_FALSE(page->pickedSixMonthKey()) << "the picked bar again unpicks it";
}

TEST_F(CashFlowPageModelTest, AConnectionThatComesBackReloadsOnlyAStoreWithNothingToShow)
{
    enum class Loaded { Nothing, Dashboard, Failure, DashboardThenFailure };
    const struct
    {
        const char *row;
        Loaded loaded;
        Kind from;
        Kind to;
        bool reloads;
    } rows[] = {
        {"a failure, then connected", Loaded::Failure, Kind::Connecting, Kind::Connected, true},
        {"a failure, connected again from failed", Loaded::Failure, Kind::Failed, Kind::Connected, true},
        {"a failure, connected twice", Loaded::Failure, Kind::Connected, Kind::Connected, false},
        {"a failure, connecting", Loaded::Failure, Kind::Idle, Kind::Connecting, false},
        {"a failure behind a dashboard", Loaded::DashboardThenFailure, Kind::Connecting, Kind::Connected, false},
        {"a dashboard", Loaded::Dashboard, Kind::Connecting, Kind::Connected, false},
        {"no dashboard and no failure", Loaded::Nothing, Kind::Connecting, Kind::Connected, false},
    };
    int row = 0;
    for (const auto &r : rows) {
        selectMonth(monthOfRow(++row));
        services.state = r.from;
        remake();
        show();
        if (r.loaded == Loaded::Dashboard || r.loaded == Loaded::DashboardThenFailure)
            sendReply(monthOfRow(row), 4200);
        if (r.loaded == Loaded::Failure || r.loaded == Loaded::DashboardThenFailure)
            fail(kPageDashboards, "Connection lost");
        h.timers->fire(); // the store's own re-opening is not the page's reload
        pump();
        const std::size_t before = queries(kPageDashboards);
        services.state = r.to;
        page->servicesChanged();
        pump();
        EXPECT_EQ(queries(kPageDashboards) - before, r.reloads ? 1u : 0u) << r.row;
    }
}

TEST_F(CashFlowPageModelTest, TryAgainReloadsTheStore)
{
    show();
    fail(kPageDashboards, "Connection lost");
    ASSERT_EQ(page->body(), Body::Error);
    page->retry();
    EXPECT_EQ(page->body(), Body::Skeleton) << "the text goes at once";
    pump();
    EXPECT_EQ(queries(kPageDashboards), 2u);
}

TEST_F(CashFlowPageModelTest, ACategoryLinkCarriesTheIdPercentEncodedAndOpensThatCategoryAlone)
{
    const struct
    {
        const char *id;
        const char *path;
    } rows[] = {
        {"c1", "/categories?categoryId=c1"},
        {"a&categoryId=b", "/categories?categoryId=a%26categoryId%3Db"},
        {"food#top", "/categories?categoryId=food%23top"},
        {"x=y", "/categories?categoryId=x%3Dy"},
        {"eat out + 100%", "/categories?categoryId=eat%20out%20%2B%20100%25"},
        {"café", "/categories?categoryId=caf%C3%A9"},
    };
    for (const auto &r : rows) {
        const QString id = QString::fromUtf8(r.id);
        page->openCategory(id);
        ASSERT_FALSE(services.links.isEmpty());
        const QString path = services.links.takeLast();
        EXPECT_EQ(path.toStdString(), r.path);
        const navigation::LinkPath link(path);
        EXPECT_EQ(link.value(u"categoryId"), id) << r.id;
        EXPECT_FALSE(link.fragment()) << r.id;
        EXPECT_FALSE(link.has(u"b")) << r.id;
    }
    page->openRecurring();
    EXPECT_EQ(services.recurringOpened, 1);
}

TEST_F(CashFlowPageModelTest, TheSectionsReadTheStoresRecords)
{
    show();
    EXPECT_FALSE(page->dashboard());
    sendReply("2025-06", 4200);
    send(CashFlowStore::kIntel, cashFlowIntelJson(1500));
    send(CashFlowStore::kUpcoming, upcomingJson(75));
    page->selectBucket(QStringLiteral("w1"));
    EXPECT_DOUBLE_EQ(page->dashboard()->summary.income, 4200);
    EXPECT_DOUBLE_EQ(page->sixMonthDashboard()->summary.income, 4200 * 6);
    EXPECT_DOUBLE_EQ(page->intel().value().checkingBalance, 1500);
    EXPECT_DOUBLE_EQ(page->upcoming().value().totalOutflow, 75);
    EXPECT_EQ(page->selectedBucketKey(), "w1");
    EXPECT_DOUBLE_EQ(page->typicalKept().value(), 800) << "the one month kept before";
    page->selectBucket(QStringLiteral("w1"));
    EXPECT_FALSE(page->selectedBucketKey()) << "the picked week again unpicks it";
    EXPECT_FALSE(page->showsHistoryPendingNote());
    period.setMonth(QStringLiteral("2025-05"));
    pump();
    sendReply("2025-05", 3100);
    EXPECT_FALSE(page->typicalKept()) << "only the current month has a typical month";
}

} // namespace
} // namespace fenlark::insights::testing
