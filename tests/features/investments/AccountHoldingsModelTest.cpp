// One account's holdings block over its own store on a fake client: what shows before, after and
// without the overview, the consent prompt by access, the ready card with its order, remainder
// and more button, the position sheet, and every list under the model tester.
#include "../../backend/facade/FacadeHarness.h"
#include "InvestmentFixtures.h"

#include "features/investments/page/AccountHoldingsModel.h"
#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/store/InvestmentsStore.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace fenlark::investments {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;
using namespace testing;
using Model = AccountHoldingsModel;

// Drives one account's holdings model through its store and checks the values it publishes after
// each step. Harness connects a facade, hands it to the model through the services stub and fixes
// the model's clock. A test calls appear() and pump() so that the overview feed is requested, then
// send() to put a JSON overview on it, and reads the section's values, the row lists or the sheet.
// Each later send() replaces the overview while the sort and an open sheet carry over, which is
// how the tests watch one state turn into the next.
class FakeServices : public InvestmentsPageServices
{
public:
    backend::BackendCalls *calls() const override { return facade; }
    bool isReadOnly() const override { return readOnly; }
    bool isConnected() const override { return true; }
    // With no bridge to observe, the consent test judges the button by the client's request count
    // instead.
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &, QObject *) override { return nullptr; }
    void goToAccounts() override {}
    std::optional<QString> pendingAccountId() const override { return std::nullopt; }
    void clearPendingAccount() override {}

    // Null while the model is being constructed, because Harness fills it in its constructor body,
    // after all members are initialised. The model has backend calls to use only from then on.
    backend::BackendCalls *facade = nullptr;
    // Set it before appear(), as the consent test does, so the first overview is already judged
    // with the intended access.
    bool readOnly = false;
};

struct Harness
{
    // The members, model included, already exist when this body runs. The facade is marked
    // connected and handed to the services here, before any test calls appear().
    Harness()
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        services.facade = backend::callsOf(h.facade.get());
    }
    // Four fixed rounds rather than a loop until idle: a chain of follow-up work longer than that
    // would still be pending when the expectations run.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    // Needs a live overview request, so appear() and pump() must come first. The request is looked
    // up on every call, which lets a send after a failure and retry reach the new one. ASSERT_TRUE
    // leaves only this helper, so the calling test carries on after the failure.
    void send(const std::string &json)
    {
        auto request = h.live(InvestmentsStore::kOverview);
        ASSERT_TRUE(request);
        request->send(json);
        pump();
    }
    const AccountHoldingsValues &values() { return model.section()->values(); }
    // Keys come in display order and cover only the rows currently listed, so one vector
    // comparison checks both sorting and the cut.
    std::vector<QString> positionKeys() const
    {
        std::vector<QString> keys;
        for (const auto &row : model.positionList().rows())
            keys.push_back(row.key);
        return keys;
    }

    // Declaration order matters: services points into h, and the model holds pointers to services
    // and timers. Being declared last, the model is destroyed first, while all of them still
    // exist.
    FacadeHarness h;
    fenlark::testing::FakeTimers timers;
    FakeServices services;
    // "a1" is the account this model follows; others in an overview count only as further
    // placements. The clock stands at Thursday 13 March 2025, so prices dated 7 March are stale on
    // whatever day the tests run.
    Model model{{&services, "a1", &timers, [] { return QDateTime(QDate(2025, 3, 13), QTime(10, 0)); }}};
};

// Values rise by 10 from 100, so H0 is the smallest. holdings(11) runs from 100 to 200, and H0 is
// the one left out of the top ten.
std::string holdings(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + holdingJson("H" + std::to_string(i), 100 + 10 * i);
    return out;
}

TEST(AccountHoldingsModel, ListsHoldTheModelContract)
{
    Harness d;
    // The testers are attached while the lists are empty, so they see every insert and removal
    // that follows. Fatal aborts at the first breach of the model contract instead of only logging
    // it.
    QAbstractItemModelTester slices(d.model.slices(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester positions(d.model.positions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester options(d.model.sortOptions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester placements(d.model.placements(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    d.model.appear();
    d.pump();
    d.send(overviewJson(accountJson("a1", "ready", holdings(12)) + "," + accountJson("a2", "ready", holdingJson("H3", 40))));
    EXPECT_EQ(d.model.positions()->rowCount(), 10);
    EXPECT_EQ(d.model.slices()->rowCount(), 1);
    EXPECT_EQ(d.model.sortOptions()->rowCount(), 5);
    d.model.showMore();
    EXPECT_EQ(d.model.positions()->rowCount(), 12);
    d.model.openPosition("H3");
    EXPECT_EQ(d.model.placements()->rowCount(), 2) << "the same security in both accounts";
    // H3 is still held, so its sheet stays open while both lists shrink: positions from twelve to
    // one, placements from two to one. This puts row removal under the testers.
    d.send(overviewJson(accountJson("a1", "ready", holdingJson("H3", 10))));
    EXPECT_EQ(d.model.positions()->rowCount(), 1);
    EXPECT_EQ(d.model.placements()->rowCount(), 1);
}

TEST(AccountHoldingsModel, LoadingFailureNothingAndContent)
{
    Harness d;
    EXPECT_EQ(d.values().presentation, int(Model::Presentation::Loading));
    d.model.appear();
    d.pump();
    EXPECT_FALSE(d.h.live(InvestmentsStore::kHistory)) << "the section reads no history";
    d.h.live(InvestmentsStore::kOverview)->fail(ClientError::serverError("down"));
    d.pump();
    EXPECT_EQ(d.values().presentation, int(Model::Presentation::Failed));
    EXPECT_EQ(d.values().noteText, "Holdings are unavailable right now.");
    // The count is compared before and after, so the test does not depend on how many requests
    // opening the model took.
    const auto before = d.h.client->count();
    d.model.reconnected();
    d.pump();
    EXPECT_GT(d.h.client->count(), before) << "a returning connection retries the failed feed";
    d.send(overviewJson(accountJson("other", "ready")));
    EXPECT_EQ(d.values().presentation, int(Model::Presentation::Nothing)) << "an overview without the account shows nothing";
    d.send(overviewJson(accountJson("a1", "pending")));
    EXPECT_EQ(d.values().presentation, int(Model::Presentation::Content));
    EXPECT_EQ(d.values().block, int(Model::Block::NoteBlock));
    EXPECT_FALSE(d.values().showsPositions);
    d.send(overviewJson(accountJson("a1", "manual")));
    EXPECT_EQ(d.values().block, int(Model::Block::NoBlock));
    // Leaving closes the feed but does not reset the values, so the block does not fall back to
    // Loading.
    d.model.disappear();
    EXPECT_FALSE(d.model.store()->isOverviewOpen());
    EXPECT_EQ(d.values().presentation, int(Model::Presentation::Content)) << "the last overview stays";
}

TEST(AccountHoldingsModel, TheConsentPromptFollowsAccessAndTheLinkOwner)
{
    struct Case
    {
        bool readOnly;
        const char *extra;
        Model::Consent line;
    };
    // In the first row canShowHoldings is absent, so read-only access alone must lead to the
    // editor note.
    const Case cases[] = {
        {true, "", Model::Consent::EditorNote},
        {false, R"(,"canShowHoldings":false)", Model::Consent::OwnerNote},
        {false, R"(,"canShowHoldings":true)", Model::Consent::ShowButton},
    };
    for (const Case &c : cases) {
        Harness d;
        d.services.readOnly = c.readOnly;
        d.model.appear();
        d.pump();
        d.send(overviewJson(accountJson("a1", "needs_consent", {}, c.extra)));
        EXPECT_EQ(d.values().block, int(Model::Block::ConsentBlock));
        EXPECT_EQ(d.values().consentLine, int(c.line)) << c.extra;
        const auto before = d.h.client->count();
        // Called in all three cases, although only one shows a button, so the guard under test is
        // the member's own and not the view's.
        d.model.showHoldings();
        d.pump();
        EXPECT_EQ(d.h.client->count() > before, c.line == Model::Consent::ShowButton)
            << "only the button's member asks for the link token";
    }
}

TEST(AccountHoldingsModel, TheReadyCardOrdersCutsAndOffersTheRest)
{
    Harness d;
    d.model.appear();
    d.pump();
    // By value the order is B 500, D 300, A 100, C 50. A and D share a gain of 12% to force a tie,
    // and B has no percentage at all.
    const std::string list = holdingJson("A", 100, R"(,"gainPercent":0.12)") + "," + holdingJson("B", 500) + "," +
                             holdingJson("C", 50, R"(,"gainPercent":-0.05)") + "," + holdingJson("D", 300, R"(,"gainPercent":0.12)");
    d.send(overviewJson(accountJson("a1", "ready", list,
                                    R"(,"pricesAsOf":"2025-03-07","unpricedValue":250,"estimate":{"value":990,"asOf":"2025-03-12"})")));
    EXPECT_EQ(d.values().positionsTitle, QString::fromUtf8("Holdings · 4"));
    EXPECT_TRUE(d.values().showsSort);
    EXPECT_EQ(d.positionKeys(), (std::vector<QString>{"B", "D", "A", "C"}));
    EXPECT_FALSE(d.model.positionList().rows().front().showsHairline);
    EXPECT_TRUE(d.model.positionList().rows()[1].showsHairline);
    d.model.chooseSort("highestChange");
    // The tie at 12% goes to the larger value, D before A, and B comes last for want of a
    // percentage.
    EXPECT_EQ(d.positionKeys(), (std::vector<QString>{"D", "A", "C", "B"}));
    EXPECT_EQ(d.values().sortAccessibleName, "Sort holdings, Highest % change");
    d.model.chooseSort("lowestChange");
    // Not the reverse of the list above: C leads with -5%, but the tie still puts D before A, and
    // B stays last.
    EXPECT_EQ(d.positionKeys(), (std::vector<QString>{"C", "D", "A", "B"}));
    EXPECT_TRUE(d.values().showsUnpriced);
    EXPECT_TRUE(d.values().unpricedHairline);
    EXPECT_EQ(d.values().unpricedValueText, "$250.00");
    EXPECT_EQ(d.values().unpricedShareText, "20%") << "250 of 1,000 + 250";
    EXPECT_FALSE(d.values().staleLine.isEmpty()) << "Friday's prices on Thursday";
    EXPECT_FALSE(d.values().estimateLine.isEmpty());
    EXPECT_TRUE(d.values().moreTitle.isEmpty());

    // The cut at ten belongs to the Top sort. showMore() lifts it by switching to HighestValue,
    // and a second call returns to Top, so the test has to start from there.
    d.model.chooseSort("top");
    d.send(overviewJson(accountJson("a1", "ready", holdings(11))));
    EXPECT_EQ(d.model.positions()->rowCount(), 10);
    EXPECT_EQ(d.values().moreTitle, "Show 1 smaller holding");
    EXPECT_EQ(d.values().moreValueText, "$100.00") << "the smallest";
    d.model.showMore();
    EXPECT_EQ(d.model.sort(), InvestmentHoldingsSort::HighestValue);
    EXPECT_EQ(d.values().moreTitle, "Show fewer holdings");
    d.model.showMore();
    EXPECT_EQ(d.model.sort(), InvestmentHoldingsSort::Top);
}

TEST(AccountHoldingsModel, APositionOpensItsSheetAndANewOverviewKeepsOrClosesIt)
{
    Harness d;
    d.model.appear();
    d.pump();
    d.send(overviewJson(accountJson("a1", "ready", holdingJson("H1", 600, R"(,"gain":-12.5,"gainPercent":-0.02,"priceAsOf":"2025-03-12")"))));
    EXPECT_FALSE(d.model.sheet()->values().isOpen);
    d.model.openPosition("H1");
    const PositionSheetValues &sheet = d.model.sheet()->values();
    EXPECT_TRUE(sheet.isOpen);
    EXPECT_EQ(sheet.title, "H1");
    EXPECT_EQ(sheet.valueText, "$600.00");
    EXPECT_EQ(sheet.gainTone, int(Model::Tone::Negative));
    EXPECT_EQ(sheet.gainArrow, "arrow-down-right");
    EXPECT_EQ(sheet.priceText, QString::fromUtf8("—")) << "no price";
    EXPECT_EQ(sheet.priceCaption, "as of Mar 12, 2025") << "the date without a price";
    EXPECT_EQ(sheet.costBasisText, QString::fromUtf8("—"));
    EXPECT_EQ(sheet.heldInHeading, "Held in 1 account");
    EXPECT_TRUE(d.model.placementList().rows().front().isCurrent);
    EXPECT_TRUE(d.model.positionList().rows().front().isSelected);
    d.send(overviewJson(accountJson("a1", "ready", holdingJson("H1", 700))));
    EXPECT_EQ(d.model.sheet()->values().valueText, "$700.00") << "the sheet follows the overview";
    // This overview reports no gain, so the earlier -12.5 must vanish rather than linger in the
    // open sheet.
    EXPECT_FALSE(d.model.sheet()->values().showsGain);
    // The sheet is tied to the holding's key: H2 has the same value as H1 had, yet the sheet
    // closes instead of moving over to it.
    d.send(overviewJson(accountJson("a1", "ready", holdingJson("H2", 700))));
    EXPECT_FALSE(d.model.sheet()->values().isOpen) << "the holding went";
    d.model.openPosition("H2");
    d.model.closePosition();
    EXPECT_FALSE(d.model.sheet()->values().isOpen);
}

} // namespace
} // namespace fenlark::investments
