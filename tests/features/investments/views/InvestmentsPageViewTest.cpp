// The investments page in a window over the store on a fake client: loading, failure, an empty
// household and the loaded page (history, holdings, accounts with every chip), light and dark,
// wide and narrow (PNGs left in the build folder to be looked at), each with a quiet log.
#include "../../../backend/facade/FacadeHarness.h"
#include "../InvestmentFixtures.h"

#include "features/investments/page/InvestmentsPageModel.h"
#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/store/InvestmentsStore.h"
#include "features/investments/store/MonthlyInvestingStore.h"
#include "support/QuickItemSearch.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"
#include "support/SceneRenders.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace fenlark::investments {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using realtime::ClientError;
using namespace testing;

// The page's surroundings cut down to what these tests vary: where backend calls go and whether
// the member may write. The rest is fixed: connected, no link bridge, no account waiting to be
// opened.
class ViewServices : public InvestmentsPageServices
{
public:
    backend::BackendCalls *calls() const override { return facade; }
    bool isReadOnly() const override { return readOnly; }
    bool isConnected() const override { return true; }
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &, QObject *) override { return nullptr; }
    void goToAccounts() override {}
    std::optional<QString> pendingAccountId() const override { return std::nullopt; }
    void clearPendingAccount() override {}

    // Null until the fixture's constructor fills it in, which it does before the page is shown.
    backend::BackendCalls *facade = nullptr;
    // The page does not notice a change here by itself: follow it with page.servicesChanged(), as
    // each test that sets it does.
    bool readOnly = false;
};

// Given as a function to both the overview store and the page model, so that the two agree on
// today. It falls one day after the last point of householdHistory and within the month that the
// monthly investing answers describe.
QDateTime viewNow()
{
    return QDateTime(QDate(2025, 3, 13), QTime(10, 0));
}

// One entry of the securities list. The extra text is pasted in before the closing brace, so it
// must be empty or start with a comma.
std::string security(const std::string &ticker, const std::string &name, const std::string &assetClass, double value,
                     const std::string &extra = {})
{
    return R"({"key":")" + ticker + R"(","tickerSymbol":")" + ticker + R"(","securityName":")" + name + R"(","assetClass":")" +
           assetClass + R"(","quantity":10,"value":)" + std::to_string(value) + R"(,"weight":0.1,"accountCount":1)" + extra + "}";
}

// An overview with thirteen securities and five accounts: two ready, and one each needing consent,
// pending and manual. Several tests patch the returned text by searching it, so changing the
// wording or the order of fields here can break them.
std::string householdOverview()
{
    std::string securities = security("VTI", "Vanguard Total Stock Market ETF", "funds", 48210.55, R"(,"gainPercent":0.182,"accountCount":2)") +
                             "," + security("AAPL", "Apple Inc.", "stocks", 12840.1, R"(,"gainPercent":-0.043)") + "," +
                             security("BND", "Vanguard Total Bond Market", "bonds", 9800, R"(,"gainPercent":0.012)") + "," +
                             security("BTC", "Bitcoin", "crypto", 3100.25) + "," + security("CASH", "Cash sweep", "cash", 1500);
    // Eight small funds, FND0 at 900 down to FND7 at 550, to make the list long. FND1 is also the
    // key that a check in sendWorthALook points to.
    for (int i = 0; i < 8; ++i)
        securities += "," + security("FND" + std::to_string(i), "Index fund " + std::to_string(i), "funds", 900 - 50 * i);
    // The manual account is made unsynced by overwriting the 13 characters of "synced":true. The
    // position comes from a second, identical call, as the string being changed has no name to
    // search by. Should accountJson stop writing that text, find returns npos and replace throws
    // out_of_range.
    const std::string accounts =
        accountJson("brokerage", "ready", {},
                    R"(,"institution":"Evergreen Investments","subtype":"brokerage","last4":"4821","valueAsOf":1741780800000,"pricesAsOf":"2025-03-12")") +
        "," + accountJson("k401", "ready", {}, R"(,"institution":"Evergreen Investments","subtype":"401k","pricesAsOf":"2025-03-03")") +
        "," + accountJson("roth", "needs_consent", {}, R"(,"institution":"Harbor Bank","subtype":"roth")") + "," +
        accountJson("hsa", "pending", {}, R"(,"institution":"Harbor Bank","subtype":"hsa")") + "," +
        accountJson("manual", "manual").replace(accountJson("manual", "manual").find("\"synced\":true"), 13, "\"synced\":false");
    std::string overview = overviewJson(accounts, R"(,"estimatedTotal":{"value":81250.4,"asOf":"2025-03-12"})", securities);
    // Has to match, character for character, what overviewJson writes; otherwise the replace below
    // throws out_of_range.
    const std::string none = R"("allocation":[],"allocationCoverage":{"value":1000,"accounts":1},)";
    // The six values add up to 82000.90, the coverage value given with them. Unpriced is a slice
    // of its own beside the asset classes, so change the total along with the slices.
    overview.replace(overview.find(none), none.size(),
                     R"("allocation":[{"assetClass":"funds","value":54510.55,"weight":0.68},{"assetClass":"stocks","value":12840.1,"weight":0.16},)"
                     R"({"assetClass":"bonds","value":9800,"weight":0.12},{"assetClass":"crypto","value":3100.25,"weight":0.04},)"
                     R"({"assetClass":"cash","value":1500,"weight":0.019},{"assetClass":"unpriced","value":250,"weight":0.003}],)"
                     R"("allocationCoverage":{"value":82000.9,"accounts":3},)");
    return overview;
}

// One point a day from 1 September 2024 to 12 March 2025, both included: 193 points, with no
// per-account series.
std::string householdHistory()
{
    std::string total;
    QDate day(2024, 9, 1);
    for (int i = 0; day <= QDate(2025, 3, 12); ++i, day = day.addDays(1)) {
        // A steady rise of 80 a day with a wave of 2500 either way, repeating about every 57 days,
        // so the line has peaks and dips. The first point is exactly 70000.
        const double value = 70000 + 80 * i + 2500 * std::sin(i / 9.0);
        // The comma goes before each point but the first, since JSON allows none after the last.
        total += std::string(i ? "," : "") + R"({"date":")" + day.toString(Qt::ISODate).toStdString() + R"(","value":)" +
                 std::to_string(value) + "}";
    }
    return R"({"total":[)" + total + R"(],"accounts":[]})";
}

// A page model over real stores, whose answers come from the fake client. By the time a test body
// starts, the page is shown and has asked for its feeds; the test then answers them with send, in
// the order it likes, and renders the result.
class InvestmentsPageViewTest : public ::testing::Test
{
protected:
    InvestmentsPageViewTest()
    {
        QuickViewEnvironment::get();
        // The connection and the calls are in place before the page is shown, because showing it
        // is what starts the requests that send later answers.
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        services.facade = backend::callsOf(h.facade.get());
        page.setShown(true);
        pump();
    }

    // Lets queued work and backend answers run. One round can queue work for the next, so there
    // are four; the count is fixed and does not wait for everything to go quiet.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    // Answers a feed that the page has already asked for, then lets the answer reach the page.
    void send(const char *feed, const std::string &json)
    {
        auto request = h.live(feed);
        // Ends only this helper when the feed has no live request; the calling test goes on, so
        // later failures may follow from this one.
        ASSERT_TRUE(request) << feed;
        request->send(json);
        pump();
    }

    void sendWorthALook();

    // Renders in the default sizes. The drive function is given no window, so it can act only on
    // the page model; tests that need the pointer or an item call renders directly.
    void renderAll(const char *scene, const char *objectName, const std::function<void()> &drive = {})
    {
        renders.render(scene, objectName, [&](QuickViewWindow &) {
            // Calling an empty std::function throws, and most scenes pass none.
            if (drive)
                drive();
        });
    }

    // The order of these members matters. The page holds pointers to the services and both stores,
    // and the render factory uses the page, so each is declared after what it needs and destroyed
    // before it. The page is built while services.facade is still null, which holds only until the
    // constructor's body runs.
    FacadeHarness h;
    fenlark::testing::FakeTimers timers;
    ViewServices services;
    InvestmentsStore store{{&timers, viewNow}};
    MonthlyInvestingStore investing{{&timers}};
    InvestmentsPageModel page{{&services, &store, &investing, viewNow}};
    // Makes a new window of the wanted size over the one page model, so what a test did to the
    // model carries over from one window to the next. The page fills a plain root item and takes
    // the window's size from it.
    fenlark::testing::SceneRenders renders{QStringLiteral("investments"), [this](QSize size) {
        return std::make_unique<QuickViewWindow>("import QtQuick\nimport Fenlark.Investments\n"
                                                 "Item {\n"
                                                 "    id: root\n"
                                                 "    required property InvestmentsPageModel model\n"
                                                 "    InvestmentsPage { anchors.fill: parent; model: root.model }\n"
                                                 "}\n",
                                                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}}, size,
                                                 QStringLiteral(INVESTMENTS_RENDER_DIR));
    }};
};

// No feed is answered, so the page stays as it was after its first requests.
TEST_F(InvestmentsPageViewTest, Loading)
{
    renderAll("loading", "investments.page");
}

TEST_F(InvestmentsPageViewTest, Failure)
{
    // Fails the overview alone, in place of an answer; the other feeds stay open.
    h.live(InvestmentsStore::kOverview)->fail(ClientError::serverError("down"));
    pump();
    renderAll("failure", "investments.retry");
}

// A household whose one account is still pending has no securities to list, yet the month reports
// investing, and that section is still expected.
TEST_F(InvestmentsPageViewTest, InvestingWithoutHoldings)
{
    send(InvestmentsStore::kOverview, overviewJson(accountJson("k401", "pending")));
    send(MonthlyInvestingStore::kMonth,
         R"({"month":"2025-03","hasInvestments":true,"contributions":500,"withdrawals":0,"netInvested":500,"dividends":0,)"
         R"("fees":0,"bought":0,"sold":0,"events":[]})");
    renderAll("investing-only", "investments.monthlyInvesting");
}

TEST_F(InvestmentsPageViewTest, EmptyHousehold)
{
    // An answer with no accounts, which the page must tell apart from no answer at all.
    send(InvestmentsStore::kOverview, overviewJson(""));
    renderAll("empty", "investments.empty");
}

TEST_F(InvestmentsPageViewTest, Loaded)
{
    // All three feeds are answered, so every section has data. The month's figures agree: 1200 in
    // less 300 out is 900 net.
    send(InvestmentsStore::kOverview, householdOverview());
    send(InvestmentsStore::kHistory, householdHistory());
    send(MonthlyInvestingStore::kMonth,
         R"({"month":"2025-03","hasInvestments":true,"contributions":1200,"withdrawals":300,"netInvested":900,"dividends":48.12,)"
         R"("fees":12.5,"bought":800,"sold":0,"marketChange":-412.33,"events":[]})");
    renderAll("loaded", "investments.monthlyInvesting");
}

// The pointer over the chart: the rule, the dot and the read-out of the nearest day; leaving
// takes them away.
TEST_F(InvestmentsPageViewTest, TheChartReadsOutTheDayUnderThePointer)
{
    send(InvestmentsStore::kOverview, householdOverview());
    send(InvestmentsStore::kHistory, householdHistory());
    // The history sent reaches back to September, so three months are fully covered.
    page.chooseRange("3M");
    renders.render("chart-hover", "investments.history.readout", [&](QuickViewWindow &view) {
        QQuickItem *chart = view.find(QStringLiteral("investments.history.chart"));
        // An assertion inside the callback leaves only the callback, so the renders after it still
        // run.
        ASSERT_TRUE(chart);
        EXPECT_DOUBLE_EQ(page.chart()->size().width(), chart->width()) << "the model follows the chart's size";
        // Six tenths of the way across the plot, which starts at the chart's left edge and ends
        // short of its right edge by the inset. For a chart 700 wide with an inset of 60, that is
        // 640 * 0.6 = 384.
        const double x = (chart->width() - page.chart()->plotValues().insetRight()) * 0.6;
        // The mouse is moved in window coordinates, so the chart's own point has to be mapped
        // first.
        QTest::mouseMove(&view.window, chart->mapToScene(QPointF(x, chart->height() / 2)).toPoint());
        QuickViewWindow::settle();
        const int last = int(page.chart()->points().size()) - 1;
        // Points are evenly spaced, so the same fraction applies to the index: with 91 points,
        // last is 90 and the nearest is 54. Working from the list's size keeps this right if the
        // range holds another number of days.
        EXPECT_EQ(page.chart()->hoverValues().index, int(std::lround(0.6 * last)));
        EXPECT_FALSE(page.chart()->hoverValues().title.isEmpty());
    });
    // The compact layout, under 784 points of page, and the pointer gone again.
    renders.render("compact", "investments.history.chart", {QSize(720, 900)}, [&](QuickViewWindow &view) {
        QQuickItem *chart = view.find(QStringLiteral("investments.history.chart"));
        ASSERT_TRUE(chart);
        QTest::mouseMove(&view.window, chart->mapToScene(QPointF(chart->width() / 3, chart->height() / 2)).toPoint());
        QuickViewWindow::settle();
        // Shows that the hover did begin; without this, the -1 below would also pass if the
        // pointer had never registered.
        EXPECT_GE(page.chart()->hoverValues().index, 0);
        // The window's top left corner, away from the chart.
        QTest::mouseMove(&view.window, QPoint(2, 2));
        QuickViewWindow::settle();
        EXPECT_EQ(page.chart()->hoverValues().index, -1) << "the pointer left the chart";
        EXPECT_FALSE(view.find(QStringLiteral("investments.history.readout")));
        EXPECT_EQ(page.widthBucket(), InvestmentsPageModel::WidthBucket::Compact);
    });
}

// The whole page in a tall window: the holding rows (an expired option's warning tag, the weight
// bars, the chevrons) and the account rows (a known bank's disc and tint, the chips' symbols, the
// private lock).
TEST_F(InvestmentsPageViewTest, HoldingAndAccountRowsAtFullLength)
{
    std::string overview = householdOverview();
    const std::string vti = R"("key":"VTI")";
    // Searching with the opening brace gives the start of VTI's object, so the option goes in
    // whole before it, with its own trailing comma.
    overview.insert(overview.find("{" + vti),
                    R"({"key":"OPT","tickerSymbol":"AAPL 240119C","securityName":"Apple call option","assetClass":"other","quantity":1,)"
                    R"("value":2400,"weight":0.03,"accountCount":1,"gainPercent":-0.62,"optionExpiresOn":"2024-01-19"},)");
    // The subtype is part of the search so that only the brokerage account changes bank; k401 has
    // the same institution.
    const std::string evergreen = R"("institution":"Evergreen Investments","subtype":"brokerage")";
    overview.replace(overview.find(evergreen), evergreen.size(), R"("institution":"Chase","subtype":"brokerage")");
    const std::string shared = R"("visibility":"shared")";
    // The search starts at roth's accountId, so that account becomes private and not the first
    // shared one in the text.
    overview.replace(overview.find(shared, overview.find(R"("accountId":"roth")")), shared.size(), R"("visibility":"private")");
    send(InvestmentsStore::kOverview, overview);
    send(InvestmentsStore::kHistory, householdHistory());
    // The narrower window is the taller of the two, as the sections need more height there.
    renders.render("rows", "investments.holding.OPT", {QSize(1440, 2000), QSize(960, 2600)}, [&](QuickViewWindow &view) {
        EXPECT_TRUE(view.find(QStringLiteral("investments.account.private")));
        EXPECT_TRUE(view.find(QStringLiteral("investments.holdingWeight")));
    });
}

// A panel lays the page out in one column: the account row pressed, and the holding row, stay
// where they stand on screen as their panel opens and as it closes.
TEST_F(InvestmentsPageViewTest, ARowStaysInPlaceAsItsPanelOpensAndCloses)
{
    send(InvestmentsStore::kOverview, householdOverview());
    send(InvestmentsStore::kHistory, householdHistory());
    // A single window is kept through the whole test, since the position is compared before and
    // after. At 600 high it is shorter than the page, which leaves room to scroll.
    QuickViewWindow view("import Fenlark.Investments\nInvestmentsPage {}\n",
                                           {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}}, QSize(1440, 600),
                                           QStringLiteral(INVESTMENTS_RENDER_DIR));
    QuickViewWindow::settle();
    QQuickItem *scroller = view.find(QStringLiteral("investments.page"));
    ASSERT_TRUE(scroller);
    // Account rows share one object name, so the key has to match too. Only shown items count,
    // which passes over any copy of a row in a layout that is not on display.
    const auto rowOf = [&](const char *name, const char *key) {
        return fenlark::testing::findItemWhere(
            scroller, [&](const QQuickItem &each) { return each.objectName() == QLatin1String(name) && each.property("key").toString() == QLatin1String(key); },
            fenlark::testing::ItemSearch::Shown);
    };
    const struct
    {
        const char *name;
        const char *key;
        std::function<void()> open;
    } rows[] = {{"investment-account-row", "brokerage", [&] { page.selectAccount(QStringLiteral("brokerage")); }},
                {"investments.holding.BND", "BND", [&] { page.selectSecurity(QStringLiteral("BND")); }}};
    // The account's panel is closed again before the holding's turn, so both start from the page
    // without a panel.
    for (const auto &r : rows) {
        QQuickItem *row = rowOf(r.name, r.key);
        ASSERT_TRUE(row) << r.key;
        ASSERT_TRUE(fenlark::testing::waitForLayout(view.window, row));
        // The row a third of the way down the window, with more of the page below it than the
        // window shows.
        const qreal top = row->mapToItem(scroller->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        // Puts the row 200 down the window: a row at 1100 gives a contentY of 900. A row nearer
        // the top than 200 would give a negative offset, so it is held at 0 and the row stays
        // where it is.
        scroller->setProperty("contentY", std::max(0.0, top - 200));
        ASSERT_TRUE(fenlark::testing::waitForLayout(view.window, row));
        // Measured once per row, after the scroll has settled. Opening and closing are both
        // compared with this value, so a small shift in each cannot add up unnoticed.
        const qreal before = row->mapToScene(QPointF()).y();
        for (const bool opens : {true, false}) {
            if (opens)
                r.open();
            else
                page.closePanel();
            QuickViewWindow::settle();
            // Looked up afresh, because the change of layout may show another item for the same
            // row.
            QQuickItem *now = rowOf(r.name, r.key);
            ASSERT_TRUE(now) << r.key;
            ASSERT_TRUE(fenlark::testing::waitForLayout(view.window, now));
            EXPECT_NEAR(now->mapToScene(QPointF()).y(), before, 1.0) << r.key << (opens ? " as its panel opens" : " as its panel closes");
        }
    }
}

TEST_F(InvestmentsPageViewTest, AllocationInEachLayoutWithAClassPointedAt)
{
    send(InvestmentsStore::kOverview, householdOverview());
    send(InvestmentsStore::kHistory, householdHistory());
    // The pointed class is set on the model, with no pointer involved, and is not cleared before
    // the second scene opens a panel.
    renderAll("allocation", "investments.allocation", [&] { page.pointAtKind("bonds"); });
    renderAll("allocation-panel", "investments.allocation", [&] { page.selectAccount("brokerage"); });
}

// The full household plus two checks and two events. One check can be refreshed through its item
// ids and the other names a security; one event is unseen and the other already seen, so both
// forms of each row are drawn.
void InvestmentsPageViewTest::sendWorthALook()
{
    std::string overview = householdOverview();
    // Inserted before the last character, which must be the overview's closing brace; hence the
    // leading comma.
    overview.insert(overview.size() - 1,
                    R"(,"checks":[{"kind":"positions_balance_mismatch","title":"Positions are above the balance","message":"Your retirement account's positions add up to more than its balance.","difference":412.5,"refreshItemIds":["item_1"]},)"
                    R"({"kind":"expired_option","title":"An option expired","message":"AAPL 240119C expired on Jan 19, 2024.","securityKey":"FND1"}])");
    send(InvestmentsStore::kOverview, overview);
    send(InvestmentsStore::kHistory, householdHistory());
    send(MonthlyInvestingStore::kMonth,
         R"({"month":"2025-03","hasInvestments":true,"contributions":1200,"withdrawals":300,"netInvested":900,"dividends":48.12,)"
         R"("fees":12.5,"bought":800,"sold":0,"marketChange":-412.33,"events":[)"
         R"({"key":"e1","kind":"large_sale","title":"A large sale","detail":"Sold $4,200.00 of VTI","amount":4200,"date":"2025-03-04","transactionId":"t1","accountName":"Index Fund Brokerage","seen":false},)"
         R"({"key":"e2","kind":"fees_up","title":"Fees went up","detail":"$12.50 this month","amount":12.5,"date":"2025-03-05","seen":true}]})");
}

TEST_F(InvestmentsPageViewTest, WorthALookWithChecksAndEvents)
{
    sendWorthALook();
    // The item's name ends in the check's kind, as sent in the feed.
    renderAll("worth", "investments.check.positions_balance_mismatch");
}

// Every control that writes is there for a viewer too, and disabled; an owner's is enabled.
TEST_F(InvestmentsPageViewTest, AViewerIsOfferedNoWrite)
{
    sendWorthALook();
    const char *writes[] = {"investments.refreshPrices", "investments.worth.seen"};
    // The owner's round proves that the controls are disabled because of the role and not for some
    // other reason.
    for (const bool readOnly : {true, false}) {
        services.readOnly = readOnly;
        // Makes the page read the changed role before the next windows are drawn.
        page.servicesChanged();
        renders.render(readOnly ? "worth-viewer" : "worth-owner", "investments.worth.seen", [&](QuickViewWindow &view) {
            for (const char *name : writes) {
                QQuickItem *control = view.find(QString::fromLatin1(name));
                ASSERT_TRUE(control) << name;
                EXPECT_TRUE(control->isVisible()) << name;
                EXPECT_EQ(control->isEnabled(), !readOnly) << name << (readOnly ? " for a viewer" : " for an owner");
            }
        });
    }
    services.readOnly = true;
    page.servicesChanged();
    // Called on the model directly, past the disabled buttons, to check that the model itself
    // refuses a viewer.
    page.markEventSeen(QStringLiteral("e1"));
    for (const InvestmentsWorthRow &row : page.worthRowList().rows())
        if (row.offersRefresh)
            page.refreshPrices(row.key);
    // Gives any call that was wrongly made the time to reach the fake client, so that the zero
    // counts mean something.
    pump();
    EXPECT_EQ(h.calls("investing:markInvestingEventSeen"), 0u) << "a viewer's call sends nothing";
    EXPECT_EQ(h.calls("plaid:requestSync"), 0u);
    // A refused refresh must not leave the page waiting for an answer that will never come.
    EXPECT_FALSE(page.worth()->values().refreshBusy);
}

TEST_F(InvestmentsPageViewTest, LoadedAllHoldingsByNameWithAPanelOpenAndHistoryLoading)
{
    // The history feed is deliberately left unanswered, so its section is drawn loading while the
    // rest has data.
    send(InvestmentsStore::kOverview, householdOverview());
    // A toggle, so it is done once here and not in the drive function, where a second run would
    // flip it back.
    page.toggleAllHoldings();
    page.chooseSort("name");
    page.chooseRange("1Y");
    page.selectAccount("brokerage");
    renderAll("panel-open", "investments.holdings");
}

TEST_F(InvestmentsPageViewTest, ReadOnlyWithASinglePoint)
{
    services.readOnly = true;
    send(InvestmentsStore::kOverview, householdOverview());
    // With one point there is no line to draw and no span to spread the dates over.
    send(InvestmentsStore::kHistory, R"({"total":[{"date":"2025-03-12","value":81000}],"accounts":[]})");
    send(MonthlyInvestingStore::kMonth,
         R"({"month":"2025-03","hasInvestments":true,"contributions":0,"withdrawals":0,"netInvested":0,"dividends":0,)"
         R"("fees":0,"bought":0,"sold":4200,"marketChange":0,"events":[{"key":"e1","kind":"large_sale","title":"A large sale",)"
         R"("detail":"Sold $4,200.00 of VTI","amount":4200,"date":"2025-03-04","accountName":"Index Fund Brokerage","seen":false}]})");
    // The role was changed after the fixture had already shown the page, so the page has to be
    // told.
    page.servicesChanged();
    // The lone point's date sits centred under its dot, placed once the chart has its size; the
    // read-only member sees the event without its "Seen".
    renders.render("viewer", "investment-account-row", [&](QuickViewWindow &view) {
        QuickViewWindow::settle();
        const QQuickItem *seen = view.find(QStringLiteral("investments.worth.seen"));
        ASSERT_TRUE(seen);
        EXPECT_FALSE(seen->isEnabled()) << "for a read-only member";
        QQuickItem *chart = view.find(QStringLiteral("investments.history.chart"));
        ASSERT_TRUE(chart);
        // The date label is found by its text, which comes from the lone point's 2025-03-12;
        // change both together.
        QQuickItem *date = fenlark::testing::findItemWhere(
            chart, [](const QQuickItem &item) { return item.property("text").toString() == QStringLiteral("Mar 12"); });
        ASSERT_TRUE(date);
        // The label's centre is compared with where the chart's frame puts index 0, the only
        // point, within one unit for rounding.
        EXPECT_NEAR(date->x() + date->width() / 2, page.chart()->frame().mapX(0), 1) << "width " << chart->width();
    });
}

} // namespace
} // namespace fenlark::investments
