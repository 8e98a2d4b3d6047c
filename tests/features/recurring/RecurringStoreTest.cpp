// The series store over the facade on a fake client: the snapshot first and written back, one
// subscription however often it starts, its failure texts and reload, and the operations on one
// series with their argument maps and replies, which leave the list alone.
#include "RecurringFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "backend/records/RecordCodec.h"
#include "features/recurring/store/RecurringStore.h"
#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

namespace fenlark::recurring::testing {
namespace {

using backend::testing::FacadeHarness;
using backend::testing::Recorder;
using records::RecurringSeriesItem;
using realtime::ClientError;

// Keeps the order of the list. No list and an empty list look the same here, so where that matters
// the tests ask series() itself.
std::vector<std::string> ids(const std::optional<std::vector<RecurringSeriesItem>> &series)
{
    std::vector<std::string> out;
    if (series)
        for (const auto &s : *series)
            out.push_back(s.id.str());
    return out;
}

// The failure the publisher ends with at once, before any reply; none when it waits for one.
template<class T>
std::optional<ClientError> failureAtOnce(rx::Publisher<T, ClientError> publisher)
{
    // There is no pump here, so only a failure delivered during subscribe() is seen. The recorder
    // is declared before its token, so the subscription goes before the object it reports to.
    Recorder<T, ClientError> recorder;
    auto token = recorder.subscribe(std::move(publisher));
    return recorder.failure() ? std::optional<ClientError>(*recorder.failure()) : std::nullopt;
}

// The harness is a base class and so is built before the store and destroyed after it; the store
// keeps a pointer to the harness's facade.
class RecurringStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The order matters: the pump lets the subscription reach the client, and only then is there
    // something for the list to be sent to.
    void startWith(const std::string &json)
    {
        store.start();
        pump();
        send(kList, json);
    }

    // The clock stands at 15 March 2025, which fixes the months the calendar subscribes to.
    RecurringStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }}};
};

TEST_F(RecurringStoreTest, TheSnapshotShowsFirstAndTheLiveListIsWrittenBack)
{
    // Puts a snapshot under the store's own cache key before it starts, as an earlier run would
    // have left it.
    h.cache().write(records::decode<std::vector<RecurringSeriesItem>>(listJson({kFullSeries})).value(), "recurring.series");
    h.settle();
    // Building the store reads nothing; the snapshot is taken up only by start().
    EXPECT_FALSE(store.series()) << "none until a list arrives";
    store.start();
    pump();
    EXPECT_EQ(ids(store.series()), std::vector<std::string>{"s1"});
    // The live subscription is already open while the snapshot is shown, so the snapshot bridges
    // the wait and does not replace the query.
    ASSERT_TRUE(h.live(kList));
    EXPECT_EQ(h.live(kList)->args, "") << "no arguments";

    // Sent as b before a, so that any sorting by the store would show.
    send(kList, listJson({seriesJson("b"), seriesJson("a")}));
    EXPECT_EQ(ids(store.series()), (std::vector<std::string>{"b", "a"})) << "in the backend's order";
    // Read back from the cache under the same key: the live list has replaced the snapshot of
    // "s1", and the next start would show it first.
    const auto kept = h.cache().cachedValue<std::vector<RecurringSeriesItem>>("recurring.series");
    ASSERT_TRUE(kept);
    EXPECT_EQ(ids(*kept), (std::vector<std::string>{"b", "a"}));
}

TEST_F(RecurringStoreTest, StartingAgainOpensNothingNewAndArmsTheCalendarOnce)
{
    // Two starts before the client has seen anything and a third once the subscription is live, as
    // both states must ignore a repeated start.
    store.start();
    store.start();
    pump();
    store.start();
    pump();
    EXPECT_EQ(queries(kList), 1u);
    // One query each for the month before, the current one and the month after; a second arming
    // would double them.
    EXPECT_EQ(queries(kCalendar), 3u);
    EXPECT_EQ(store.calendar()->subscribedMonths(), (std::vector<std::string>{"2025-02", "2025-03", "2025-04"}));
}

TEST_F(RecurringStoreTest, AFailureKeepsTheListAndItsTextUntilReload)
{
    // What the user reads is drawn from the server's text: "Uncaught Error: " and everything after
    // the first line are cut off. An empty description or a validator's message says nothing
    // useful to the user and gives way to the store's general text.
    const struct
    {
        const char *name;
        ClientError error;
        std::string text;
    } cases[] = {
        {"no description", ClientError::serverError(""), RecurringStore::loadFailureText},
        {"a description", ClientError::serverError("Connection lost"), "Connection lost"},
        {"a thrown error", ClientError::serverError("Uncaught Error: Not your household\n    at handler"), "Not your household"},
        {"a validator's text", ClientError::serverError("ArgumentValidationError: Value does not match validator"),
         RecurringStore::loadFailureText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A harness of its own for each case, so that the query count starts from zero. It is
        // declared before the store, which must go first.
        StoreHarness s;
        RecurringStore failing{{s.h.facade.get(), {}}};
        failing.start();
        s.pump();
        s.send(kList, listJson({seriesJson("a")}));
        // Attached after the list has arrived, so that it counts only the change the failure
        // brings.
        QSignalSpy errors(&failing, &RecurringStore::loadErrorMessageChanged);
        s.h.live(kList)->fail(c.error);
        s.pump();
        EXPECT_EQ(failing.loadErrorMessage(), c.text);
        EXPECT_EQ(errors.count(), 1);
        EXPECT_EQ(ids(failing.series()), std::vector<std::string>{"a"}) << "the list shown stays";
        // A further start does not act as a retry; after a failure reload() is the way to a new
        // subscription.
        failing.start();
        s.pump();
        EXPECT_EQ(s.queries(kList), 1u) << "the failed subscription is still held: no retry of its own";
    }

    // From here on the fixture's own store is used, untouched by the cases above.
    startWith(listJson({seriesJson("a")}));
    fail(kList);
    store.reload();
    // Checked before the pump: reload() clears the message at once and does not wait for the new
    // subscription.
    EXPECT_FALSE(store.loadErrorMessage());
    pump();
    EXPECT_EQ(queries(kList), 2u);
    EXPECT_EQ(ids(store.series()), std::vector<std::string>{"a"}) << "until the new subscription delivers";
    // An empty list is a real value and replaces the one shown, unlike a failure, which leaves it.
    send(kList, "[]");
    EXPECT_EQ(ids(store.series()), std::vector<std::string>{});
}

TEST_F(RecurringStoreTest, ReloadWhileLoadingReplacesTheSubscription)
{
    store.start();
    pump();
    // Kept in hand because after the reload a lookup by name is meant to find the new
    // subscription, and the old one could no longer be asked whether it was cancelled.
    const auto first = h.live(kList);
    ASSERT_TRUE(first);
    store.reload();
    pump();
    EXPECT_TRUE(*first->cancelled);
    EXPECT_EQ(queries(kList), 2u);
    EXPECT_EQ(queries(kCalendar), 3u) << "the calendar's months are left as they are";
}

// Each operation's call, answered; none of them touches the list.
TEST_F(RecurringStoreTest, OperationsSendTheirArgumentMapsAndDecodeTheirReplies)
{
    startWith(listJson({seriesJson("a")}));
    // Attached after the list is in, so any count above zero comes from an operation.
    QSignalSpy seriesChanges(&store, &RecurringStore::seriesChanged);

    // Reads run as queries that end after one value: they are found with live() and answered with
    // answer(). Writes are calls, found with call() and answered with reply(). The two kinds also
    // fail with different types, OneShotFailure and ClientError.
    Recorder<records::RecurringCategoryImpact, backend::OneShotFailure> impact;
    auto impactToken = impact.subscribe(store.categoryImpact("a", "c2"));
    pump();
    ASSERT_TRUE(h.live("recurring:getSeriesCategoryImpact"));
    EXPECT_EQ(h.live("recurring:getSeriesCategoryImpact")->args, R"({"seriesId":"a","categoryId":"c2"})");
    h.answer("recurring:getSeriesCategoryImpact", R"({"total":7,"toChange":3})");
    pump();
    ASSERT_EQ(impact.values.size(), 1u);
    EXPECT_EQ(impact.values.front(), (records::RecurringCategoryImpact{7, 3}));

    Recorder<records::RecurringSetCategoryResult, ClientError> moved;
    auto movedToken = moved.subscribe(store.setCategory("a", "c2", true));
    pump();
    ASSERT_TRUE(h.call("recurring:setSeriesCategory"));
    // Arguments are compared as text, so the names, the order and the type of each value all
    // count; applyToHistory goes as a boolean, not as a string.
    EXPECT_EQ(h.call("recurring:setSeriesCategory")->args, R"({"seriesId":"a","categoryId":"c2","applyToHistory":true})");
    reply("recurring:setSeriesCategory", R"({"updatedCount":5})");
    ASSERT_EQ(moved.values.size(), 1u);
    EXPECT_EQ(moved.values.front().updatedCount, 5);

    Recorder<std::string, ClientError> dismissed;
    auto dismissedToken = dismissed.subscribe(store.dismissSeries("a"));
    pump();
    EXPECT_EQ(h.call("recurring:dismissSeries")->args, R"({"seriesId":"a"})");
    // A dismissal has nothing to report, so a null reply must still end in success; it is the
    // completion that is checked here.
    reply("recurring:dismissSeries", "null");
    ASSERT_EQ(dismissed.completions.size(), 1u);
    EXPECT_TRUE(dismissed.completions.front().isFinished());

    Recorder<records::RecurringMergeResult, ClientError> merged;
    auto mergedToken = merged.subscribe(store.mergeSeries("a", "b"));
    pump();
    // The first argument is the series that is merged away, the second the one that takes its
    // entries. Swapping them would still give a valid call, which is why both names are checked.
    EXPECT_EQ(h.call("recurring:mergeSeries")->args, R"({"sourceSeriesId":"a","targetSeriesId":"b"})");
    reply("recurring:mergeSeries", R"({"movedCount":4})");
    ASSERT_EQ(merged.values.size(), 1u);
    EXPECT_EQ(merged.values.front().movedCount, 4);

    Recorder<std::vector<records::RecurringHistoryItem>, backend::OneShotFailure> history;
    auto historyToken = history.subscribe(store.seriesHistory("a"));
    pump();
    EXPECT_EQ(h.live("recurring:listSeriesHistory")->args, R"({"seriesId":"a"})");
    h.answer("recurring:listSeriesHistory", "[]");
    pump();
    ASSERT_EQ(history.values.size(), 1u);
    EXPECT_TRUE(history.values.front().empty());

    EXPECT_EQ(seriesChanges.count(), 0) << "the list changes only with the server's next value";
    EXPECT_EQ(ids(store.series()), std::vector<std::string>{"a"});
}

TEST_F(RecurringStoreTest, OperationsPassTheirFailuresOnUnchanged)
{
    // The store is never started here: operations do not depend on the list's subscription.
    Recorder<records::RecurringSetCategoryResult, ClientError> moved;
    auto movedToken = moved.subscribe(store.setCategory("a", "c2", false));
    pump();
    // The call itself succeeds but its reply lacks the required field. That surfaces as an
    // internal error instead of a result with a made-up count of zero.
    reply("recurring:setSeriesCategory", R"({"changed":5})");
    ASSERT_TRUE(moved.failure()) << "a reply without updatedCount";
    EXPECT_EQ(moved.failure()->kind, ClientError::Kind::Internal);

    Recorder<records::RecurringMergeResult, ClientError> merged;
    auto mergedToken = merged.subscribe(store.mergeSeries("a", "b"));
    pump();
    refuse("recurring:mergeSeries", "Uncaught Error: Not the same household");
    ASSERT_TRUE(merged.failure());
    // The raw text is kept, prefix included, where loadErrorMessage() would have shortened it.
    // Whoever shows the failure has to word it.
    EXPECT_EQ(*merged.failure(), ClientError::serverError("Uncaught Error: Not the same household"));

    Recorder<std::vector<records::RecurringHistoryItem>, backend::OneShotFailure> history;
    auto historyToken = history.subscribe(store.seriesHistory("a"));
    pump();
    // The query ends without having delivered a value. Passing on a bare finish would look like
    // success, so it becomes an error that names the function.
    h.live("recurring:listSeriesHistory")->finish();
    pump();
    ASSERT_TRUE(history.failure());
    EXPECT_EQ(*history.failure(), backend::OneShotFailure(backend::OneShotQueryError{"recurring:listSeriesHistory"}));

    // With no facade the store stays usable: start() opens nothing, and the operation below fails
    // during subscribe(), with no pump needed.
    RecurringStore alone{{}};
    alone.start();
    EXPECT_FALSE(alone.hasSubscription());
    Recorder<std::string, ClientError> dismissed;
    auto dismissedToken = dismissed.subscribe(alone.dismissSeries("a"));
    EXPECT_TRUE(dismissed.failure()) << "without a backend every operation fails";
}

// A read-only member's writes fail at once with the backend's own refusal of the role and send
// nothing, while the reads go on; once the member may write, the writes go again.
TEST_F(RecurringStoreTest, AViewersWritesFailUnsentUntilTheMemberMayWrite)
{
    // Declared before the store, which holds a pointer to it and must go first.
    fenlark::testing::FakeHouseholdAccess access(true);
    RecurringStore viewer{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }, &access}};
    QSignalSpy canEditChanges(&viewer, &RecurringStore::canEditChanged);
    EXPECT_FALSE(viewer.canEdit());
    // Each write is kept as a function so that the same five can run twice, once for the viewer
    // and once after the role has changed. A new write operation of the store belongs in this
    // table.
    const struct
    {
        const char *function;
        std::function<std::optional<ClientError>()> write;
    } writes[] = {
        {"recurring:setSeriesCategory", [&] { return failureAtOnce(viewer.setCategory("a", "c2", true)); }},
        {"recurring:dismissSeries", [&] { return failureAtOnce(viewer.dismissSeries("a")); }},
        {"recurring:mergeSeries", [&] { return failureAtOnce(viewer.mergeSeries("a", "b")); }},
        {"recurring:updateSeries", [&] { return failureAtOnce(viewer.updateSeries(backend::BackendArgs().set("seriesId", "a"))); }},
        {"recurring:setSeriesLifecycle", [&] { return failureAtOnce(viewer.setSeriesLifecycle("a", "paused")); }},
    };
    for (const auto &w : writes) {
        // Compared before the pump, so the refusal must come at once. The pump after it then gives
        // a wrongly queued call the chance to show up.
        EXPECT_EQ(w.write(), household::HouseholdAccess::refusal()) << w.function;
        pump();
        EXPECT_FALSE(h.call(w.function)) << w.function << " was sent";
    }
    Recorder<std::vector<records::RecurringHistoryItem>, backend::OneShotFailure> history;
    auto historyToken = history.subscribe(viewer.seriesHistory("a"));
    pump();
    EXPECT_TRUE(h.live("recurring:listSeriesHistory")) << "a viewer still reads";

    // The same store picks up the new role through the access object, with one signal for the one
    // change; it need not be rebuilt.
    access.setReadOnly(false);
    EXPECT_EQ(canEditChanges.count(), 1);
    EXPECT_TRUE(viewer.canEdit());
    for (const auto &w : writes) {
        // No failure at once means the write is waiting for its reply, which is never sent here.
        // That the call was sent is checked after the pump.
        EXPECT_EQ(w.write(), std::nullopt) << w.function;
        pump();
        EXPECT_TRUE(h.call(w.function)) << w.function << " was not sent";
    }
}

} // namespace
} // namespace fenlark::recurring::testing
