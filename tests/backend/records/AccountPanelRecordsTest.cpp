// The account panel's statement and recorded values, decoded from answers the embedded backend
// gives (captured from its functions for the demo household).
#include "backend/records/AccountValueEntry.h"
#include "backend/records/CardStatement.h"
#include "backend/records/RecordCodec.h"

#include "RecordJson.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// A stale statement with a due date; the minimum payment left out as the backend does when the
// account has none.
const RecordJson statementJson({{"statementBalance", "842.17"}, {"statementDate", R"("2025-02-20")"}, {"postedPayments", "300"},
                                {"estimatedRemaining", "542.17"}, {"stale", "true"},
                                {"explanation", R"("Posted payments are the card payments recorded since the statement closed; the remaining amount is the statement balance less those payments.")"},
                                {"availability", R"("stale")"},
                                {"availabilityMessage", R"("The bank has not updated this statement lately, so these figures may be out of date.")"},
                                {"dueDate", R"("2025-03-17")"}});

// Absence comes in three forms here: the whole answer is null, a key is left out, or a key holds
// null. All three must decode without an error and give an empty optional.
TEST(CardStatementTest, DecodesTheBackendsAnswerAndItsNull)
{
    const auto statement = decode<std::optional<CardStatement>>(statementJson.text());
    // Two checks: the outer one says that decoding worked, the inner one that the answer held a
    // statement and was not null.
    ASSERT_TRUE(statement && *statement);
    const CardStatement &s = **statement;
    EXPECT_EQ(s.statementBalance, 842.17);
    EXPECT_EQ(s.statementDate, std::optional<Text>("2025-02-20"));
    EXPECT_EQ(s.dueDate, std::optional<Text>("2025-03-17"));
    // The shared JSON has no minimumPayment key, so this covers a missing optional field; the null
    // ones follow below.
    EXPECT_EQ(s.minimumPayment, std::nullopt);
    EXPECT_EQ(s.postedPayments, 300);
    EXPECT_EQ(s.estimatedRemaining, 542.17);
    EXPECT_TRUE(s.stale);
    // A statement can be present with all its figures and still not be available, as here with
    // availability "stale".
    EXPECT_FALSE(s.isAvailable());

    const auto none = decode<std::optional<CardStatement>>("null");
    // Null is a successful answer, so the outer result holds a value and only the inner optional
    // is empty. Treating it as a failure would turn an account without a statement into an error.
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, std::nullopt);

    const auto nulls = decode<CardStatement>(statementJson.with({{"statementBalance", "null"}, {"dueDate", "null"}}).text());
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->statementBalance, std::nullopt);
    EXPECT_EQ(nulls->dueDate, std::nullopt);
}

TEST(CardStatementTest, ARequiredFieldMissingNullOrMistypedFailsTheWhole)
{
    const struct
    {
        // An edit with nullopt removes the key, while a text replaces its raw JSON value; that is
        // why strings carry their own quotes.
        RecordJson::Edits edits;
        DecodeReason reason;
        // Where decoding stopped, so that a failure for the right reason at the wrong field does
        // not pass.
        const char *path;
    } cases[] = {
        {{{"postedPayments", std::nullopt}}, DecodeReason::MissingKey, "postedPayments"},
        {{{"stale", "null"}}, DecodeReason::NullValue, "stale"},
        {{{"availabilityMessage", std::nullopt}}, DecodeReason::MissingKey, "availabilityMessage"},
        {{{"explanation", "1"}}, DecodeReason::WrongKind, "explanation"},
        {{{"minimumPayment", R"("25")"}}, DecodeReason::WrongKind, "minimumPayment"},
    };
    // The minimumPayment row shows that optional does not mean lenient: the key may be missing,
    // but the string "25" is not read as a number and fails the whole record.
    for (const auto &c : cases)
        EXPECT_TRUE(decodeFailsAt<CardStatement>(statementJson.with(c.edits).text(), c.reason, c.path)) << c.path;
}

TEST(AccountValueEntryTest, DecodesTheNewestFirstListAsSent)
{
    const auto values = decode<std::vector<AccountValueEntry>>(
        R"([{"_id":"v2","date":"2025-03-01","value":452000,"source":"manual"},)"
        R"({"_id":"v1","date":"2025-02-01","value":449500.5,"source":"bank"},)"
        R"({"_id":"v0","date":"2025-01-01","value":0,"source":"csv"}])");
    ASSERT_TRUE(values);
    // The order is compared too, so the list must come through unsorted. The last entry shows that
    // 0 is a real value and not an absent one.
    const std::vector<AccountValueEntry> expected{{"v2", "2025-03-01", 452000, "manual"},
                                                  {"v1", "2025-02-01", 449500.5, "bank"},
                                                  {"v0", "2025-01-01", 0, "csv"}};
    EXPECT_EQ(*values, expected);
    EXPECT_EQ(roundTripped(expected.front()), expected.front());

    const RecordJson entry({{"_id", R"("v1")"}, {"date", R"("2025-02-01")"}, {"value", "1"}, {"source", R"("bank")"}});
    // Each key is removed in turn from a full entry, so no field may quietly fall back to a
    // default.
    for (const char *key : {"_id", "date", "value", "source"})
        EXPECT_TRUE(decodeFailsAt<AccountValueEntry>(entry.with({{key, std::nullopt}}).text(), DecodeReason::MissingKey, key)) << key;
}

} // namespace
