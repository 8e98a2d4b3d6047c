// The possible-transfers lane over the facade on a fake client: what it shows, the pair it links
// or rejects with its busy row, toasts and receipt, and a call that outlives the lane.
#include "LaneTestSupport.h"

#include "../../../backend/facade/StoreHarness.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/lanes/page/TransfersLaneModel.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using lanes::TransfersLaneModel;
using TransfersDisplay = TransfersLaneModel::Display;

// Names of the two backend calls, used both to look up what the lane sent and to answer it. An
// action stays in flight until a test replies to or refuses its name.
constexpr const char *kLink = "transferMatch:confirmTransferMatch";
constexpr const char *kReject = "transferMatch:rejectTransferMatch";

// Drives the lane from both ends: the suggestion list is set through review(), and the calls the
// lane makes are answered by hand through the harness. The checks between an action and its answer
// therefore see the lane while it waits.
class TransfersLaneModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    backend::ReviewQueueModel &review() { return h.facade->review(); }
    // A lane created afresh, its rows under the model tester from the start.
    void makeLane()
    {
        // The tester watches the rows of the lane about to be replaced, so it goes first.
        tester.reset();
        lane = std::make_unique<TransfersLaneModel>(TransfersLaneModel::Dependencies{h.facade.get(), &toaster, [this] { return h.now; }});
        // Fatal stops the run at the first breach of the item model contract, such as a row
        // removed without its begin and end calls.
        tester = std::make_unique<QAbstractItemModelTester>(lane->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void SetUp() override { makeLane(); }
    std::string toastText() const
    {
        // Puts title, description and severity in one string, so a single comparison covers all
        // three, as in "Couldn't link / Transfer already linked (destructive)".
        return (toaster.title() + " / " + toaster.description() + (toaster.destructive() ? " (destructive)" : "")).toStdString();
    }

    // Members are destroyed in reverse order: the tester, then the lane, then the toaster that the
    // lane points to. Keep this order when adding members.
    shell::SettingsToaster toaster;
    std::unique_ptr<TransfersLaneModel> lane;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TransfersLaneModelTest, ShowsTheRowsTheSpinnerOrTheEmptyState)
{
    EXPECT_EQ(lane->display(), TransfersDisplay::Empty) << "no list and nothing announced";
    lane->setExpected(3);
    EXPECT_EQ(lane->display(), TransfersDisplay::Loading) << "the counts announce pairs the list has not brought";

    // Without a second argument the pair reads as a credit card payment; "Transfer" gives the
    // second row another title and icon, so the role checks can tell the rows apart.
    review().setReviewTransferSuggestions({transfer("o1"), transfer("o2", "Transfer")});
    EXPECT_EQ(lane->display(), TransfersDisplay::Rows);
    EXPECT_EQ(column(*lane->rows(), "key"), QStringList({"o1", "o2"}));
    EXPECT_EQ(column(*lane->rows(), "iconName"), QStringList({"credit-card", "repeat"}));
    EXPECT_EQ(column(*lane->rows(), "title"), QStringList({"Credit Card Payment", "Transfer"}));
    EXPECT_EQ(column(*lane->rows(), "dateText"), QStringList({"Mar 4", "Mar 4"}));
    EXPECT_EQ(column(*lane->rows(), "amountText"), QStringList({"$250.00", "$250.00"}));
    EXPECT_EQ(column(*lane->rows(), "showsDivider"), QStringList({"false", "true"})) << "a divider above every row but the first";
    EXPECT_EQ(lane->emptyTitle(), "No transfers to confirm");
}

TEST_F(TransfersLaneModelTest, LinkingSendsThePairReportsItsReceiptAndHidesItAtOnce)
{
    // The announced count stays at 1 to the end. Once the pair is linked no row is left, and the
    // lane has to set its own hidden pair against that count or it would show the spinner.
    lane->setExpected(1);
    review().setReviewTransferSuggestions({transfer("o1")});
    QSignalSpy cleared(lane.get(), &TransfersLaneModel::cleared);

    lane->link("o1");
    // The lane is given the outflow id alone and takes the inflow id from the suggestion it lists.
    EXPECT_EQ(h.call(kLink)->args, R"({"outflowTxnId":"o1","inflowTxnId":"in_o1"})");
    EXPECT_EQ(lane->busyId(), "o1");
    EXPECT_EQ(column(*lane->rows(), "busy"), QStringList({"true"}));

    reply(kLink, "null");
    ASSERT_EQ(cleared.count(), 1);
    // The receipt carries the transaction's own name, AUTOPAY, while the toast below uses the
    // row's title.
    EXPECT_EQ(cleared.at(0).at(0).value<InboxReceipt>(),
              (InboxReceipt{"o1", InboxReceipt::Kind::Transfer, "AUTOPAY", "Checking → Visa · excluded from spending", 250}));
    EXPECT_EQ(toastText(), "Credit Card Payment linked / Checking → Visa");
    EXPECT_EQ(lane->busyId(), "");
    EXPECT_EQ(lane->display(), TransfersDisplay::Empty) << "the one pair, linked here while the list still holds it: empty, not loading";
    EXPECT_EQ(lane->rows()->count(), 0);
}

TEST_F(TransfersLaneModelTest, OutcomesOfEachActionAndFailureKeepTheRowUsable)
{
    // One row per outcome: an accepted rejection hides the pair, a refused link shows the
    // backend's message, and an InternalError is replaced by a general text. An accepted link has
    // its own test above.
    struct Case
    {
        bool link;
        const char *call, *failure; // none: the backend accepts
        const char *toast;
        bool hidden;
    };
    for (const Case &c : {Case{false, kReject, nullptr, "Not a transfer / We won't suggest this pair again.", true},
                          Case{true, kLink, "Transfer already linked", "Couldn't link / Transfer already linked (destructive)", false},
                          Case{false, kReject, "InternalError", "Couldn't dismiss / Please try again. (destructive)", false}}) {
        // The first case hides o2 in its lane. The later cases act on o2 again, so they need a
        // lane that has hidden nothing.
        makeLane();
        review().setReviewTransferSuggestions({transfer("o1"), transfer("o2")});
        QSignalSpy cleared(lane.get(), &TransfersLaneModel::cleared);
        lane->resolve("o2", c.link);
        if (c.failure)
            refuse(c.call, c.failure);
        else
            reply(c.call, "null");
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(cleared.count(), 0) << "only a link is a receipt";
        EXPECT_EQ(lane->busyId(), "") << "cleared on success and failure alike";
        EXPECT_EQ(column(*lane->rows(), "key"), c.hidden ? QStringList({"o1"}) : QStringList({"o1", "o2"})) << c.toast;
        // Builds as many "false" entries as there are rows: one after the accepted rejection, two
        // after a failure.
        EXPECT_EQ(column(*lane->rows(), "busy"), QStringList(lane->rows()->count(), "false"));
    }
}

TEST_F(TransfersLaneModelTest, TheBusyRowMovesToTheLatestActionAndTheFirstToEndClearsIt)
{
    review().setReviewTransferSuggestions({transfer("o1"), transfer("o2")});
    // Both calls are now in flight, but there is one busy id, so rejecting o2 takes it over from
    // o1.
    lane->link("o1");
    lane->reject("o2");
    EXPECT_EQ(column(*lane->rows(), "busy"), QStringList({"false", "true"}));
    reply(kLink, "null");
    EXPECT_EQ(lane->busyId(), "") << "the first call to end clears it while the other still runs";
    EXPECT_EQ(column(*lane->rows(), "key"), QStringList({"o2"}));
    // This answer arrives when no row is busy any more and still has to hide its own pair.
    reply(kReject, "null");
    EXPECT_EQ(lane->rows()->count(), 0);
}

TEST_F(TransfersLaneModelTest, TheNextLiveListDropsThePairAndACallOutlivesTheLane)
{
    review().setReviewTransferSuggestions({transfer("o1"), transfer("o2")});
    lane->link("o1");
    // Destroys the lane while its link call is unanswered. The reply that follows must not reach
    // into the lane, yet it still has to raise the toast.
    tester.reset();
    lane.reset();
    reply(kLink, "null");
    EXPECT_EQ(toastText(), "Credit Card Payment linked / Checking → Visa") << "the page's toaster still hears of it";

    makeLane();
    EXPECT_EQ(column(*lane->rows(), "key"), QStringList({"o1", "o2"})) << "a new lane starts without the hidden pairs";
    // The link did not change the list held by the facade, which is why o1 came back above. A new
    // list from the backend is what removes it for good.
    review().setReviewTransferSuggestions({transfer("o2")});
    EXPECT_EQ(column(*lane->rows(), "key"), QStringList({"o2"}));
}

} // namespace
} // namespace fenlark::inbox::testing
