// The recurring records through the codec: the full and the minimal series, the snapshot's
// encoding, the strict failures (a fraction where a whole number is due among them), the
// history, calendar and reply records and the suggestions feed's reading of a series.
#include "RecurringFixtures.h"

#include "backend/records/RecordCodec.h"
#include "backend/records/RecurringCalendarOccurrence.h"
#include "backend/records/RecurringCategoryImpact.h"
#include "backend/records/RecurringHistoryItem.h"
#include "backend/records/RecurringMergeResult.h"
#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/RecurringSetCategoryResult.h"
#include "features/recurring/records/RecurringSeriesSuggestion.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::recurring::testing {
namespace {

using records::RecurringSeriesItem;
using Series = std::vector<RecurringSeriesItem>;

// The nine keys a series may lack. The test of absent and null keys names the same nine as fields,
// so a new optional field belongs in both places.
const char *kOptionalKeys[] = {"monthlyEquivalent", "expectedDayOfMonth", "lifecycle",  "accountId", "account",
                               "categoryName",      "categoryId",         "latestAmount", "fieldSources"};

// The minimal series with every optional key given as null.
std::string withNulls()
{
    // Each piece starts with its comma, because the fixture adds this text after fields it has
    // already written.
    std::string more;
    for (const char *key : kOptionalKeys)
        more += std::string(",\"") + key + "\":null";
    return seriesJson("s2", "detected", "2025-03-20", more);
}

// Reads the fixture that has a value for every optional key. The checks on optional fields compare
// with a plain value, which is unequal when the field is empty, so a lost key fails here too.
TEST(RecurringRecords, AFullSeriesDecodesEveryField)
{
    const auto decoded = records::decode<RecurringSeriesItem>(kFullSeries);
    ASSERT_TRUE(decoded) << decoded.error().message();
    const RecurringSeriesItem &s = *decoded;
    EXPECT_EQ(s.id, "s1");
    EXPECT_EQ(s.matchKind, "merchant");
    EXPECT_EQ(s.cadence, "monthly");
    EXPECT_EQ(s.monthlyEquivalent, 15.49);
    EXPECT_EQ(s.amountTolerance, 1.5);
    EXPECT_EQ(s.expectedDayOfMonth, 15);
    EXPECT_EQ(s.occurrenceCount, 12);
    EXPECT_EQ(s.confidence, 0.92);
    EXPECT_EQ(s.lifecycle, std::optional<records::Text>("paused"));
    // The account is itself optional, so the test stops here rather than read through an empty
    // one.
    ASSERT_TRUE(s.account);
    EXPECT_EQ(s.account->last4, "4242");
    EXPECT_EQ(s.account->type, "Credit Card");
    EXPECT_EQ(s.fieldSources, (std::map<std::string, std::string>{{"displayName", "user"}, {"kind", "detected"}}));
}

// A key left out and a key sent as null must mean the same, or a series would seem changed when
// only its spelling in the reply differs.
TEST(RecurringRecords, OptionalKeysAbsentOrNullDecodeAsNone)
{
    const auto absent = records::decode<RecurringSeriesItem>(seriesJson("s2", "detected"));
    const auto nulls = records::decode<RecurringSeriesItem>(withNulls());
    ASSERT_TRUE(absent) << absent.error().message();
    ASSERT_TRUE(nulls) << nulls.error().message();
    EXPECT_EQ(*absent, *nulls);
    // One value in any of the nine fields makes this fail. Only the absent form is looked at, and
    // the equality above extends the result to the null form.
    EXPECT_FALSE(absent->monthlyEquivalent || absent->expectedDayOfMonth || absent->lifecycle || absent->accountId
                 || absent->account || absent->categoryName || absent->categoryId || absent->latestAmount
                 || absent->fieldSources);
}

// Takes a list through decode, encode and decode. The second series comes in with nine nulls and
// must go out exactly like the short form that never had them.
TEST(RecurringRecords, TheSnapshotIsTheEncodedListAndReadsBackEqual)
{
    const auto decoded = records::decode<Series>(listJson({kFullSeries, withNulls()}));
    ASSERT_TRUE(decoded) << decoded.error().message();
    const auto encoded = records::encode(*decoded);
    // The encoded text is compared character by character, so this also depends on the fixtures
    // writing their keys in the records' field order.
    ASSERT_TRUE(encoded);
    // Keys in field order, no envelope, and optionals without a value left out rather than null.
    EXPECT_EQ(*encoded, listJson({kFullSeries, seriesJson("s2", "detected")}));
    EXPECT_EQ(encoded->find("null"), std::string::npos);
    const auto again = records::decode<Series>(*encoded);
    ASSERT_TRUE(again);
    // Dropping the nulls loses nothing: the short form reads back as the same values.
    EXPECT_EQ(*again, *decoded);
}

// Equality must include the map of field sources. Here only the source of the kind goes from
// detected to user, while the kind itself stays the same, and a comparison that skipped the map
// would miss it.
TEST(RecurringRecords, SeriesDifferingOnlyInTheirFieldSourcesDiffer)
{
    auto a = records::decode<RecurringSeriesItem>(kFullSeries).value();
    auto b = a;
    (*b.fieldSources)["kind"] = "user";
    EXPECT_NE(a, b);
}

// The identity joins the series id and the date, so s1 on 2025-03-01 is "s1-2025-03-01". Two
// occurrences of one series on one day would share it. The key named extra is unknown to the
// record and is passed over.
TEST(RecurringRecords, CalendarOccurrencesAreOnePerSeriesAndDay)
{
    const auto decoded = records::decode<std::vector<records::RecurringCalendarOccurrence>>(
        R"([{"seriesId":"s1","name":"Rent","date":"2025-03-01","amount":1650,"direction":"outflow","extra":1}])");
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(decoded->front().identity(), "s1-2025-03-01");
    EXPECT_EQ(decoded->front().amount, 1650);
}

// Colour, icon and merchant name may be missing from a history item, and each then reads as no
// value. The account's last four digits are still required.
TEST(RecurringRecords, HistoryCategoriesMayLackTheirLook)
{
    const auto decoded = records::decode<std::vector<records::RecurringHistoryItem>>(
        R"([{"_id":"t1","date":"2025-03-01","amount":-15.49,"description":"STREAMLY","account":{"_id":"a1","name":"Card","last4":"4242"},)"
        R"("category":{"_id":"c1","name":"Subscriptions"}}])");
    ASSERT_TRUE(decoded) << decoded.error().message();
    const auto &item = decoded->front();
    EXPECT_FALSE(item.merchantName);
    EXPECT_FALSE(item.category.color || item.category.icon);
    EXPECT_EQ(item.account.last4, "4242");
}

// The feed's record is a smaller view of the same reply: it takes the fields it needs and passes
// over the rest. A null category name reads as none, as it does in the full record.
TEST(RecurringRecords, TheSuggestionsFeedReadsItsFieldsOfASeries)
{
    const auto decoded =
        records::decode<std::vector<RecurringSeriesSuggestion>>(listJson({kFullSeries, seriesJson("s2", "detected", "2025-03-20",
                                                                                                  R"(,"categoryName":null)")}));
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ((*decoded)[0].categoryName, std::optional<records::Text>("Subscriptions"));
    EXPECT_EQ((*decoded)[0].kind, "subscription");
    EXPECT_EQ((*decoded)[0].expectedAmount, 15.49);
    EXPECT_FALSE((*decoded)[1].categoryName);
}

// Replaces the first `from` in `text`.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    // A text that is not found is reported by name and the input goes back unchanged. Without the
    // report, a changed fixture would show up only as a puzzling result of the case using it. Only
    // the first match is replaced.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Reduces decoding to yes or no and hides the record's type, so that one table can hold cases for
// different records.
template<class T>
std::function<bool(const std::string &)> decodes()
{
    return [](const std::string &json) { return records::decode<T>(json).has_value(); };
}

// One wrong element fails the list that contains it, and no shorter list is returned. That is why
// several cases put a good record in front of a bad one.
TEST(RecurringRecords, StrictDecodingFailsTheWholeReply)
{
    // These two are valid as they stand, and the cases below take away or change one piece each,
    // so a failure to decode can only come from that piece.
    const std::string history = R"({"_id":"t1","date":"2025-03-01","amount":-1,"description":"x",)"
                                R"("account":{"_id":"a1","name":"Card","last4":"1"},"category":{"_id":"c1","name":"Bills"}})";
    const std::string occurrence = R"({"seriesId":"s1","name":"Rent","date":"2025-03-01","amount":1,"direction":"outflow"})";
    const struct
    {
        const char *name;
        std::function<bool(const std::string &)> decode;
        std::string json;
        // The outcome expected. The cases that succeed mark the limit of the strictness: a day of
        // 15 is read where 15.5 is not, and a status the client does not know is kept as text. A
        // required key given as null fails just as a missing one does.
        bool decodes;
    } cases[] = {
        {"a day of the month of 15", decodes<RecurringSeriesItem>(), seriesJson("s", "confirmed", "", R"(,"expectedDayOfMonth":15)"), true},
        {"a day of the month of 15.5", decodes<RecurringSeriesItem>(), seriesJson("s", "confirmed", "", R"(,"expectedDayOfMonth":15.5)"),
         false},
        {"a count of 12.5", decodes<RecurringSeriesItem>(), replaced(kFullSeries, R"("occurrenceCount":12)", R"("occurrenceCount":12.5)"),
         false},
        {"an id under \"id\"", decodes<RecurringSeriesItem>(), replaced(seriesJson("s"), R"("_id")", R"("id")"), false},
        {"a status that is absent", decodes<RecurringSeriesItem>(), replaced(seriesJson("s"), R"(,"status":"confirmed")", ""), false},
        {"a status the client does not know", decodes<RecurringSeriesItem>(), seriesJson("s", "snoozed"), true},
        {"a field source that is not text", decodes<RecurringSeriesItem>(), replaced(kFullSeries, R"("kind":"detected")", R"("kind":2)"),
         false},
        {"an account without last4 fails its list", decodes<Series>(),
         listJson({seriesJson("ok"), replaced(kFullSeries, R"(,"last4":"4242")", "")}), false},
        {"a history item without a category", decodes<std::vector<records::RecurringHistoryItem>>(),
         "[" + replaced(history, R"(,"category":{"_id":"c1","name":"Bills"})", "") + "]", false},
        {"an occurrence without a direction", decodes<std::vector<records::RecurringCalendarOccurrence>>(),
         "[" + occurrence + "," + replaced(occurrence, R"(,"direction":"outflow")", "") + "]", false},
        {"an occurrence with a null name", decodes<std::vector<records::RecurringCalendarOccurrence>>(),
         "[" + replaced(occurrence, R"("Rent")", "null") + "]", false},
        {"an impact of 3 of 7", decodes<records::RecurringCategoryImpact>(), R"({"total":7,"toChange":3})", true},
        {"an impact of 1.5", decodes<records::RecurringCategoryImpact>(), R"({"total":1.5,"toChange":0})", false},
        {"a category reply without updatedCount", decodes<records::RecurringSetCategoryResult>(), R"({"count":2})", false},
        {"a merge reply of 4", decodes<records::RecurringMergeResult>(), R"({"movedCount":4})", true},
        {"a suggestion without a kind", decodes<std::vector<RecurringSeriesSuggestion>>(),
         "[" + replaced(seriesJson("s"), R"("kind":"bill",)", "") + "]", false},
    };
    // The case's name is printed on a mismatch, since the yes or no says nothing about which
    // record was read.
    for (const auto &c : cases)
        EXPECT_EQ(c.decode(c.json), c.decodes) << c.name;
}

} // namespace
} // namespace fenlark::recurring::testing
