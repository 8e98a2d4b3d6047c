// The assistant's wire records as the backend sends them, and its two small texts.
#include "features/assistant/AssistantButtonLabel.h"
#include "features/assistant/AssistantMonthKey.h"
#include "features/assistant/records/AssistantConversationCodec.h"
#include "features/assistant/records/AssistantErrors.h"
#include "features/assistant/records/AssistantFocus.h"
#include "features/assistant/records/AssistantLists.h"
#include "features/assistant/records/AssistantStatus.h"
#include "features/assistant/records/AssistantUnreadCodec.h"
#include "support/GermanLocale.h"

#include "backend/records/RecordCodec.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::assistant {
namespace {

using Ids = std::vector<std::string>;

// One row of the unread table: a JSON text and the three values it must decode to. The rows below
// fill it by position, so reordering the fields changes what each row means.
struct UnreadCase
{
    // Becomes the last part of the generated test name, so it must be unique within the table and
    // made of letters, digits or underscores, as GoogleTest demands.
    const char *name;
    const char *json;
    std::int64_t count;
    // An empty optional means that no latest thread may be reported, which is different from one
    // with an empty id.
    std::optional<std::string> latest;
    Ids ids;
};

// Carries the parameter type for TEST_P and holds no state, so the rows can't influence one
// another.
class UnreadDecoding : public ::testing::TestWithParam<UnreadCase>
{
};

// Runs once per row. The decode result is tested with ASSERT before it is dereferenced, and a
// refusal prints the decoder's own message. Rows with odd values still have to decode: here a bad
// value is replaced, not reported.
TEST_P(UnreadDecoding, FillsWhatIsMissingOrUnreadableFromTheThreadIds)
{
    const UnreadCase &c = GetParam();
    const auto decoded = records::decode<AssistantUnread>(std::string_view(c.json));
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(decoded->count, c.count);
    EXPECT_EQ(decoded->latestThreadId, c.latest);
    EXPECT_EQ(decoded->threadIds, c.ids);
}

// An absent or non-numeric count falls back to the number of thread ids: the text "4" with one id
// gives 1. A number is used even when it disagrees with the ids, cut toward zero and held in
// range, so -3 with one id gives 0, not 1, and 1e300 gives the largest 64-bit value. The latest
// thread falls back to the first id. The id list is taken whole or not at all: ["a",3] leaves no
// ids, and so a count of 0.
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

// The leniency above ends at the outer value: null inside the object is filled in, but null in
// place of the object is an error. This plain TEST doesn't clash with the parameterised suite of
// the same name, because those tests are registered under the prefix "Unread/".
TEST(UnreadDecoding, OnlyAValueThatIsNoObjectFails)
{
    for (const char *json : {"[]", "null", "3", R"("a")"})
        EXPECT_FALSE(records::decode<AssistantUnread>(std::string_view(json))) << json;
    // The named empty value and a default-constructed record must stay interchangeable, so a new
    // default has to reach both.
    EXPECT_EQ(AssistantUnread::empty(), AssistantUnread{});
    EXPECT_EQ(AssistantUnread::empty().count, 0);
}

// Status is strict where the unread record is lenient. The four refused texts lack state, lack
// canApplyChanges, give a text where a boolean belongs, and give null for state. Each differs from
// the accepted text in that one key, so a refusal can be traced to it.
TEST(StatusDecoding, EveryFieldIsRequired)
{
    const auto ok = records::decode<AssistantStatus>(
        std::string_view(R"({"state":"ready","canApplyChanges":true,"messagesUsed":3,"messageLimit":100})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->state, "ready");
    EXPECT_FALSE(ok->isUnavailable());
    for (const char *json : {R"({"canApplyChanges":true,"messagesUsed":3,"messageLimit":100})",
                             R"({"state":"ready","messagesUsed":3,"messageLimit":100})",
                             R"({"state":"ready","canApplyChanges":"yes","messagesUsed":3,"messageLimit":100})",
                             R"({"state":null,"canApplyChanges":true,"messagesUsed":3,"messageLimit":100})"})
        EXPECT_FALSE(records::decode<AssistantStatus>(std::string_view(json))) << json;
}

// Zero and negative counts both give the plain label, 1 takes the singular, and larger numbers are
// written out without a cap, as 250 shows.
TEST(AssistantButtonLabel, NamesTheUnreadRepliesWhenThereAreAny)
{
    const std::pair<std::int64_t, const char *> cases[] = {
        {-2, "Ask Fenlark Intelligence"},
        {0, "Ask Fenlark Intelligence"},
        {1, "Ask Fenlark Intelligence, 1 new reply"},
        {3, "Ask Fenlark Intelligence, 3 new replies"},
        {250, "Ask Fenlark Intelligence, 250 new replies"},
    };
    for (const auto &[count, label] : cases)
        EXPECT_EQ(assistantButtonLabel(count), QString::fromUtf8(label)) << count;
}

// The key comes from the instant converted to UTC, not from the date the value carries in its own
// zone. New York is five hours behind in January, so 23:30 on the 31st is 04:30 on 1 February.
TEST(AssistantMonthKey, TurnsOverAtMidnightUtc)
{
    const QTimeZone newYork("America/New_York");
    // Named zones depend on the time zone data Qt finds on the machine. Without it the test stops
    // here rather than failing on a misleading date.
    ASSERT_TRUE(newYork.isValid());
    // 23:30 on 31 January in New York is already February in UTC.
    EXPECT_EQ(assistantUTCMonthKey(QDateTime(QDate(2025, 1, 31), QTime(23, 30), newYork)), "2025-02");
    EXPECT_EQ(assistantUTCMonthKey(QDateTime(QDate(2025, 12, 31), QTime(23, 59), QTimeZone::utc())), "2025-12");
    // The year is padded to four digits, which keeps the keys the same width.
    EXPECT_EQ(assistantUTCMonthKey(QDateTime(QDate(812, 3, 1), QTime(12, 0), QTimeZone::utc())), "0812-03");
    // An invalid date-time gives the month of the Unix epoch instead of an empty key.
    EXPECT_EQ(assistantUTCMonthKey(QDateTime()), "1970-01");
}

// Wraps the inside of an items array in a conversation, so the caller writes the objects and the
// commas between them but no brackets. A refused conversation comes back as an empty optional; a
// refused item just isn't in the list, so tests check the item count as well.
std::optional<AssistantConversation> conversation(const std::string &items, const std::string &rest = {})
{
    const std::string json = R"({"threadId":"t1","items":[)" + items + "]" + rest + "}";
    auto decoded = records::decode<AssistantConversation>(std::string_view(json));
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// Returns a reference into the caller's conversation, so that conversation must be a named
// variable that outlives the reference; a temporary would leave it dangling. The message test
// keeps its decoded value in a local for this reason.
const AssistantMessage &onlyMessage(const std::optional<AssistantConversation> &c)
{
    // Static so that a reference to it stays valid after the return. A caller notices this
    // fallback by checking the id, as the message test does with its ASSERT on "m".
    static const AssistantMessage none;
    if (!c || c->items.size() != 1 || !c->items[0].as<AssistantMessage>())
        return none;
    return *c->items[0].as<AssistantMessage>();
}

// Of the ten entries only m1 and r1 survive. The others fall for different reasons: unknown kinds
// (poll, card, and Message with a capital), a proposal without a summary, a message without a
// role, a failed flag given as text, a chart without series, and a bare number. None of them may
// fail the conversation or disturb the order.
TEST(ConversationDecoding, ABadItemIsDroppedAloneAndTheRestKeepTheirOrder)
{
    const auto c = conversation(R"({"kind":"message","id":"m1","role":"user","text":"hi"},)"
                                R"({"kind":"poll","id":"p"},)"
                                R"({"kind":"proposal","id":"c1","status":"pending"},)"
                                R"({"kind":"card","id":"c2","status":"pending","summary":"s"},)"
                                R"({"kind":"Message","id":"m2","role":"user","text":"x"},)"
                                R"({"kind":"message","id":"m3","text":"no role"},)"
                                R"({"kind":"message","id":"m4","role":"assistant","text":"t","failed":"yes"},)"
                                R"({"kind":"chart","id":"ch"},)"
                                R"(7,)"
                                R"({"kind":"reminder","id":"r1","text":"Pay rent","when":"Mon 9:00","status":"sent"})");
    ASSERT_TRUE(c);
    // Must be an ASSERT, since the next checks index both items.
    ASSERT_EQ(c->items.size(), 2u);
    EXPECT_EQ(c->items[0].id(), "m1");
    ASSERT_TRUE(c->items[1].as<AssistantReminder>());
    EXPECT_EQ(c->items[1].as<AssistantReminder>()->status, "sent");
    // With neither key in the JSON, there is no live reply and the conversation isn't busy.
    EXPECT_FALSE(c->live);
    EXPECT_FALSE(c->isBusy());
}

// The counterpart to dropping items: a fault in the conversation's own keys refuses the whole
// record. That covers threadId and items, which are required, and also busy and live, which may be
// left out but must have the right type when given.
TEST(ConversationDecoding, TheWholeConversationFailsOnlyOnItsOwnKeys)
{
    for (const char *json : {R"({"threadId":"t"})", R"({"threadId":"t","items":null})", R"({"threadId":"t","items":{}})",
                             R"({"threadId":"t","items":[],"busy":"yes"})", R"({"threadId":"t","items":[],"live":{"text":3}})",
                             R"({"items":[]})"})
        EXPECT_FALSE(records::decode<AssistantConversation>(std::string_view(json))) << json;
    // An empty live object is not the same as no live object: it yields a present Live with
    // default fields, so a reply that has started but has no content yet can be told apart from
    // none.
    const auto empty = records::decode<AssistantConversation>(std::string_view(R"({"threadId":"t","items":[],"live":{},"busy":true})"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->items.empty());
    ASSERT_TRUE(empty->live);
    EXPECT_EQ(*empty->live, AssistantConversation::Live{});
    EXPECT_TRUE(empty->isBusy());
    // Two layers to keep apart: the outer result says that decoding worked, the inner optional
    // says whether there is a conversation. A null is a successful answer of "none".
    const auto none = records::decode<std::optional<AssistantConversation>>(std::string_view("null"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

// One row of the message table. The id, kind and text are the same for each row, so a row states
// just what varies.
struct MessageCase
{
    const char *name;
    const char *extra; // keys after id, kind and text
    bool isUser;
    std::optional<std::string> rating;
    // Zero stands both for steps that weren't sent and for steps that couldn't be read, because
    // the decoded message doesn't distinguish them here.
    std::size_t steps;
    bool hasSegments;
};

class MessageDecoding : public ::testing::TestWithParam<MessageCase>
{
};

// The opening text has no closing brace; the row's keys, which start with a comma, and the final
// brace complete the object.
TEST_P(MessageDecoding, ReadsTheReplyPartsLeniently)
{
    const MessageCase &c = GetParam();
    const auto decoded = conversation(std::string(R"({"kind":"message","id":"m","text":"Reply")") + c.extra + "}");
    const AssistantMessage &m = onlyMessage(decoded);
    // Comes first because a dropped message would otherwise be compared as a default one, with
    // confusing failures in the checks after it.
    ASSERT_EQ(m.id, "m");
    EXPECT_EQ(m.text, "Reply");
    EXPECT_EQ(m.isUser(), c.isUser);
    EXPECT_EQ(m.rating.value, c.rating);
    EXPECT_EQ(m.steps->size(), c.steps);
    EXPECT_EQ(m.segments->has_value(), c.hasSegments);
}

// The role must be present, but its text is matched by case: "USER" keeps the message and doesn't
// count as the user's. Optional parts fail quietly and separately. A rating of "UP" or 5 becomes
// none, and steps given as a text become an empty list. Segments are kept together or not at all:
// one of unknown kind drops the text segment beside it too, while the step in the same message
// survives.
INSTANTIATE_TEST_SUITE_P(
    Message, MessageDecoding,
    ::testing::Values(
        MessageCase{"user", R"(,"role":"user")", true, std::nullopt, 0, false},
        MessageCase{"userInCapitals", R"(,"role":"USER")", false, std::nullopt, 0, false},
        MessageCase{"assistant", R"(,"role":"assistant","rating":"down","steps":["a","b"])", false, "down", 2, false},
        MessageCase{"ratingInCapitals", R"(,"role":"assistant","rating":"UP")", false, std::nullopt, 0, false},
        MessageCase{"ratingANumber", R"(,"role":"assistant","rating":5)", false, std::nullopt, 0, false},
        MessageCase{"stepsAText", R"(,"role":"assistant","steps":"a","suggestions":[1])", false, std::nullopt, 0, false},
        MessageCase{"segments", R"(,"role":"assistant","segments":[{"kind":"text","text":"You spent "},)"
                                R"({"kind":"entity","entity":"category","id":"c","label":"Groceries","path":"/categories/c"}])",
                    false, std::nullopt, 0, true},
        MessageCase{"oneUnknownSegmentDropsThemAll",
                    R"(,"role":"assistant","steps":["s"],"segments":[{"kind":"text","text":"a"},{"kind":"image"}])", false,
                    std::nullopt, 1, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Covers a card with the bare minimum of keys, then how the change total chooses between the count
// sent and the rows listed.
TEST(CardDecoding, DefaultsAndTheChangeTotal)
{
    const auto bare = conversation(R"({"kind":"proposal","id":"c","status":"pending","summary":"Re-file 2"})");
    ASSERT_TRUE(bare && bare->items.size() == 1);
    const AssistantCard &card = *bare->items[0].as<AssistantCard>();
    EXPECT_EQ(card.kind(), "review");
    EXPECT_FALSE(card.undoable);
    EXPECT_TRUE(card.rows.empty() && card.budgetRows.empty() && card.changeRows.empty());
    EXPECT_EQ(card.changeTotal(), 0);

    // One bad budget row removes the card.
    EXPECT_TRUE(conversation(R"({"kind":"proposal","id":"c","status":"pending","summary":"s","budgetRows":[{"categoryId":"x"}]})")
                    ->items.empty());

    const std::string row = R"({"title":"t","change":"c"})";
    const std::string fiveRows = row + "," + row + "," + row + "," + row + "," + row;
    // With five rows listed, a count that fits a 64-bit integer wins and is cut toward zero, so
    // 2.9 gives 2 and -1.5 gives -1. A count that doesn't fit gives way to the row count, 5,
    // unlike the unread count, which is held at the maximum. The last two numbers mark the edge:
    // 9223372036854775808 is 2^63, one too many, and 9223372036854774784 is the nearest double
    // below it, 1024 less.
    const std::pair<std::string, std::int64_t> totals[] = {
        {"2.9", 2}, {"-1.5", -1}, {"1e300", 5}, {"-1e300", 5}, {"9223372036854775808", 5}, {"9223372036854774784", 9223372036854774784}};
    for (const auto &[count, total] : totals) {
        const auto c = conversation(R"({"kind":"proposal","id":"c","status":"applied","summary":"s","changeCount":)" + count
                                    + R"(,"changeRows":[)" + fiveRows + "]}");
        ASSERT_TRUE(c && c->items.size() == 1) << count;
        EXPECT_EQ(c->items[0].as<AssistantCard>()->changeTotal(), total) << count;
    }
    // No count at all leads to the same fallback, the five rows.
    const auto rowsOnly = conversation(R"({"kind":"proposal","id":"c","status":"applied","summary":"s","changeRows":[)" + fiveRows + "]}");
    EXPECT_EQ(rowsOnly->items[0].as<AssistantCard>()->changeTotal(), 5);
}

// The row id joins category and scope with a colon. With the category alone, a personal and a
// household budget for the same category would share one id.
TEST(CardDecoding, BudgetRowsOfOneCategoryDifferByScope)
{
    AssistantBudgetRow personal;
    personal.categoryId = "c1";
    personal.scope = "personal";
    AssistantBudgetRow shared = personal;
    shared.scope = "household";
    EXPECT_NE(personal.id(), shared.id());
    EXPECT_EQ(personal.id(), "c1:personal");
}

// The end of the window is exclusive: 999 is inside, 1000 is not. The later checks ask at time 0,
// well before the end, so their refusals can only come from the flag or from the status.
TEST(CardDecoding, UndoIsOfferedOnlyInsideTheWindow)
{
    AssistantCard card;
    card.status = "applied";
    card.undoable = true;
    card.undoableUntil = 1000;
    EXPECT_TRUE(card.offersUndo(999));
    EXPECT_FALSE(card.offersUndo(1000));
    card.undoable = false;
    EXPECT_FALSE(card.offersUndo(0));
    card.undoable = true;
    card.status = "pending";
    EXPECT_FALSE(card.offersUndo(0));
}

// The chart is sent without a type or title, the table without a footnote and its first row
// without a path. The type and title get default texts, whereas the footnote and path stay absent.
TEST(ReplyPartDecoding, ChartsAndTablesTakeTheirDefaults)
{
    const auto c = conversation(R"({"kind":"chart","id":"ch","series":[{"name":"Spent","points":[{"label":"Jan","value":3}]}]},)"
                                R"({"kind":"table","id":"tb","columns":[{"label":"Category","role":"primary"}],)"
                                R"("rows":[{"cells":["Food"]},{"cells":["Rent"],"path":"/categories/r"}]},)"
                                R"({"kind":"link","id":"l","label":"Open review","path":"/review"})");
    ASSERT_TRUE(c);
    // All three kinds must have been accepted, because the casts below are dereferenced unchecked.
    ASSERT_EQ(c->items.size(), 3u);
    const AssistantChart &chart = *c->items[0].as<AssistantChart>();
    EXPECT_EQ(chart.type(), "bar");
    EXPECT_EQ(chart.title, "");
    EXPECT_EQ(chart.series.at(0).points.at(0).value, 3);
    const AssistantTable &table = *c->items[1].as<AssistantTable>();
    EXPECT_FALSE(table.footnote);
    EXPECT_FALSE(table.rows[0].path);
    EXPECT_EQ(table.rows[1].path, "/categories/r");
    EXPECT_EQ(c->items[2].as<AssistantReplyLink>()->path, "/review");
}

// Changes one value deep inside, the outcome of a row of a card of an item, and expects the two
// conversations to differ. An equality that skipped a field on any of those levels would miss it.
TEST(ConversationDecoding, EqualityReachesEveryField)
{
    const std::string card = R"({"kind":"proposal","id":"c","status":"applied","summary":"s","rows":[{"transactionId":"x",)"
                             R"("date":"2025-03-01","merchant":"M","amount":-4,"fromCategory":"A","toCategory":"B","outcome":"%"}]})";
    auto with = [&](const char *outcome) {
        std::string items = card;
        // Swaps the single percent sign for the outcome. The template must contain no other one
        // before it, since the first found is replaced.
        items.replace(items.find('%'), 1, outcome);
        return conversation(items);
    };
    // Guards the comparison after it: if the text were refused, two empty optionals would be equal
    // and prove nothing.
    ASSERT_TRUE(with("applied"));
    EXPECT_EQ(with("applied"), with("applied"));
    EXPECT_NE(with("applied"), with("skipped"));
}

// The search is by role and runs past the assistant's later reply, giving u2 rather than a1 or u1.
// A conversation without items has no such id, not an empty one.
TEST(ConversationDecoding, TheLatestUserMessageIsTheLastOneTheUserWrote)
{
    const auto c = conversation(R"({"kind":"message","id":"u1","role":"user","text":"a"},)"
                                R"({"kind":"message","id":"u2","role":"user","text":"b"},)"
                                R"({"kind":"message","id":"a1","role":"assistant","text":"c"})");
    EXPECT_EQ(c->latestUserMessageId(), "u2");
    EXPECT_FALSE(conversation("")->latestUserMessageId());
}

// Settings may lack their keys but not hold wrong types: {} reads as "off", while a text for
// weeklyNote is refused.
TEST(ListDecoding, SettingsRowsAndResults)
{
    const auto settings = records::decode<AssistantSettings>(std::string_view("{}"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->autoApplyMode(), "off");
    EXPECT_FALSE(settings->weeklyNote);
    EXPECT_FALSE(records::decode<AssistantSettings>(std::string_view(R"({"weeklyNote":"yes"})")));
    const auto threads = records::decode<std::vector<AssistantThreadRow>>(
        std::string_view(R"([{"threadId":"t","title":"Groceries","lastMessageAt":1700000000000}])"));
    ASSERT_TRUE(threads);
    EXPECT_FALSE(threads->at(0).preview);
    // A plain list is stricter than a conversation's items: one incomplete row refuses the whole
    // list instead of being left out.
    EXPECT_FALSE(records::decode<std::vector<AssistantReminderRow>>(std::string_view(R"([{"reminderId":"r","text":"t"}])")));
    // A null result is a valid answer, so decoding succeeds and the optional inside is empty.
    const auto applied = records::decode<std::optional<AssistantApplyResult>>(std::string_view("null"));
    ASSERT_TRUE(applied);
    EXPECT_FALSE(*applied);
}

// The code is read from the JSON data a function error carries, and nowhere else: a server error
// whose message happens to be a code has none.
TEST(AssistantErrors, CodesAreComparedWholeAndMessagesTrimmed)
{
    using realtime::ClientError;
    const auto refusal = [](const std::string &data) { return ClientError::functionError("Uncaught Error: x", data); };
    EXPECT_EQ(assistantErrorCode(refusal(R"({"code":"INTELLIGENCE_BUSY","message":"m"})")), "INTELLIGENCE_BUSY");
    // A code that merely begins with a known one is returned in full and not shortened to it.
    EXPECT_EQ(assistantErrorCode(refusal(R"({"code":"INTELLIGENCE_BUSY_LATER"})")), "INTELLIGENCE_BUSY_LATER");
    EXPECT_FALSE(assistantErrorCode(refusal("not json")));
    EXPECT_FALSE(assistantErrorCode(ClientError::serverError("INTELLIGENCE_BUSY")));

    // Trimming happens after JSON decoding, so the escaped line break goes as well. A message of
    // blanks counts as no message and yields the caller's fallback.
    EXPECT_EQ(assistantErrorText(refusal(R"({"message":"  Try later.\n"})"), "Fallback"), "Try later.");
    EXPECT_EQ(assistantErrorText(refusal(R"({"message":"   "})"), "Fallback"), "Fallback");
    // The app's own words for a code it knows, not the backend's sentence.
    EXPECT_EQ(assistantErrorText(refusal(R"({"code":"INTELLIGENCE_LIMIT","message":"server words"})"), "Fallback"),
              "You've used this month's Fenlark Intelligence questions.");
    EXPECT_EQ(assistantErrorText(ClientError::serverError("ServerError: boom"), "Fallback"), "Fallback");
}

// The day follows the zone passed in, unlike the month key. At 22:00 in Los Angeles it is 06:00
// the next day in UTC, so one instant gives a day in January and a month key of February.
TEST(AssistantDayText, IsTheLocalGregorianDate)
{
    const QTimeZone losAngeles("America/Los_Angeles");
    ASSERT_TRUE(losAngeles.isValid());
    // Late on 31 January in Los Angeles: still January there, already February in UTC.
    const QDateTime evening(QDate(2025, 1, 31), QTime(22, 0), losAngeles);
    EXPECT_EQ(assistantDayText(evening, losAngeles), "2025-01-31");
    EXPECT_EQ(assistantUTCMonthKey(evening), "2025-02");
    EXPECT_EQ(assistantDayText(QDateTime(QDate(812, 3, 4), QTime(12, 0), QTimeZone::utc()), QTimeZone::utc()), "0812-03-04");
    // An invalid date-time falls back to the epoch, in step with the month key.
    EXPECT_EQ(assistantDayText(QDateTime(), QTimeZone::utc()), "1970-01-01");
}

// The title is trimmed, and an empty one becomes "This item". The date is added only when the text
// is exactly a real calendar day: month 13, day 00, a month without a day and a date with a time
// each leave the title alone.
TEST(AssistantFocusLabel, AddsTheShortDateOnlyForAWholeDate)
{
    const std::tuple<const char *, std::optional<QString>, const char *> cases[] = {
        {" Coffee Shop ", QStringLiteral("2025-03-07"), "Coffee Shop \u00B7 Mar 7"},
        {"", std::nullopt, "This item"},
        {"Rent", QStringLiteral("2025-13-07"), "Rent"},
        {"Rent", QStringLiteral("2025-03-00"), "Rent"},
        {"Rent", QStringLiteral("2025-03"), "Rent"},
        {"Rent", QStringLiteral("2025-03-07T10:00"), "Rent"},
    };
    for (const auto &[title, date, label] : cases)
        EXPECT_EQ(assistantFocusLabel(QString::fromUtf8(title), date), QString::fromUtf8(label)) << title;
    {
        // Lives until the closing brace, which keeps the German locale away from the checks after
        // it. Under it the day comes before the month, so the order is the locale's and not fixed
        // in the label.
        const fenlark::testing::GermanLocale german;
        EXPECT_EQ(assistantFocusLabel(QStringLiteral("Miete"), QStringLiteral("2025-03-07")), QStringLiteral("Miete \u00B7 7. März"));
    }
    // Wire names are matched by case, so "Goal" finds no kind.
    EXPECT_EQ(AssistantFocus::kindNamed("goal"), AssistantFocus::Kind::Goal);
    EXPECT_EQ(AssistantFocus::wireName(AssistantFocus::Kind::Recurring), "recurring");
    EXPECT_FALSE(AssistantFocus::kindNamed("Goal"));
}

} // namespace
} // namespace fenlark::assistant
