// The set-asides lane over the inbox store's feeds on a fake client: when it draws anything, its
// three lists and section titles, the release and inferred actions with their busy row and
// toasts, the local dismiss and the edit request.
#include "../InboxFixtures.h"
#include "LaneTestSupport.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/inbox/lanes/page/SetAsidesLaneModel.h"
#include "features/inbox/store/InboxStore.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using lanes::SetAsidesLaneModel;
using SetAsidesDisplay = SetAsidesLaneModel::Display;

// The first three names are feeds the store listens to and are filled with send(); the other three
// are calls made by the lane and are answered with reply() or refuse().
constexpr const char *kReleaseFeed = "accruals:getAccrualReleaseSuggestions";
constexpr const char *kInferredFeed = "accruals:inferAccrualsFromHistory";
constexpr const char *kAccrualFeed = "accruals:listAccruals";
constexpr const char *kConfirmRelease = "accruals:confirmRelease";
constexpr const char *kDismissRelease = "accruals:dismissRelease";
constexpr const char *kAccept = "accruals:acceptAccrualSuggestion";

class SetAsidesLaneModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The store is started once per test, before the first lane, and stays the same when
    // makeLane() runs again. That separates what the store keeps from what a lane remembers.
    void SetUp() override
    {
        store.start(h.facade.get());
        pump();
        makeLane();
    }
    void makeLane()
    {
        // The testers watch models of the old lane, so they go before it is replaced.
        testers.clear();
        lane = std::make_unique<SetAsidesLaneModel>(
            SetAsidesLaneModel::Dependencies{h.facade.get(), &store, &toaster, [this] { return h.now; }});
        // Each list is a model of its own and needs its own tester.
        for (auto *rows : {lane->releases(), lane->inferred(), lane->tracked()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(rows, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    // Three releases, two inferred set-asides, three tracked (one paused, one archived).
    void deliverAll()
    {
        // The accrual a1 has two bills, so the accrual id alone can't identify a release; the
        // transaction id has to be part of the row key.
        send(kReleaseFeed, listOf({billJson("a1", "t1"), billJson("a1", "t2"), billJson("a2", "t3")}));
        send(kInferredFeed, listOf({inferredJson("s1"), inferredJson("s2")}));
        send(kAccrualFeed, accrualListJson(false, {accrualItemJson("ac1"), accrualItemJson("ac2", R"(,"status":"paused")"),
                                                 accrualItemJson("ac3", R"(,"status":"archived")")}));
    }
    std::string toastText() const
    {
        return (toaster.title() + " / " + toaster.description() + (toaster.destructive() ? " (destructive)" : "")).toStdString();
    }

    // Declared before the lane and so destroyed after it, because the lane holds pointers to both
    // the store and the toaster.
    InboxStore store{InboxStore::Dependencies{[this] { return h.now; }}};
    shell::SettingsToaster toaster;
    std::unique_ptr<SetAsidesLaneModel> lane;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(SetAsidesLaneModelTest, BlankUntilTheThreeFeedsHaveDeliveredThenEmptyOrSections)
{
    // An empty feed counts as delivered. Two of three have come, and the lane must not claim that
    // there is nothing before the last one is in.
    send(kReleaseFeed, "[]");
    send(kInferredFeed, "[]");
    EXPECT_EQ(lane->display(), SetAsidesDisplay::Blank) << "the set-aside list has not come yet";
    send(kAccrualFeed, accrualListJson(false, {accrualItemJson("ac3", R"(,"status":"archived")")}));
    EXPECT_EQ(lane->display(), SetAsidesDisplay::Empty) << "an archived set-aside is never listed";
    EXPECT_EQ(lane->emptyTitle(), "No set-asides yet");

    deliverAll();
    EXPECT_EQ(lane->display(), SetAsidesDisplay::Sections);
    // The key joins accrual and transaction id with a bar. The actions take this same key back, so
    // its form is a contract between the rows and the calls.
    EXPECT_EQ(column(*lane->releases(), "key"), QStringList({"a1|t1", "a1|t2", "a2|t3"}));
    EXPECT_EQ(column(*lane->releases(), "title")[0], "Pay Car insurance from the reserve");
    EXPECT_EQ(column(*lane->releases(), "detailText")[0], "Mar 4 · GEICO · reserve covers $300.00 of it");
    EXPECT_EQ(column(*lane->releases(), "amountText")[0], "$450.00");
    // A twice-a-year bill of $1,800.00 is spread over six months: 1800 / 6 = 300.
    EXPECT_EQ(column(*lane->inferred(), "amountText"), QStringList({"$300.00/mo", "$300.00/mo"}));
    EXPECT_EQ(column(*lane->inferred(), "detailText")[0], "looks like a twice-a-year bill (~$1,800.00) · next Jun 1");
    // The archived ac3 is left out, while the paused ac2 stays listed with its flag set. The title
    // below therefore counts 2 and not 3.
    EXPECT_EQ(column(*lane->tracked(), "key"), QStringList({"ac1", "ac2"}));
    EXPECT_EQ(column(*lane->tracked(), "paused"), QStringList({"false", "true"}));
    EXPECT_EQ(column(*lane->tracked(), "fundedFraction")[0], "0.75");
    EXPECT_EQ(column(*lane->tracked(), "editName")[0], "Edit Car insurance set-aside");
    EXPECT_EQ(lane->releasesTitle(), "Bills your reserve can cover · 3");
    EXPECT_EQ(lane->inferredTitle(), "Worth smoothing · 2");
    EXPECT_EQ(lane->trackedTitle(), "Tracked · 2");
}

TEST_F(SetAsidesLaneModelTest, ActionsSendTheirArgumentsToastAndHideTheItemOnSuccessOnly)
{
    // A null failure means that the backend accepts the call. The flag "hidden" tells whether the
    // row is expected to be gone afterwards.
    struct Case
    {
        const char *action, *key, *call, *args, *failure, *toast;
        bool hidden;
    };
    // Confirm and dismiss use the same release key but different calls, and each must split it
    // into its two ids. The failures repeat the same three actions, once with a message fit to
    // show and twice with "InternalError", which becomes a general text.
    for (const Case &c : {
             Case{"confirm", "a1|t2", kConfirmRelease, R"({"accrualId":"a1","transactionId":"t2"})", nullptr,
                  "Paid from the reserve / Car insurance · $450.00 covered by what you set aside.", true},
             Case{"dismiss", "a1|t2", kDismissRelease, R"({"accrualId":"a1","transactionId":"t2"})", nullptr,
                  "Got it / We won't suggest that bill for this set-aside again.", true},
             Case{"start", "s2", kAccept, R"({"recurringSeriesId":"s2"})", nullptr,
                  "Set-aside started / We'll set aside $300.00/mo for Property tax.", true},
             Case{"confirm", "a1|t2", kConfirmRelease, R"({"accrualId":"a1","transactionId":"t2"})", "Reserve is empty",
                  "Couldn't confirm / Reserve is empty (destructive)", false},
             Case{"dismiss", "a1|t2", kDismissRelease, R"({"accrualId":"a1","transactionId":"t2"})", "InternalError",
                  "Couldn't dismiss / Please try again. (destructive)", false},
             Case{"start", "s2", kAccept, R"({"recurringSeriesId":"s2"})", "InternalError",
                  "Couldn't start the set-aside / Please try again. (destructive)", false},
         }) {
        // A fresh lane forgets the rows hidden by the case before; otherwise a1|t2 would be
        // missing when the second case acts on it.
        makeLane();
        deliverAll();
        const std::string action = c.action;
        // Starting a set-aside works on the inferred list, the two other actions on the releases.
        listmodel::KeyedListModel &rows = action == "start" ? *lane->inferred() : *lane->releases();
        // Taken before the action, so that the expected rows afterwards can be worked out from it
        // rather than written into the table.
        const QStringList before = column(rows, "key");
        if (action == "confirm")
            lane->confirmRelease(c.key);
        else if (action == "dismiss")
            lane->dismissRelease(c.key);
        else
            lane->startSetAside(c.key);
        EXPECT_EQ(h.call(c.call)->args, c.args);
        EXPECT_EQ(lane->busyId(), c.key);
        // The row is looked up by its key, as a1|t2 is the second release and s2 the second
        // inferred item. The flag must be set while the call is still unanswered.
        EXPECT_TRUE(rows.value(int(before.indexOf(c.key)), "busy").toBool()) << c.toast;
        if (c.failure)
            refuse(c.call, c.failure);
        else
            reply(c.call, "null");
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(lane->busyId(), "");
        // On success exactly the one key is missing and the others keep their order; on failure
        // the list equals the snapshot.
        QStringList after = before;
        if (c.hidden)
            after.removeAll(c.key);
        EXPECT_EQ(column(rows, "key"), after) << c.toast;
        // The expected list takes its length from the rows left over, so it demands that none of
        // them is still busy, whether or not one was hidden.
        EXPECT_EQ(column(rows, "busy"), QStringList(rows.count(), "false"));
    }
    EXPECT_EQ(lane->releasesTitle(), "Bills your reserve can cover · 3") << "the failed last case hid nothing";
}

TEST_F(SetAsidesLaneModelTest, CountsFollowTheVisibleListsAndTheFirstCallToEndClearsTheBusyRow)
{
    deliverAll();
    lane->confirmRelease("a1|t1");
    // One busy id serves both lists: starting s1 takes it over from the release, whose call is
    // still open.
    lane->startSetAside("s1");
    EXPECT_EQ(lane->busyId(), "s1");
    // The first answer clears the id although it belongs to the other call. The release itself is
    // hidden at once, so the title drops from 3 to 2 without new feed data.
    reply(kConfirmRelease, "null");
    EXPECT_EQ(lane->busyId(), "") << "while the start still runs";
    EXPECT_EQ(lane->releasesTitle(), "Bills your reserve can cover · 2");
    // The later answer still takes effect after the busy id is gone: s1 is hidden and the count
    // falls to 1.
    reply(kAccept, "null");
    EXPECT_EQ(lane->inferredTitle(), "Worth smoothing · 1");

    // The feed now leaves out a1|t1, which the lane was already hiding. The two must agree and not
    // take away a second row.
    send(kReleaseFeed, listOf({billJson("a1", "t2"), billJson("a2", "t3")}));
    EXPECT_EQ(column(*lane->releases(), "key"), QStringList({"a1|t2", "a2|t3"})) << "the live list dropped the paid bill";
}

TEST_F(SetAsidesLaneModelTest, DismissingAnInferredSetAsideStaysInThisLane)
{
    deliverAll();
    // Starting the feeds may already have made requests, so the count is compared with this
    // snapshot and not with zero.
    const std::size_t requests = h.client->requests().size();
    lane->dismissInferred("s1");
    EXPECT_EQ(column(*lane->inferred(), "key"), QStringList({"s2"}));
    EXPECT_EQ(h.client->requests().size(), requests) << "the backend is not told";
    EXPECT_FALSE(toaster.hasToast());
    EXPECT_EQ(lane->busyId(), "");

    // No feed is sent again: the new lane fills itself from what the store already holds. The
    // dismissal lived in the old lane and is gone with it.
    makeLane();
    EXPECT_EQ(column(*lane->inferred(), "key"), QStringList({"s1", "s2"})) << "a new lane shows it again";
}

TEST_F(SetAsidesLaneModelTest, EditAsksForTheTrackedSetAside)
{
    deliverAll();
    // The second call names an id that isn't tracked and must emit nothing, so the two calls below
    // give one signal.
    QSignalSpy edit(lane.get(), &SetAsidesLaneModel::edit);
    lane->editSetAside("ac2");
    lane->editSetAside("unknown");
    // An ASSERT and not an EXPECT, because the next line reads the first recorded signal and needs
    // it to exist.
    ASSERT_EQ(edit.count(), 1);
    // The signal carries the whole item and not just its key, so its receiver needs no lookup. A
    // paused set-aside can be edited too.
    const auto item = edit.at(0).at(0).value<AccrualItem>();
    EXPECT_EQ(item.id, "ac2");
    EXPECT_EQ(item.status, "paused");
}

} // namespace
} // namespace fenlark::inbox::testing
