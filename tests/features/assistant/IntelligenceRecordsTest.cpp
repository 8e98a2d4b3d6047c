// The assistant's wire records as the backend sends them, and its two small texts.
#include "features/assistant/IntelligenceButtonLabel.h"
#include "features/assistant/IntelligenceMonthKey.h"
#include "features/assistant/records/IntelligenceStatus.h"
#include "features/assistant/records/IntelligenceUnreadCodec.h"

#include "backend/records/RecordCodec.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::assistant {
namespace {

using Ids = std::vector<std::string>;

// Decodes hand-written JSON into the assistant's records and compares the fields, then checks the
// button label and month key against fixed texts. The two records follow opposite rules: unread
// values are repaired from whatever is readable, while a status with a missing or mistyped field
// is refused whole. The unread cases are rows of a table that one parameterized test runs through.
struct UnreadCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char *name;
    const char *json;
    std::int64_t count;
    std::optional<std::string> latest;
    Ids ids;
};

class UnreadDecoding : public ::testing::TestWithParam<UnreadCase>
{
};

TEST_P(UnreadDecoding, FillsWhatIsMissingOrUnreadableFromTheThreadIds)
{
    const UnreadCase &c = GetParam();
    const auto decoded = records::decode<IntelligenceUnread>(std::string_view(c.json));
    // Fatal, because the lines below read through the decoded value.
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(decoded->count, c.count);
    EXPECT_EQ(decoded->latestThreadId, c.latest);
    EXPECT_EQ(decoded->threadIds, c.ids);
}

// A missing or unreadable count becomes the number of ids, and a missing latest thread the first
// id: ["a","b"] alone gives 2 and "a". A readable count is kept but bounded: -3 gives 0 and not
// the list's 1, 2.9 is cut to 2, and 1e300 is held at the largest 64-bit value. One id that is no
// text empties the whole list, so ["a",3] counts 0 while the given latest "b" stays.
INSTANTIATE_TEST_SUITE_P(
    Unread, UnreadDecoding,
    ::testing::Values(
        UnreadCase{"empty", "{}", 0, std::nullopt, {}},
        UnreadCase{"nulls", R"({"threadIds":null,"count":null,"latestThreadId":null})", 0, std::nullopt, {}},
        UnreadCase{"idsOnly", R"({"threadIds":["a","b"]})", 2, "a", {"a", "b"}},
        UnreadCase{"allGiven", R"({"count":5,"latestThreadId":"z","threadIds":["a"]})", 5, "z", {"a"}},
        UnreadCase{"negativeCount", R"({"count":-3,"threadIds":["a"]})", 0, "a", {"a"}},
        UnreadCase{"fractionCutTowardZero", R"({"count":2.9})", 2, std::nullopt, {}},
        UnreadCase{"countAsText", R"({"count":"4","threadIds":["a"]})", 1, "a", {"a"}},
        UnreadCase{"idsNotTexts", R"({"threadIds":["a",3],"latestThreadId":"b"})", 0, "b", {}},
        UnreadCase{"idsNotAList", R"({"threadIds":"a","count":1})", 1, std::nullopt, {}},
        UnreadCase{"latestNotText", R"({"threadIds":["x","y"],"latestThreadId":7})", 2, "x", {"x", "y"}},
        UnreadCase{"keysInAnyOrder", R"({"latestThreadId":"q","count":1,"threadIds":["q"]})", 1, "q", {"q"}},
        UnreadCase{"hugeCountHeld", R"({"count":1e300})", std::numeric_limits<std::int64_t>::max(), std::nullopt, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UnreadDecoding, OnlyAValueThatIsNoObjectFails)
{
    // A list, null, a number and a text: with no object there are no fields to repair, so decoding
    // reports an error instead of an empty value.
    for (const char *json : {"[]", "null", "3", R"("a")"})
        EXPECT_FALSE(records::decode<IntelligenceUnread>(std::string_view(json))) << json;
    EXPECT_EQ(IntelligenceUnread::empty(), IntelligenceUnread{});
    EXPECT_EQ(IntelligenceUnread::empty().count, 0);
}

TEST(StatusDecoding, EveryFieldIsRequired)
{
    const auto ok = records::decode<IntelligenceStatus>(
        std::string_view(R"({"state":"ready","canApplyChanges":true,"messagesUsed":3,"messageLimit":100})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->state, "ready");
    EXPECT_FALSE(ok->isUnavailable());
    // In turn a missing state, a missing canApplyChanges, a text where a boolean belongs, and a
    // null state. None of them is filled with a default.
    for (const char *json : {R"({"canApplyChanges":true,"messagesUsed":3,"messageLimit":100})",
                             R"({"state":"ready","messagesUsed":3,"messageLimit":100})",
                             R"({"state":"ready","canApplyChanges":"yes","messagesUsed":3,"messageLimit":100})",
                             R"({"state":null,"canApplyChanges":true,"messagesUsed":3,"messageLimit":100})"})
        EXPECT_FALSE(records::decode<IntelligenceStatus>(std::string_view(json))) << json;
}

TEST(IntelligenceButtonLabel, NamesTheUnreadRepliesWhenThereAreAny)
{
    // A negative count reads like zero, and only exactly 1 takes the singular "reply".
    const std::pair<std::int64_t, const char *> cases[] = {
        {-2, "Ask Fenlark Intelligence"},
        {0, "Ask Fenlark Intelligence"},
        {1, "Ask Fenlark Intelligence, 1 new reply"},
        {3, "Ask Fenlark Intelligence, 3 new replies"},
        {250, "Ask Fenlark Intelligence, 250 new replies"},
    };
    for (const auto &[count, label] : cases)
        EXPECT_EQ(intelligenceButtonLabel(count), QString::fromUtf8(label)) << count;
}

TEST(IntelligenceMonthKey, TurnsOverAtMidnightUtc)
{
    // New York is five hours behind UTC in January, so 23:30 on the 31st is 04:30 on 1 February in
    // UTC.
    const QTimeZone newYork("America/New_York");
    ASSERT_TRUE(newYork.isValid());
    // 23:30 on 31 January in New York is already February in UTC.
    EXPECT_EQ(intelligenceUTCMonthKey(QDateTime(QDate(2025, 1, 31), QTime(23, 30), newYork)), "2025-02");
    EXPECT_EQ(intelligenceUTCMonthKey(QDateTime(QDate(2025, 12, 31), QTime(23, 59), QTimeZone::utc())), "2025-12");
    // The year is padded to four digits, so 812 is written 0812.
    EXPECT_EQ(intelligenceUTCMonthKey(QDateTime(QDate(812, 3, 1), QTime(12, 0), QTimeZone::utc())), "0812-03");
    // An invalid date-time does not fail or give an empty key; it yields the month of the Unix
    // epoch.
    EXPECT_EQ(intelligenceUTCMonthKey(QDateTime()), "1970-01");
}

} // namespace
} // namespace fenlark::assistant
