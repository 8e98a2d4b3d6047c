// The calendar store over the facade on a fake client: the window of three months and its order,
// shifting it, answers grouped by day, failures that keep the last answer, the retries and the
// answers of replaced subscriptions.
#include "RecurringFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "features/recurring/store/RecurringCalendarStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::recurring::testing {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;

// Builds the args text the fake client is expected to record. It is compared as a plain string, so
// key order and spacing must match what the store sends: "2025-03" gives {"month":"2025-03"}.
std::string monthArg(const std::string &month)
{
    return R"({"month":")" + month + R"("})";
}

// One occurrence as JSON, with the series serving as both id and name. Nothing is escaped, so pass
// plain words. std::to_string writes the default amount as 10.000000, which is still a valid JSON
// number.
std::string occurrence(const std::string &series, const std::string &date, double amount = 10)
{
    return R"({"seriesId":")" + series + R"(","name":")" + series + R"(","date":")" + date + R"(","amount":)"
         + std::to_string(amount) + R"(,"direction":"outflow"})";
}

class RecurringCalendarStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The "month" argument of every calendar query asked so far, in order.
    std::vector<std::string> asked() const
    {
        // Filters by name because the fake client records its requests in one list; the order of
        // asking is kept.
        std::vector<std::string> out;
        for (const auto &r : h.client->requests())
            if (r.name == kCalendar)
                out.push_back(r.args);
        return out;
    }
    void answer(const std::string &month, const std::string &json) { send(kCalendar, json, monthArg(month)); }
    void failMonth(const std::string &month)
    {
        // The month must already have a live subscription, so call this after the pump that starts
        // it. ASSERT_TRUE leaves just this helper; the calling test goes on.
        auto request = h.live(kCalendar, monthArg(month));
        ASSERT_TRUE(request) << month;
        request->fail(ClientError::serverError("boom"));
        pump();
    }

    // The clock is fixed at 15 March 2025, so the first window is February to April whatever the
    // day of the run. The harness is a base class, so h.facade exists before this member is built.
    RecurringCalendarStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }}};
};

TEST_F(RecurringCalendarStoreTest, TheWindowIsTheMonthThenTheOneBeforeThenTheOneAfter)
{
    EXPECT_EQ(store.monthKey(), "2025-03");
    EXPECT_TRUE(asked().empty()) << "nothing before the window is ensured";
    store.ensureWindow();
    pump();
    // The month on screen is asked for first, so the order here is not by calendar, unlike that of
    // subscribedMonths().
    EXPECT_EQ(asked(), (std::vector<std::string>{monthArg("2025-03"), monthArg("2025-02"), monthArg("2025-04")}));

    failMonth("2025-04");
    store.ensureWindow();
    pump();
    EXPECT_EQ(asked().size(), 3u) << "a month with a subscription, a failed one too, is left alone";
}

TEST_F(RecurringCalendarStoreTest, ShiftingForgetsTheMonthThatLeavesAndSubscribesOnlyTheNewOne)
{
    store.ensureWindow();
    pump();
    // February gets an answer and then a failure, so it has an entry in both maps and the shift
    // has to clear both.
    answer("2025-02", "[" + occurrence("rent", "2025-02-01") + "]");
    failMonth("2025-02");
    ASSERT_TRUE(store.snapshots().contains("2025-02") && store.errors().contains("2025-02"));

    QSignalSpy months(&store, &RecurringCalendarStore::monthChanged);
    store.shiftMonth(1);
    pump();
    EXPECT_EQ(months.count(), 1);
    EXPECT_EQ(store.monthKey(), "2025-04");
    EXPECT_EQ(store.subscribedMonths(), (std::vector<std::string>{"2025-03", "2025-04", "2025-05"}));
    EXPECT_FALSE(store.snapshots().contains("2025-02"));
    EXPECT_FALSE(store.errors().contains("2025-02"));
    // Three requests from the first window plus one for May; March and April keep the
    // subscriptions they had.
    EXPECT_EQ(asked().size(), 4u);
    EXPECT_EQ(asked().back(), monthArg("2025-05"));

    store.shiftMonth(-1);
    pump();
    EXPECT_EQ(store.monthKey(), "2025-03");
    EXPECT_EQ(asked().back(), monthArg("2025-02")) << "the month that left is loaded again";
    // Index 3 is the fourth request, the one the first shift made for May. Shifting back must
    // cancel it, not merely forget it.
    EXPECT_EQ(h.client->requests()[3].args, monthArg("2025-05"));
    EXPECT_TRUE(*h.client->requests()[3].cancelled) << "May left the window";
}

TEST_F(RecurringCalendarStoreTest, AnswersAreGroupedByDayInTheBackendsOrder)
{
    store.ensureWindow();
    pump();
    // The gym on the 5th stands between the two entries of the 1st, so grouping has to collect
    // entries that are not neighbours and still keep rent before phone.
    answer("2025-03", "[" + occurrence("rent", "2025-03-01") + "," + occurrence("gym", "2025-03-05") + ","
                          + occurrence("phone", "2025-03-01") + "]");
    answer("2025-02", "[]");
    const auto &march = store.snapshots().at("2025-03");
    ASSERT_EQ(march.occurrences.size(), 3u);
    ASSERT_EQ(march.byDate.at("2025-03-01").size(), 2u);
    EXPECT_EQ(march.byDate.at("2025-03-01")[0].seriesId, "rent");
    EXPECT_EQ(march.byDate.at("2025-03-01")[1].seriesId, "phone");
    EXPECT_EQ(march.byDate.size(), 2u);
    const auto &february = store.snapshots().at("2025-02");
    EXPECT_TRUE(february.occurrences.empty() && february.byDate.empty()) << "an empty month counts as loaded";

    // The spy starts after the first answers, so a count of 0 speaks for the repeated empty answer
    // alone.
    QSignalSpy snapshots(&store, &RecurringCalendarStore::snapshotsChanged);
    answer("2025-02", "[]");
    EXPECT_EQ(snapshots.count(), 0) << "an answer equal to the last one changes nothing";
}

TEST_F(RecurringCalendarStoreTest, AFailureKeepsTheMonthsLastAnswer)
{
    store.ensureWindow();
    pump();
    EXPECT_FALSE(store.currentError()) << "loading";
    answer("2025-03", "[" + occurrence("rent", "2025-03-01") + "]");
    EXPECT_FALSE(store.currentError()) << "loaded";
    failMonth("2025-03");
    EXPECT_EQ(store.currentError(), std::string(RecurringCalendarStore::failureText));
    EXPECT_EQ(store.snapshots().at("2025-03").occurrences.size(), 1u);

    // One answer that does not decode fails the month with the same sentence.
    answer("2025-04", "[" + occurrence("rent", "2025-04-01") + R"(,{"seriesId":"x","name":"x","date":"2025-04-02","amount":1}])");
    // The second occurrence has no direction, and it takes the valid first one down with it: April
    // gets an error and no partial snapshot.
    EXPECT_EQ(store.errors().at("2025-04"), RecurringCalendarStore::failureText);
    EXPECT_FALSE(store.snapshots().contains("2025-04"));
}

TEST_F(RecurringCalendarStoreTest, RetriesResubscribeExactlyTheFailedMonths)
{
    store.ensureWindow();
    pump();
    store.retryFailedMonths();
    pump();
    EXPECT_EQ(asked().size(), 3u) << "nothing failed";

    failMonth("2025-02");
    failMonth("2025-04");
    store.retryFailedMonths();
    // Checked before the pump: the retry clears the errors at once, without waiting for the new
    // subscriptions to be asked.
    EXPECT_TRUE(store.errors().empty()) << "loading again";
    pump();
    // Three first requests plus one each for February and April; March did not fail and is not
    // asked again.
    EXPECT_EQ(asked().size(), 5u);
    EXPECT_EQ(store.subscribedMonths().size(), 3u);
    answer("2025-04", "[]");
    EXPECT_TRUE(store.snapshots().contains("2025-04"));

    // March has not failed, it is still loading, yet retrying the current month asks for it anew.
    store.retryCurrentMonth();
    pump();
    EXPECT_EQ(asked().back(), monthArg("2025-03"));
}

TEST_F(RecurringCalendarStoreTest, AReplacedSubscriptionsLateAnswerIsDropped)
{
    store.ensureWindow();
    pump();
    // Kept in a local because after the retry a lookup for March is meant to find the replacement
    // instead.
    const auto old = h.live(kCalendar, monthArg("2025-03"));
    ASSERT_TRUE(old);
    // There is no pump between this send and the retry, so the answer is still undelivered when
    // its subscription is replaced.
    old->send("[" + occurrence("late", "2025-03-01") + "]"); // already on its way
    store.retryCurrentMonth();
    pump();
    EXPECT_FALSE(store.snapshots().contains("2025-03"));
    // A late failure must be dropped like a late answer, or the month that is loading again would
    // show an error.
    old->fail(ClientError::serverError("late"));
    pump();
    EXPECT_FALSE(store.currentError());

    answer("2025-03", "[" + occurrence("rent", "2025-03-01") + "]");
    EXPECT_EQ(store.snapshots().at("2025-03").occurrences.front().seriesId, "rent");
}

} // namespace
} // namespace fenlark::recurring::testing
