// The investments page's model over the store on a fake client: presentations, the start, the
// panel rules, the holdings toggle and every list under the model tester.
#include "../../backend/facade/FacadeHarness.h"
#include "InvestmentFixtures.h"

#include "features/investments/page/InvestmentsPageModel.h"
#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/store/InvestmentsStore.h"
#include "features/investments/store/MonthlyInvestingStore.h"
#include "platform/core/DayClock.h"
#include "support/FakeTimers.h"
#include "ui/kit/InstitutionBrand.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace fenlark::investments {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;
using namespace testing;

// Stands in for the app around the page and records what the page asks of it, so tests can check
// the requests and decide when they finish.
class FakePageServices : public InvestmentsPageServices
{
public:
    // Null until the harness constructor sets it, which happens after the page has been built.
    backend::BackendCalls *calls() const override { return facade; }
    bool isReadOnly() const override { return readOnly; }
    bool isConnected() const override { return true; }
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &, QObject *) override { return nullptr; }
    void goToAccounts() override { ++accountsOpened; }
    std::optional<QString> pendingAccountId() const override { return pending; }
    void clearPendingAccount() override { pending.reset(); }
    // Keeps the done callback without running it, so the fetch counts as running until a test
    // calls it.
    void openTransaction(const std::string &transactionId, std::function<void()> done) override
    {
        opened.emplace_back(transactionId, std::move(done));
    }

    // The account a link asked for. The page clears it through clearPendingAccount, so an empty
    // value tells a test that the link was used or dropped.
    std::optional<QString> pending;
    std::vector<std::pair<std::string, std::function<void()>>> opened;

    backend::BackendCalls *facade = nullptr;
    // Changing this tells the page nothing by itself; a test has to call servicesChanged()
    // afterwards.
    bool readOnly = false;
    int accountsOpened = 0;
};

// A key serves as the ticker too. std::to_string writes six decimals, so 100 becomes 100.000000,
// still a valid JSON number. The weight stays at 0.1 whatever the value.
std::string securityJson(const std::string &key, double value)
{
    return R"({"key":")" + key + R"(","tickerSymbol":")" + key + R"(","assetClass":"stocks","quantity":1,"value":)" +
           std::to_string(value) + R"(,"weight":0.1,"accountCount":1})";
}

// The page and the stores hold pointers to the members declared before them. Keep this order:
// members are destroyed in reverse, so the page goes first and the timers and services outlive it.
struct PageHarness
{
    // Runs after the members are built, so the page exists before it has a backend to call. Tests
    // call setShown(true) later, when the calls are in place.
    PageHarness()
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        services.facade = backend::callsOf(h.facade.get());
    }
    // Handling one round of work can queue more, such as a request that follows an answer, so
    // several rounds run before a test looks at the result.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    // Answers the request now live for this feed, so the page must be shown and pumped first. A
    // failed ASSERT leaves this helper but not the test that called it.
    void send(const char *feed, const std::string &json)
    {
        auto request = h.live(feed);
        ASSERT_TRUE(request) << feed;
        request->send(json);
        pump();
    }

    FacadeHarness h;
    fenlark::testing::FakeTimers timers;
    FakePageServices services;
    // Today is fixed at 2025-03-13 here and in the page. The tests' dates depend on it: this month
    // is 2025-03, and an option expiring on 2025-03-13 has not expired yet.
    InvestmentsStore store{{&timers, [] { return QDateTime(QDate(2025, 3, 13), QTime(10, 0)); }}};
    MonthlyInvestingStore investing{{&timers}};
    InvestmentsPageModel page{{&services, &store, &investing, [] { return QDateTime(QDate(2025, 3, 13), QTime(10, 0)); }, &timers}};
};

TEST(InvestmentsPageModel, ListsHoldTheModelContract)
{
    PageHarness d;
    // The testers are attached before the first data arrives, so they see the inserts, removals
    // and resets that follow. With Fatal, a broken model signal ends the run at once.
    QAbstractItemModelTester holdings(d.page.holdingRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester accounts(d.page.accountRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester pills(d.page.sortPills(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    d.page.setShown(true);
    d.pump();
    std::string securities;
    // Twelve securities are two more than the ten rows the closed list shows, so the toggle has
    // something to reveal.
    for (int i = 0; i < 12; ++i)
        securities += (i ? "," : "") + securityJson("S" + std::to_string(i), 100 + i);
    d.send(InvestmentsStore::kOverview,
           overviewJson(accountJson("a1", "ready") + "," + accountJson("a2", "needs_consent"), {}, securities));
    EXPECT_EQ(d.page.holdingRows()->rowCount(), 10);
    EXPECT_EQ(d.page.accountRows()->rowCount(), 2);
    d.page.toggleAllHoldings();
    EXPECT_EQ(d.page.holdingRows()->rowCount(), 12);
    // As plain text "S10" sorts before "S2" and would take the third place.
    d.page.chooseSort("name");
    EXPECT_EQ(d.page.holdingRowList().rows().front().key, "S0");
    EXPECT_EQ(d.page.holdingRowList().rows()[2].key, "S2") << "digits compare as numbers: S2 before S10";
    // The new overview has no securities and one account, so this also tests removing rows while
    // the list is open and sorted.
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready")));
    EXPECT_EQ(d.page.holdingRows()->rowCount(), 0);
    EXPECT_EQ(d.page.accountRows()->rowCount(), 1);
}

// Rows share their texts through a pointer. Sorting moves rows and must leave each with its own
// texts, while a new overview has to replace them even when the keys stay the same.
TEST(InvestmentsPageModel, ANewOrderKeepsTheRowsTextsAndANewOverviewRewritesThem)
{
    PageHarness d;
    d.page.setShown(true);
    d.pump();
    // An unknown key gives an empty text, so a missing row fails the comparison instead of going
    // unnoticed.
    const auto valueOf = [&](const QString &key) {
        for (const auto &row : d.page.holdingRowList().rows())
            if (row.key == key)
                return row.texts->valueText;
        return QString();
    };
    d.send(InvestmentsStore::kOverview,
           overviewJson(accountJson("a1", "ready"), {}, securityJson("S0", 100) + "," + securityJson("S1", 200)));
    EXPECT_EQ(valueOf("S0"), "$100.00");
    d.page.chooseSort("name");
    EXPECT_EQ(valueOf("S0"), "$100.00");
    EXPECT_EQ(d.page.holdingRowList().rows().front().key, "S0");
    // Only S0's value differs from the first overview; its key and name do not. Texts kept by key
    // alone would still say $100.00.
    d.send(InvestmentsStore::kOverview,
           overviewJson(accountJson("a1", "ready"), {}, securityJson("S0", 250) + "," + securityJson("S1", 200)));
    EXPECT_EQ(valueOf("S0"), "$250.00");
}

TEST(InvestmentsPageModel, WorthALookRefreshesPricesOnceAtATimeAndReviewsAPosition)
{
    PageHarness d;
    QAbstractItemModelTester worth(d.page.worthRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    d.page.setShown(true);
    d.pump();
    // Values fall from 1000 to 900, which makes S10 the smallest holding and the eleventh row,
    // just past the ten shown at first.
    std::string securities;
    for (int i = 0; i < 11; ++i)
        securities += (i ? "," : "") + securityJson("S" + std::to_string(i), 1000 - 10 * i);
    // The first check names a bank to refresh and the second names none but has a security. That
    // separates the two actions tested below.
    const std::string checks =
        R"(,"checks":[{"kind":"positions_balance_mismatch","title":"Mismatch","message":"M","difference":25,"refreshItemIds":["item_1"]},)"
        R"({"kind":"expired_option","title":"Expired","message":"E","securityKey":"S10"}])";
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready"), checks, securities));
    EXPECT_EQ(d.page.worth()->values().title, QString::fromUtf8("Worth a look · 2"));
    EXPECT_EQ(d.page.worthRows()->rowCount(), 2);

    // The row key is "check:" followed by the check's id.
    d.page.refreshPrices("check:positions_balance_mismatch");
    d.pump();
    EXPECT_TRUE(d.page.worth()->values().refreshBusy);
    EXPECT_EQ(d.page.worth()->values().refreshTitle, QString::fromUtf8("Refreshing…"));
    // The first request is still unanswered, so this second press must send nothing.
    d.page.refreshPrices("check:positions_balance_mismatch");
    d.pump();
    EXPECT_EQ(d.h.calls("plaid:requestSync"), 1u) << "one refresh at a time";
    // A refused refresh is an answer, not a failure: the wait of 60000 ms is told as "in a
    // minute", and the button is free again for the next press.
    d.h.call("plaid:requestSync")->answer(R"({"scheduled":false,"retryAfterMs":60000})");
    d.pump();
    EXPECT_EQ(d.page.worth()->values().refreshMessage, "Prices were just refreshed. Try again in a minute.");
    d.page.refreshPrices("check:positions_balance_mismatch");
    d.pump();
    // This is the second request, sent because the first had been answered. A real error sets
    // refreshFailed along with the message.
    d.h.call("plaid:requestSync")->fail(ClientError::serverError("down"));
    d.pump();
    EXPECT_EQ(d.page.worth()->values().refreshMessage, "Couldn't refresh prices. Try again.");
    EXPECT_TRUE(d.page.worth()->values().refreshFailed);
    // The expired option's check lists no refreshItemIds, so the count of requests stays at 2.
    d.page.refreshPrices("check:expired_option:S10");
    d.pump();
    EXPECT_EQ(d.h.calls("plaid:requestSync"), 2u) << "a check without banks asks none";

    QString scrolled;
    // Connected before the review, as the signal comes from a timer and would otherwise be missed.
    QObject::connect(&d.page, &InvestmentsPageModel::scrollToHolding, [&](const QString &key) { scrolled = key; });
    // One call does several things: it opens the full list so that the row exists, opens the
    // security's panel and marks the row. Without the first step there would be no S10 row to
    // scroll to.
    d.page.reviewPosition("S10");
    EXPECT_TRUE(d.page.showsAllHoldings()) << "the eleventh is shown";
    EXPECT_EQ(d.page.panelId(), "security:S10");
    EXPECT_EQ(d.page.worth()->values().highlightedKey, "S10");
    EXPECT_TRUE(d.page.holdingRowList().rows().back().isHighlighted);
    // Scrolling waits for its own short timer instead of happening inside reviewPosition.
    d.timers.fire(InvestmentsPageModel::kHighlightDelay);
    EXPECT_EQ(scrolled, "S10");
    // The end of the highlight is a separate timer set for delay plus span, so the mark lasts a
    // full span after the scroll.
    d.timers.fire(InvestmentsPageModel::kHighlightDelay + InvestmentsPageModel::kHighlightSpan);
    EXPECT_TRUE(d.page.worth()->values().highlightedKey.isEmpty());
    d.page.reviewPosition("NONE");
    EXPECT_EQ(d.page.panelId(), "security:S10") << "an unknown key does nothing";
}

TEST(InvestmentsPageModel, AnEventOpensItsTransactionOneFetchAtATime)
{
    PageHarness d;
    d.page.setShown(true);
    d.pump();
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready")));
    // e1 carries a transactionId and e2 does not. That difference alone decides whether a row
    // offers to open a transaction.
    d.send(MonthlyInvestingStore::kMonth,
           R"({"month":"2025-03","hasInvestments":true,"contributions":0,"withdrawals":0,"netInvested":0,"dividends":0,"fees":0,)"
           R"("bought":0,"sold":0,"marketChange":0,"events":[)"
           R"({"key":"e1","kind":"large_sale","title":"A large sale","detail":"","amount":1,"date":"2025-03-04","transactionId":"t1","seen":false},)"
           R"({"key":"e2","kind":"fees_up","title":"Fees went up","detail":"","amount":1,"date":"2025-03-05","seen":false}]})");
    // Returns a copy of the row as it stands now, so call it again after each action. The key has
    // to be in the list, since the iterator found is dereferenced directly.
    const auto row = [&](const QString &key) {
        const auto &rows = d.page.worthRowList().rows();
        return *std::find_if(rows.begin(), rows.end(), [&](const InvestmentsWorthRow &r) { return r.key == key; });
    };
    EXPECT_TRUE(row("event:e1").opensTransaction);
    EXPECT_EQ(row("event:e1").openLabel, "Open A large sale");
    EXPECT_EQ(row("event:e2").markSeenLabel, "Mark Fees went up as seen");
    EXPECT_FALSE(row("event:e2").opensTransaction) << "no ledger row, no button";

    d.page.openTransaction("event:e1"); // a row key is not an event key
    // e2 is an event of the month but has no transaction, so no fetch starts.
    d.page.openTransaction("e2");
    EXPECT_TRUE(d.services.opened.empty()) << "only an event of the month with its row";
    // The second call comes while the first fetch runs and must not reach the services again.
    d.page.openTransaction("e1");
    d.page.openTransaction("e1");
    ASSERT_EQ(d.services.opened.size(), 1u) << "one fetch while one runs";
    EXPECT_EQ(d.services.opened.front().first, "t1");
    EXPECT_TRUE(row("event:e1").isOpening);
    // Ends the fetch by running the callback that the page handed over. The callback carries no
    // result, so the row becomes usable again on success and failure alike.
    d.services.opened.front().second();
    EXPECT_FALSE(row("event:e1").isOpening) << "usable again whatever the fetch brought";
    d.page.openTransaction("e1");
    EXPECT_EQ(d.services.opened.size(), 2u);
}
// Layout depends on the page's width and on whether a panel is open, while dimming depends on the
// kind pointed at. The steps below change one at a time.
TEST(InvestmentsPageModel, TheAllocationStandsByWidthAndPanelAndFollowsThePointer)
{
    PageHarness d;
    QAbstractItemModelTester rows(d.page.allocationRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    d.page.setShown(true);
    d.pump();
    EXPECT_FALSE(d.page.allocation()->values().isShown);
    // The shared fixture has an empty allocation, so its text is swapped for one with two slices.
    // The check on the position stops the test if the fixture's wording changes, because replace
    // would throw on npos.
    std::string overview = overviewJson(accountJson("a1", "ready") + "," + accountJson("a2", "needs_consent"));
    const std::string slices = R"("allocation":[{"assetClass":"stocks","value":800,"weight":0.8},{"assetClass":"unpriced","value":200,"weight":0.2}],)"
                               R"("allocationCoverage":{"value":1000,"accounts":1},)";
    const std::string none = R"("allocation":[],"allocationCoverage":{"value":1000,"accounts":1},)";
    const auto at = overview.find(none);
    ASSERT_NE(at, std::string::npos);
    overview.replace(at, none.size(), slices);
    d.send(InvestmentsStore::kOverview, overview);
    // Reads the values afresh on each use, since a copy taken once would miss later changes.
    const auto values = [&] { return d.page.allocation()->values(); };
    using L = InvestmentsPageModel::AllocationLayout;
    ASSERT_TRUE(values().isShown);
    // The figure names the whole 1000 and says how much of it has no price: the 200 of the
    // "unpriced" slice, whose row is labelled "Other / unpriced".
    EXPECT_EQ(values().figure, "of $1,000.00 incl. $200.00 unpriced");
    EXPECT_FALSE(values().coverageNote.isEmpty()) << "1 of 2 accounts";
    EXPECT_EQ(values().ringSlices.size(), 2);
    ASSERT_EQ(d.page.allocationRows()->rowCount(), 2);
    EXPECT_EQ(d.page.allocationRowList().rows()[1].label, "Other / unpriced");
    EXPECT_EQ(d.page.allocationRowList().rows()[0].shareText, "80%");
    EXPECT_TRUE(d.page.allocationRowList().rows()[0].showsDivider);
    EXPECT_FALSE(d.page.allocationRowList().rows()[1].showsDivider);

    const struct
    {
        qreal width;
        L layout;
    } widths[] = {{700, L::AllocationStacked}, {1000, L::AllocationRingColumn}, {1400, L::AllocationHalves}};
    for (const auto &w : widths) {
        d.page.setWidth(w.width);
        EXPECT_EQ(values().layout, int(w.layout)) << w.width;
    }
    // Pointing at one kind dims the others' rows and leaves its own bright.
    d.page.pointAtKind("stocks");
    EXPECT_EQ(values().activeKind, "stocks");
    EXPECT_TRUE(d.page.allocationRowList().rows()[1].isDimmed);
    EXPECT_FALSE(d.page.allocationRowList().rows()[0].isDimmed);
    // The pointer may enter the next row before it leaves the last. Leaving therefore clears the
    // active kind only if it is still the one being left; otherwise "unpriced" would lose its mark
    // here.
    d.page.pointAtKind("unpriced"); // straight on to the next row
    d.page.leaveKind("stocks");
    EXPECT_EQ(values().activeKind, "unpriced") << "the row left behind lets the next keep it";
    // The width is still 1400, which gave halves a moment ago, so the panel alone forces the
    // stacked layout.
    d.page.selectAccount("a1");
    EXPECT_EQ(values().layout, int(L::AllocationStacked)) << "stacked beside a panel";
    EXPECT_TRUE(values().activeKind.isEmpty()) << "another layout points at nothing";
    EXPECT_FALSE(d.page.allocationRowList().rows()[0].isDimmed);
}

TEST(InvestmentsPageModel, PresentationsFollowTheStore)
{
    PageHarness d;
    // Before the page is shown it has asked for nothing, and it shows the skeleton rather than an
    // empty or failed page.
    EXPECT_EQ(d.page.presentation(), InvestmentsPageModel::Presentation::Skeleton);
    d.page.setShown(true);
    d.pump();
    EXPECT_TRUE(d.h.live(InvestmentsStore::kHistory)) << "the page starts the history too";
    // The month asked for comes from the page's clock, 2025-03-13.
    EXPECT_TRUE(d.h.live(MonthlyInvestingStore::kMonth, R"("month":"2025-03")"));
    d.h.live(InvestmentsStore::kOverview)->fail(ClientError::serverError("down"));
    d.pump();
    EXPECT_EQ(d.page.presentation(), InvestmentsPageModel::Presentation::Failure);
    EXPECT_EQ(d.page.failureText(), InvestmentsStore::unavailableText());
    // Counts the client's requests so that the retry shows as growth. The test doesn't fix how
    // many feeds are asked again.
    const auto before = d.h.client->count();
    d.page.reconnected();
    d.pump();
    EXPECT_GT(d.h.client->count(), before) << "a returning connection retries a failed store";
    // An overview without accounts is a good answer, so the page turns Empty, not Failure, and
    // offers the way to the accounts.
    d.send(InvestmentsStore::kOverview, overviewJson(""));
    EXPECT_EQ(d.page.presentation(), InvestmentsPageModel::Presentation::Empty);
    d.page.goToAccounts();
    EXPECT_EQ(d.services.accountsOpened, 1);
    d.send(InvestmentsStore::kOverview, kReadyOverview());
    EXPECT_EQ(d.page.presentation(), InvestmentsPageModel::Presentation::Loaded);
}

TEST(InvestmentsPageModel, PanelsOpenCloseAndFollowTheOverview)
{
    PageHarness d;
    d.page.setShown(true);
    d.pump();
    d.send(InvestmentsStore::kOverview,
           overviewJson(accountJson("a1", "ready") + "," + accountJson("a2", "ready"), {}, securityJson("VTI", 10)));
    // At this width the columns stand side by side, so the stacking below can come only from the
    // open panel.
    d.page.setWidth(1440);
    EXPECT_TRUE(d.page.sideBySide());
    d.page.selectAccount("a1");
    EXPECT_EQ(d.page.panelId(), "account:a1");
    EXPECT_FALSE(d.page.sideBySide()) << "an open panel stacks the columns";
    EXPECT_TRUE(d.page.accountRowList().rows()[0].isSelected);
    // Choosing the open account again closes its panel, unlike a holding, where a second choice
    // changes nothing.
    d.page.selectAccount("a1");
    EXPECT_EQ(d.page.panelId(), "") << "the open account closes";
    d.page.selectSecurity("VTI");
    d.page.selectSecurity("VTI");
    EXPECT_EQ(d.page.panelId(), "security:VTI") << "an open holding stays";
    // This overview no longer has VTI. A panel left open would point at a security that is gone.
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready")));
    EXPECT_EQ(d.page.panelId(), "") << "the security left the overview";
    d.page.selectAccount("a1");
    // The account changes status but keeps its id, so the panel stays. What closes a panel is its
    // subject leaving the overview, not a change in it.
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "pending")));
    EXPECT_EQ(d.page.panelId(), "account:a1");
    d.page.setWidth(900);
    EXPECT_EQ(d.page.widthBucket(), InvestmentsPageModel::WidthBucket::Large);
}

// Months already seen are kept, so going back to one needs no new answer.
TEST(InvestmentsPageModel, TheMonthTogglesBetweenThisAndLastAndKeepsItsPlace)
{
    PageHarness d;
    QAbstractItemModelTester tiles(d.page.monthTiles(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    d.page.setShown(true);
    d.pump();
    EXPECT_EQ(d.page.month()->values().state, int(InvestmentsPageModel::MonthState::MonthLoading));
    d.send(MonthlyInvestingStore::kMonth, monthJson("2025-03"));
    EXPECT_EQ(d.page.month()->values().state, int(InvestmentsPageModel::MonthState::MonthShown));
    EXPECT_EQ(d.page.month()->values().title, "INVESTING · MAR 2025");
    EXPECT_EQ(d.page.monthTiles()->rowCount(), 4);
    // From 2025-03 this asks for 2025-02. Until the answer comes the page reports that it is
    // switching.
    d.page.chooseLastMonth(true);
    EXPECT_TRUE(d.h.live(MonthlyInvestingStore::kMonth, R"("month":"2025-02")"));
    EXPECT_TRUE(d.page.month()->values().isSwitching);
    // A month without investments hides the section, yet isLastMonth stays true: the choice must
    // survive so that the user can switch back.
    d.send(MonthlyInvestingStore::kMonth, R"({"month":"2025-02","hasInvestments":false,"contributions":0,"withdrawals":0,)"
                                          R"("netInvested":0,"dividends":0,"fees":0,"bought":0,"sold":0,"events":[]})");
    EXPECT_EQ(d.page.month()->values().state, int(InvestmentsPageModel::MonthState::MonthHidden));
    EXPECT_TRUE(d.page.month()->values().isLastMonth);
    // No answer is sent after this call, so March has to come from the months kept.
    d.page.chooseLastMonth(false);
    EXPECT_EQ(d.page.month()->values().state, int(InvestmentsPageModel::MonthState::MonthShown)) << "from the months seen";
}

TEST(InvestmentsPageModel, AReadOnlyMemberIsOfferedNoConsent)
{
    PageHarness d;
    d.page.setShown(true);
    d.pump();
    // The same account needing consent is shown twice: first to a member who may act, then to a
    // read-only one. Only the services change in between, not the overview.
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "needs_consent")));
    EXPECT_EQ(d.page.accountRowList().rows()[0].chipText, "Show holdings");
    EXPECT_TRUE(d.page.accountRowList().rows()[0].chipActs);
    d.services.readOnly = true;
    // Rebuilds the account rows from the services' present state. The chip then merely tells that
    // holdings are off and no longer acts.
    d.page.servicesChanged();
    EXPECT_EQ(d.page.accountRowList().rows()[0].chipText, "Holdings off");
    EXPECT_FALSE(d.page.accountRowList().rows()[0].chipActs);
}

TEST(InvestmentsPageModel, ALinkedAccountOpensWhenTheOverviewHasItElseItIsGivenUp)
{
    PageHarness d;
    // Set before the page is shown, as when a link from elsewhere opens the page.
    d.services.pending = QString("a2");
    d.page.setShown(true);
    d.pump();
    EXPECT_EQ(d.page.panelId(), "") << "no overview yet";
    // An overview without a2 doesn't drop the link, since the account may arrive with a later one.
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready")));
    EXPECT_TRUE(d.services.pending) << "still waiting for the account";
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready") + "," + accountJson("a2", "ready")));
    EXPECT_EQ(d.page.panelId(), "account:a2");
    // The link is used up once the panel opens; if it stayed, a later overview could open the
    // panel again.
    EXPECT_FALSE(d.services.pending);

    // An overview is already here and lacks this account, so the page starts a wait. Firing the
    // timers ends it and clears the link.
    d.services.pending = QString("gone");
    d.page.openPendingAccount();
    d.timers.fireAll();
    EXPECT_FALSE(d.services.pending) << "given up after the wait";
    d.services.pending = QString("later");
    d.page.openPendingAccount();
    // Leaving clears the link at once, without the wait, so it can't open a panel on the next
    // visit.
    d.page.setShown(false);
    EXPECT_FALSE(d.services.pending) << "leaving the page drops the link";
}

// What a holding row says and reads out, and what an account row draws beside its texts.
TEST(InvestmentsPageModel, RowsSayTheirTagWeightAndStatus)
{
    PageHarness d;
    d.page.setShown(true);
    d.pump();
    const auto sec = [](const std::string &key, const std::string &body) { return R"({"key":")" + key + R"(",)" + body + "}"; };
    // The four values add up to 1000, so the weights match them. VTI tests the neutral gain, OPT
    // an option that expired yesterday, TODAY one expiring today, and CASH a holding without
    // ticker or gain.
    const std::string securities =
        sec("VTI", R"("tickerSymbol":"VTI","securityName":"Vanguard Total","assetClass":"funds","quantity":1,"value":500,)"
                   R"("weight":0.5,"accountCount":3,"gainPercent":0.0004)") + "," +
        sec("OPT", R"("tickerSymbol":"AAPL C","securityName":"Apple call","assetClass":"other","quantity":1,"value":300,)"
                   R"("weight":0.3,"accountCount":1,"gainPercent":-0.25,"optionExpiresOn":"2025-03-12")") + "," +
        sec("TODAY", R"("tickerSymbol":"MSFT C","assetClass":"other","quantity":1,"value":150,"weight":0.15,"accountCount":1,)"
                     R"("gainPercent":0.004,"optionExpiresOn":"2025-03-13")") + "," +
        sec("CASH", R"("securityName":"Cash sweep","assetClass":"cash","quantity":1,"value":50,"weight":0.05,"accountCount":1)");
    // The first account's prices are ten days old on 2025-03-13, which is enough for the
    // out-of-date chip though its status is ready.
    d.send(InvestmentsStore::kOverview,
           overviewJson(accountJson("a1", "ready", {}, R"(,"institution":"Chase","pricesAsOf":"2025-03-03")") + "," +
                            accountJson("a2", "pending", {}, R"(,"institution":"Evergreen Investments","visibility":"private")"),
                        {}, securities));
    std::map<QString, InvestmentsHoldingTexts> texts;
    for (const auto &row : d.page.holdingRowList().rows())
        texts[row.key] = *row.texts;
    // Looking up a missing key in a std::map adds an empty entry, so the count is checked before
    // the lookups.
    ASSERT_EQ(texts.size(), 4u);

    const InvestmentsHoldingTexts &vti = texts["VTI"];
    EXPECT_EQ(vti.tag, "Vanguard Total");
    EXPECT_FALSE(vti.tagIsExpiry);
    EXPECT_EQ(vti.classLabel, "Funds & ETFs");
    EXPECT_DOUBLE_EQ(vti.weight, 0.5);
    // 0.0004 is 0.04%, which would show as 0.0%, so it must not take a gain's colour.
    EXPECT_EQ(vti.gainTone, int(InvestmentsPageModel::Tone::Neutral)) << "below half a tenth of a percent";
    // The accounts are read out because there are three; the labels of holdings in one account
    // leave that part out. The gain's text is taken from the row, so its format isn't tested here.
    EXPECT_EQ(vti.accessibleLabel.toStdString(),
              "VTI, Vanguard Total, $500.00, 50% of holdings, " + vti.gainText.toStdString() + " versus cost basis, held in 3 accounts, Show details");

    const InvestmentsHoldingTexts &option = texts["OPT"];
    // It expired on 2025-03-12, a day before today. The expiry takes the tag's place from the name
    // "Apple call", which is still read out in the label.
    EXPECT_EQ(option.tag, "Expired 2025") << "the expiry is the one tag";
    EXPECT_TRUE(option.tagIsExpiry);
    EXPECT_EQ(option.gainTone, int(InvestmentsPageModel::Tone::Negative));
    EXPECT_EQ(option.accessibleLabel.toStdString(),
              "AAPL C, Apple call, Option expired in 2025, $300.00, 30% of holdings, " + option.gainText.toStdString() +
                  " versus cost basis, Show details");

    const InvestmentsHoldingTexts &today = texts["TODAY"];
    EXPECT_TRUE(today.tag.isEmpty()) << "an option expiring today has not expired";
    // The gain is a fraction: rounded like money to two decimals, 0.004 would become 0 and lose
    // its tone.
    EXPECT_EQ(today.gainTone, int(InvestmentsPageModel::Tone::Positive)) << "0.4% is a gain, though under half a cent";

    const InvestmentsHoldingTexts &cash = texts["CASH"];
    EXPECT_EQ(cash.title, "Cash sweep");
    EXPECT_TRUE(cash.tag.isEmpty()) << "no ticker: the name is the title, and no tag";
    EXPECT_EQ(cash.monogram, "$");
    EXPECT_EQ(cash.classLabel, "Cash");
    // Without a gainPercent the row shows a dash, while the spoken label leaves the gain out
    // altogether.
    EXPECT_EQ(cash.gainText, "—");
    EXPECT_EQ(cash.accessibleLabel, "Cash sweep, $50.00, 5% of holdings, Show details");

    const auto &accounts = d.page.accountRowList().rows();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].chipText, "Prices out of date");
    EXPECT_EQ(accounts[0].chipSymbol, "triangle-alert");
    EXPECT_TRUE(accounts[0].hasBrand) << "Chase is a known institution";
    // Compared with the kit's own preset, so the test doesn't repeat the monogram's text.
    EXPECT_EQ(accounts[0].brandMonogram, ui::kit::institutions::preset(QStringLiteral("Chase"), false)->monogram);
    EXPECT_EQ(accounts[1].chipSymbol, "clock");
    EXPECT_TRUE(accounts[1].isPrivate);
    EXPECT_FALSE(accounts[1].hasBrand);
    EXPECT_TRUE(accounts[1].brandMonogram.isEmpty());
}

// The page's dates move at midnight: an option expiring today turns expired, the range's start
// moves a day, and on a new month this month's investing is asked for anew.
TEST(InvestmentsPageModel, DatesMoveAtMidnight)
{
    PageHarness d;
    // Thirty seconds before midnight on the last day of a month, so one step changes the day and
    // the month together.
    QDateTime now(QDate(2025, 3, 31), QTime(23, 59, 30));
    // The day clock gets timers of its own, so the test can fire midnight without setting off the
    // page's other timers.
    auto clockTimers = std::make_shared<fenlark::testing::FakeTimers>();
    platform::DayClock clock{{[&] { return now; }, clockTimers}};
    // A second page over the harness's store, as the harness's own page has no day clock; that one
    // is not shown here. It gets no investing store, yet the month is still asked for, as checked
    // below.
    InvestmentsPageModel page{{&d.services, &d.store, nullptr, [&] { return now; }, &d.timers, &clock}};
    page.setShown(true);
    d.pump();
    d.send(InvestmentsStore::kOverview,
           overviewJson(accountJson("a1", "ready"), {},
                        R"({"key":"OPT","tickerSymbol":"AAPL C","assetClass":"other","quantity":1,"value":10,"weight":1,)"
                        R"("accountCount":1,"optionExpiresOn":"2025-03-31"})"));
    d.send(InvestmentsStore::kHistory, R"({"total":[{"date":"2025-02-28","value":900},{"date":"2025-03-02","value":950},)"
                                       R"({"date":"2025-03-31","value":1000}],"accounts":[]})");
    page.chooseRange("1M");
    ASSERT_EQ(page.holdingRowList().rows().size(), 1u);
    EXPECT_TRUE(page.holdingRowList().rows().front().texts->tag.isEmpty()) << "it expires today";
    // February 2025 has 28 days, so "February 31" runs over to March 3. Only March 31 lies inside
    // the range; the second point stands for the value before its start.
    EXPECT_EQ(page.chart()->points().size(), 2) << "a month back from March 31 starts on March 3";
    EXPECT_TRUE(d.h.live(MonthlyInvestingStore::kMonth, R"("month":"2025-03")"));

    // Moves the time to 00:00:30 on April 1. The clock and the page read now by reference, but
    // they act on it only when the timer fires.
    now = now.addSecs(60);
    clockTimers->fire();
    d.pump();
    EXPECT_EQ(page.holdingRowList().rows().front().texts->tag, "Expired 2025");
    // March 2 now lies inside the range as well, which makes two points, plus the one for the
    // value before the start.
    EXPECT_EQ(page.chart()->points().size(), 3) << "a month back from April 1 starts on March 1";
    EXPECT_TRUE(d.h.live(MonthlyInvestingStore::kMonth, R"("month":"2025-04")")) << "the new month's investing";
}

// Worth a look in two columns on a wide page without a panel: lines above the second grid row
// only; one column otherwise, lines under every row but the last; "Nothing unusual" alone.
TEST(InvestmentsPageModel, WorthALookLaysItsRowsInAGridOnlyWhenWideAndAlone)
{
    PageHarness d;
    d.page.setShown(true);
    d.pump();
    // Three checks give an odd count, so the grid's second row has a single cell.
    const std::string checks =
        R"(,"checks":[{"kind":"positions_balance_mismatch","title":"M","message":"","difference":25,"refreshItemIds":["item_1"]},)"
        R"({"kind":"expired_option","title":"E","message":"","securityKey":"S1"},)"
        R"({"kind":"expired_prices","title":"P","message":"","staleAccountIds":["a1"],"refreshItemIds":["item_1"]}])";
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready"), checks));
    // Collects both line flags per row in order, so one comparison covers the whole list.
    const auto lines = [&] {
        std::vector<std::pair<bool, bool>> out; // {divider under, line on top}
        for (const auto &row : d.page.worthRowList().rows())
            out.emplace_back(row.showsDivider, row.showsTopLine);
        return out;
    };
    using Lines = std::vector<std::pair<bool, bool>>;

    // 1040 is the narrowest width with two columns; 1039 below falls back to one.
    d.page.setWidth(1040);
    EXPECT_TRUE(d.page.worth()->values().twoColumns);
    EXPECT_EQ(lines(), (Lines{{false, false}, {false, false}, {false, true}})) << "the third cell opens the second grid row";

    d.page.setWidth(1039);
    EXPECT_FALSE(d.page.worth()->values().twoColumns);
    // In one column the rows are parted by dividers below them, and the lines on top go away.
    // Mixing the two would draw double lines.
    EXPECT_EQ(lines(), (Lines{{true, false}, {true, false}, {false, false}}));

    d.page.setWidth(1440);
    // 1440 is wide enough by itself, so the open panel is what takes the second column away, and
    // closing it brings the column back.
    d.page.selectAccount("a1");
    EXPECT_FALSE(d.page.worth()->values().twoColumns) << "a panel leaves room for one column";
    d.page.closePanel();
    EXPECT_TRUE(d.page.worth()->values().twoColumns);

    // No checks are left, so a single row says so. The page is still 1440 wide with no panel,
    // which shows that the number of rows counts too.
    d.send(InvestmentsStore::kOverview, overviewJson(accountJson("a1", "ready")));
    ASSERT_EQ(d.page.worthRowList().rows().size(), 1u);
    EXPECT_EQ(d.page.worthRowList().rows().front().title, "Nothing unusual");
    EXPECT_FALSE(d.page.worth()->values().twoColumns) << "a lone row stays in one column";
    EXPECT_EQ(lines(), (Lines{{false, false}}));
}

} // namespace
} // namespace fenlark::investments
