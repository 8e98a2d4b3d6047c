/*
 * Checks how savings records travel between JSON and their C++ types, and two helpers that work on
 * the decoded goals. The record tests decode a reply, look at the fields that matter, then encode
 * and decode again to show that nothing is lost. Optional keys may be missing or null, while one
 * bad required key rejects the complete reply, even inside a list. Colour parsing and goal
 * ordering are tested apart from the codec, on plain values. The tests share no mutable state, so
 * they can run in any order.
 */
#include "backend/records/RecordCodec.h"
#include "features/savings/records/SavingsContributionRecord.h"
#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/exports/SavingsGoalColor.h"
#include "features/savings/records/SavingsGoalDetail.h"
#include "features/savings/exports/SavingsGoalSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::savings {
namespace {

// Holds the keys without the surrounding braces and without a trailing comma. A test adds further
// keys by appending text that begins with a comma, then closes the object itself.
const std::string kRequired = R"("_id":"g1","_creationTime":1700000000000.5,"clerkOrgId":"org_1","name":"Trip",)"
                              R"("targetAmount":3000,"currentAmount":600.25,"isActive":true,"percentComplete":20.01,"contributionCount":3)";

TEST(SavingsGoalRecord, OptionalKeysMissingOrNullAreAbsentAndStayOut)
{
    const std::string optionals[] = {"description", "accountId", "accountName", "targetDate", "color", "icon", "fundingMode",
                                     "baselineAmount"};
    // Builds a tail such as ,"description":null,"accountId":null to append to the required keys.
    std::string nulls;
    for (const auto &key : optionals)
        nulls += ",\"" + key + "\":null";
    // Both forms go through the same checks, which proves that an explicit null and a missing key
    // decode to the same absent value.
    for (const std::string &json : {"{" + kRequired + "}", "{" + kRequired + nulls + "}"}) {
        const auto goal = records::decode<SavingsGoal>(json);
        ASSERT_TRUE(goal) << json;
        // 600.25 has an exact binary form, so plain equality holds.
        EXPECT_EQ(goal->currentAmount, 600.25);
        EXPECT_EQ(goal->contributionCount, 3);
        EXPECT_FALSE(goal->description || goal->accountId || goal->accountName || goal->targetDate || goal->color || goal->icon
                     || goal->fundingMode || goal->baselineAmount);
        // An absent field must leave its key out when written, not come back as null. The search
        // includes the quotes, so it matches a whole key and not a part of some other word.
        const std::string written = records::encode(*goal).value();
        for (const auto &key : optionals)
            EXPECT_EQ(written.find("\"" + key + "\""), std::string::npos) << key;
        EXPECT_EQ(records::decode<SavingsGoal>(written).value(), *goal) << "written and read back unchanged";
    }
}

TEST(SavingsGoalRecord, AllFieldsRoundTripAndEveryFieldCountsForEquality)
{
    // The unknown key "extra" with a nested object is there on purpose: decoding must skip it, so
    // a reply that gains fields remains readable.
    const std::string json = "{" + kRequired
        + R"(,"description":"Lisbon","accountId":"a1","accountName":"Savings","targetDate":"2025-09-01","color":"#3b82f6",)"
          R"("icon":"✈️","fundingMode":"accountBalance","baselineAmount":100,"extra":{"ignored":true}})";
    const auto goal = records::decode<SavingsGoal>(json);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->fundingMode, "accountBalance");
    EXPECT_EQ(records::decode<SavingsGoal>(records::encode(*goal).value()).value(), *goal);
    // Changes one optional field in a copy. If equality left this field out, the round trip checks
    // could not notice its loss.
    SavingsGoal other = *goal;
    other.baselineAmount = 101;
    EXPECT_NE(other, *goal);
}

TEST(SavingsRecords, ABadRequiredKeyFailsTheWholeReply)
{
    // Each case wraps its goals in a list, because the rule is about the complete reply: a bad
    // element must not be dropped quietly while the others get through. In the mixed case the
    // second goal has its name twice, first "Trip" and then null, and the later null has to make
    // it fail.
    const struct
    {
        const char *name;
        std::string json;
    } cases[] = {
        {"count not whole", R"([{"_id":"g1","_creationTime":1,"clerkOrgId":"o","name":"T","targetAmount":1,"currentAmount":0,)"
                            R"("isActive":true,"percentComplete":0,"contributionCount":2.5}])"},
        {"isActive missing", R"([{"_id":"g1","_creationTime":1,"clerkOrgId":"o","name":"T","targetAmount":1,"currentAmount":0,)"
                             R"("percentComplete":0,"contributionCount":2}])"},
        {"one bad goal among good ones", "[{" + kRequired + "},{" + kRequired + R"(,"name":null}])"},
        {"name null", R"([{"_id":"g1","_creationTime":1,"clerkOrgId":"o","name":null,"targetAmount":1,"currentAmount":0,)"
                      R"("isActive":true,"percentComplete":0,"contributionCount":2}])"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(records::decode<std::vector<SavingsGoal>>(c.json)) << c.name;

    EXPECT_FALSE(records::decode<SavingsGoalSummary>(R"({"totalGoals":2,"activeGoals":2,"totalSaved":1,"totalTarget":2})"))
        << "goalsReached is required";
    // Goal counts are whole numbers, so 1.5 is refused and not cut to 1.
    EXPECT_FALSE(records::decode<SavingsGoalSummary>(
        R"({"totalGoals":1.5,"activeGoals":2,"totalSaved":1,"totalTarget":2,"goalsReached":0})"));
    const auto summary = records::decode<SavingsGoalSummary>(
        R"({"totalGoals":5,"activeGoals":4,"totalSaved":900.5,"totalTarget":5000,"goalsReached":2})");
    ASSERT_TRUE(summary);
    // The braces fill the fields by position: total goals, active goals, saved, target, reached.
    // Reordering the struct's fields would break this line or change its meaning.
    EXPECT_EQ(*summary, (SavingsGoalSummary{5, 4, 900.5, 5000, 2}));
}

TEST(SavingsContributionRecord, ManualOnlyWhenTheTypeSaysSo)
{
    // The first entry is a withdrawal, which is a manual contribution with a negative amount. The
    // second has a transaction and a goal colour that the first lacks, so one list covers both
    // sets of optional keys.
    const auto list = records::decode<std::vector<SavingsContributionRecord>>(
        R"([{"_id":"c1","_creationTime":1,"amount":-40,"type":"manual","date":"2025-03-01","note":"Car","goalId":"g1","goalName":"Trip"},)"
        R"({"_id":"c2","_creationTime":2,"amount":25,"type":"roundUp","transactionId":"t1","date":"2025-03-02","goalId":"g1",)"
        R"("goalName":"Trip","goalColor":"#fff000"}])");
    ASSERT_TRUE(list);
    // Ends the test here if the size is wrong, since the indexing below would otherwise read past
    // the end.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_TRUE((*list)[0].isManual());
    EXPECT_EQ((*list)[0].amount, -40);
    EXPECT_FALSE((*list)[1].isManual());
    EXPECT_EQ((*list)[1].transactionId, "t1");
    EXPECT_EQ(records::decode<std::vector<SavingsContributionRecord>>(records::encode(*list).value()).value(), *list);
}

TEST(SavingsGoalDetailRecord, ContributionsAreRequiredButMayBeEmpty)
{
    // This goal object carries no contributionCount, and inside a detail it still decodes.
    const std::string goal = R"({"_id":"g1","_creationTime":1,"clerkOrgId":"o","name":"Trip","targetAmount":3000,)"
                             R"("currentAmount":600,"isActive":false,"percentComplete":20})";
    const auto empty = records::decode<SavingsGoalDetail>(R"({"goal":)" + goal + R"(,"contributions":[]})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->goal.name, "Trip");
    EXPECT_FALSE(empty->goal.isActive);
    EXPECT_TRUE(empty->contributions.empty());

    const auto some = records::decode<SavingsGoalDetail>(
        R"({"goal":)" + goal + R"(,"contributions":[{"_id":"c1","_creationTime":2,"amount":50,"type":"manual","date":"2025-03-01"}]})");
    ASSERT_TRUE(some);
    ASSERT_EQ(some->contributions.size(), 1u);
    EXPECT_TRUE(some->contributions[0].isManual());
    EXPECT_FALSE(some->contributions[0].note);

    // A missing list fails although an empty one passes, so a detail without contributions cannot
    // be confused with a reply that left them out.
    EXPECT_FALSE(records::decode<SavingsGoalDetail>(R"({"goal":)" + goal + "}"));
    EXPECT_FALSE(records::decode<SavingsGoalDetail>(R"({"goal":null,"contributions":[]})"));
}

TEST(SavingsGoalColor, ReadsSixHexDigitsAroundHashesAndSpaces)
{
    // The same colour in decimal: 3b is 59, 82 is 130 and f6 is 246.
    const QColor blue(59, 130, 246);
    // Hashes and white space are dropped at both ends, and exactly six hex digits must remain.
    // Eight digits are refused, not read as a colour with alpha. In "#3b 2f6" the space is inside,
    // so it stays and fails as a digit even though the length is six.
    const struct
    {
        std::optional<std::string> text;
        std::optional<QColor> expected;
    } cases[] = {
        {"#3b82f6", blue},
        {"  #3B82F6 \n", blue},
        {"##3b82f6", blue},
        {"3b82f6#", blue},
        {"3b82f6", blue},
        {"#3b82f", std::nullopt},
        {"#3b82f6aa", std::nullopt},
        {"#3b82g6", std::nullopt},
        {"#3b 2f6", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto color = savingsGoalColor(c.text);
        EXPECT_EQ(color, c.expected) << c.text.value_or("(none)");
        if (color) {
            // A parsed colour is fully opaque.
            EXPECT_EQ(color->alpha(), 255);
        }
    }
}

TEST(SavingsGoalOrder, NewestFirstKeepingTiesInDeliveredOrder)
{
    // Sets just the id and the creation time, the two fields these checks look at.
    const auto goal = [](const char *id, double created) {
        SavingsGoal g;
        g.id = id;
        g.creationTime = created;
        return g;
    };
    const auto ids = [](const std::vector<SavingsGoal> &goals) {
        std::string out;
        for (const auto &g : goals)
            out += g.id;
        return out;
    };
    std::vector<SavingsGoal> goals = {goal("3", 3), goal("1", 1), goal("2", 2)};
    sortSavingsGoalsNewestFirst(goals);
    EXPECT_EQ(ids(goals), "321");
    // b and d share time 2, a and c share time 1. The result "bdac" keeps each pair in its
    // delivered order, which needs a stable sort; an unstable one could swap them between
    // refreshes.
    std::vector<SavingsGoal> ties = {goal("a", 1), goal("b", 2), goal("c", 1), goal("d", 2)};
    sortSavingsGoalsNewestFirst(ties);
    EXPECT_EQ(ids(ties), "bdac");
    std::vector<SavingsGoal> none;
    sortSavingsGoalsNewestFirst(none);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace fenlark::savings
