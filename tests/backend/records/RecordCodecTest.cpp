/*
 * Checks the record codec in both directions, mostly on transactions. Decoding gives either a
 * whole record or an error with a reason and the path of the offending value; encoding gives text,
 * or no value if a number cannot be written. Most cases edit a small valid JSON object, decode it
 * and compare the outcome with a table row. Further checks send records through encode and decode
 * again, and hold the ordinary decoder against the DOM reading, value for value and error for
 * error. A small record defined near the end covers enums and their unknown spellings.
 */
#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/TransactionSummary.h"

#include "RecordJson.h"
#include "TransactionSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

struct DecodeCase
{
    // Becomes part of the GoogleTest name through the lambda at the end of the table, so it must
    // be unique there and hold only letters, digits and underscores.
    const char *name;
    // Applied to the valid sample: text replaces or adds a key, and std::nullopt takes the key
    // out, which is not the same as sending null.
    RecordJson::Edits edits;
    std::optional<DecodeReason> reason; // no value: the document decodes
    // Keys are joined by dots and list positions count from 0, as in "categoryLines[1].amount".
    // Not looked at when the case decodes.
    std::string path;

    // GoogleTest finds this by argument type and prints the name in its reports; without it a
    // failing case would be shown as raw bytes.
    friend void PrintTo(const DecodeCase &c, std::ostream *os) { *os << c.name; }
};

class TransactionDecodeTest : public ::testing::TestWithParam<DecodeCase>
{
};

// A case without a reason must only decode; the resulting values are checked in other tests. The
// streamed error text is evaluated only when the expectation fails, so error() is not called on a
// successful result.
TEST_P(TransactionDecodeTest, FollowsTheStrictRules)
{
    const auto &c = GetParam();
    const std::string json = transactionJson().with(c.edits);
    const auto result = decode<BudgetTransaction>(json);
    if (!c.reason) {
        EXPECT_TRUE(result.has_value()) << json << "\n" << result.error().message();
        return;
    }
    // Has to be an ASSERT: the lines below call error(), which needs a failed result.
    ASSERT_FALSE(result.has_value()) << json;
    EXPECT_EQ(result.error().reason, *c.reason) << result.error().message();
    EXPECT_EQ(result.error().path, c.path) << result.error().message();
}

const std::string badTag = R"([{"_id":"t1","name":"Trip"}])";

// The rows separate three sorts of field. A required one fails as MissingKey when absent and as
// NullValue when null; an optional or defaulted one accepts both. A value of the wrong kind fails
// for all three, so "isCategorySplit":"false" is an error and does not fall back to the default.
// In the last row the first split line is valid and the second has "2" as text, which gives index
// 1 in the path.
INSTANTIATE_TEST_SUITE_P(
    Rules, TransactionDecodeTest,
    ::testing::Values(
        DecodeCase{"minimal", {}, {}, ""},
        DecodeCase{"plain_id_beside_document_id_is_ignored", {{"id", R"("other")"}}, {}, ""},
        DecodeCase{"unknown_key_is_ignored", {{"merchantName", R"("Corner Market")"}}, {}, ""},
        DecodeCase{"unknown_type_text_passes", {{"type", R"("Crypto Swap")"}}, {}, ""},
        DecodeCase{"optionals_null", {{"displayName", "null"}, {"isTransfer", "null"}, {"categorizationDecision", "null"}}, {}, ""},
        DecodeCase{"defaulted_null", {{"tags", "null"}, {"categoryLines", "null"}, {"isCategorySplit", "null"}}, {}, ""},
        DecodeCase{"number_with_exponent", {{"amount", "1.2e1"}}, {}, ""},
        DecodeCase{"empty_text_is_a_value", {{"description", R"("")"}}, {}, ""},
        DecodeCase{"plain_id_instead_of_document_id", {{"_id", std::nullopt}, {"id", R"("txn_1")"}}, DecodeReason::MissingKey, "_id"},
        DecodeCase{"missing_amount", {{"amount", std::nullopt}}, DecodeReason::MissingKey, "amount"},
        DecodeCase{"null_amount", {{"amount", "null"}}, DecodeReason::NullValue, "amount"},
        DecodeCase{"amount_as_digit_text", {{"amount", R"("42")"}}, DecodeReason::WrongKind, "amount"},
        DecodeCase{"flag_as_number", {{"isPending", "1"}}, DecodeReason::WrongKind, "isPending"},
        DecodeCase{"defaulted_flag_as_text", {{"isCategorySplit", R"("false")"}}, DecodeReason::WrongKind, "isCategorySplit"},
        DecodeCase{"text_as_number", {{"description", "42"}}, DecodeReason::WrongKind, "description"},
        DecodeCase{"optional_of_wrong_kind", {{"note", "5"}}, DecodeReason::WrongKind, "note"},
        DecodeCase{"optional_record_of_wrong_kind", {{"categorizationDecision", R"("rule")"}}, DecodeReason::WrongKind, "categorizationDecision"},
        DecodeCase{"account_without_last4", {{"account", accountJson().with({{"last4", std::nullopt}})}}, DecodeReason::MissingKey, "account.last4"},
        DecodeCase{"category_without_isActive", {{"category", categoryJson().with({{"isActive", std::nullopt}})}}, DecodeReason::MissingKey, "category.isActive"},
        DecodeCase{"decision_with_fractional_version", {{"categorizationDecision", decisionJson().with({{"version", "1.5"}})}}, DecodeReason::NotWholeNumber, "categorizationDecision.version"},
        DecodeCase{"decision_without_source", {{"categorizationDecision", decisionJson().with({{"source", std::nullopt}})}}, DecodeReason::MissingKey, "categorizationDecision.source"},
        DecodeCase{"tag_without_color", {{"tags", badTag}}, DecodeReason::MissingKey, "tags[0].color"},
        DecodeCase{"tags_not_a_list", {{"tags", "{}"}}, DecodeReason::WrongKind, "tags"},
        DecodeCase{"null_tag_element", {{"tags", "[null]"}}, DecodeReason::NullValue, "tags[0]"},
        DecodeCase{"split_line_amount_as_text", {{"categoryLines", R"([{"categoryId":"c","amount":1},{"categoryId":"d","amount":"2"}])"}}, DecodeReason::WrongKind, "categoryLines[1].amount"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordCodecTest, DecodesEveryFieldWhateverTheKeyOrder)
{
    // The keys stand far from the order the encoder writes, with "_id" last, so a reader that
    // relied on that order would fail here. The version is sent as 1.0 and must arrive as the
    // whole number 1.
    const std::string json = R"({"recurringSeriesId":"rs","linkedTransactionId":"lt","transferAccountId":"ta",
        "isTransfer":true,"isCategorySplit":true,
        "categoryLines":[{"categoryId":"c1","amount":-20},{"categoryId":"c2","amount":-22.5}],
        "tags":[{"_id":"t1","name":"Trip","color":"#FF0000"}],
        "category":{"icon":"🛒","color":"#00AA00","parentCategoryId":"p","categoryGroupId":"g","isDefault":false,
                    "isSystem":true,"isActive":true,"type":"Expense","name":"Groceries","_id":"cat"},
        "account":{"last4":"1234","issuer":"First Bank","type":"Checking","name":"Everyday","_id":"acc_1"},
        "month":"2024-03","date":"2024-03-05","note":"weekly shop","isPending":false,"displayName":"Corner Market",
        "displayNameOverride":"Market","description":"CORNER MARKET 123","amount":-42.5,"type":"Expense",
        "categorizationDecision":{"resolution":"suggested","source":"bank","version":1.0},
        "accountId":"acc_1","_creationTime":1709600000000.5,"_id":"txn_1"})";
    const auto result = decode<BudgetTransaction>(json);
    ASSERT_TRUE(result.has_value()) << result.error().message();
    const BudgetTransaction &t = *result;
    EXPECT_EQ(t.id, "txn_1");
    EXPECT_EQ(t.creationTime, 1709600000000.5);
    EXPECT_EQ(t.categorizationDecision, (TransactionCategorizationDecision{1, "bank", "suggested"}));
    EXPECT_EQ(t.amount, -42.5);
    EXPECT_EQ(t.displayName, "Corner Market");
    EXPECT_EQ(t.isPending, false);
    EXPECT_EQ(t.account, (TransactionAccount{"acc_1", "Everyday", AccountType::Checking, "First Bank", "1234"}));
    EXPECT_EQ(t.category->icon, "🛒");
    EXPECT_EQ(t.category->isSystem, true);
    EXPECT_EQ(t.tags, (std::vector<Shared<BudgetTag>>{BudgetTag{"t1", "Trip", "#FF0000"}}));
    EXPECT_EQ(t.categoryLines.size(), 2u);
    EXPECT_EQ(t.categoryLines[1], (TransactionCategoryLine{"c2", -22.5}));
    EXPECT_TRUE(t.isCategorySplit);
    EXPECT_EQ(t.isTransfer, true);
    EXPECT_EQ(t.recurringSeriesId, "rs");
}

TEST(RecordCodecTest, AbsentAndNullGiveNoValueOrTheDefault)
{
    // The first text is the plain sample and the second sends null for five keys. Both must end in
    // the same state: empty lists and false for defaulted fields, no value for optional ones.
    for (const std::string &json : {transactionJson().text(),
                                   transactionJson()
                                       .with({{"tags", "null"}, {"categoryLines", "null"}, {"isCategorySplit", "null"},
                                              {"isTransfer", "null"}, {"displayName", "null"}})
                                       .text()}) {
        const auto t = decode<BudgetTransaction>(json);
        ASSERT_TRUE(t.has_value());
        EXPECT_TRUE(t->tags.empty());
        EXPECT_TRUE(t->categoryLines.empty());
        EXPECT_FALSE(t->isCategorySplit);
        EXPECT_EQ(t->isTransfer, std::nullopt); // absent is not false
        EXPECT_EQ(t->displayName, std::nullopt);
        EXPECT_EQ(t->creationTime, std::nullopt);
    }
}

TEST(RecordCodecTest, EncodesInKeyOrderWithDefaultsAndWithoutAbsentOptionals)
{
    // Each edit shows one rule in the text below: the null "tags" comes back as [], the null
    // "isTransfer" is left out, and "merchantName" and the plain "id" vanish because no field
    // reads them.
    const auto t = decode<BudgetTransaction>(
        transactionJson().with({{"tags", "null"}, {"isTransfer", "null"}, {"merchantName", R"("X")"}, {"id", R"("y")"}}).text());
    ASSERT_TRUE(t.has_value());
    // Compares the exact text, so a change in field order or a new defaulted field shows up here.
    EXPECT_EQ(encode(*t),
              R"({"_id":"txn_1","accountId":"acc_1","type":"Expense","amount":-42.5,"description":"CORNER MARKET 123",)"
              R"("date":"2024-03-05","month":"2024-03",)"
              R"("account":{"_id":"acc_1","name":"Everyday","type":"Checking","issuer":"First Bank","last4":"1234"},)"
              R"("category":{"_id":"cat_groceries","name":"Groceries","type":"Expense","isActive":true},)"
              R"("tags":[],"categoryLines":[],"isCategorySplit":false})");
}

// Supplies values that are easy to lose on the way through JSON. Callers get a fresh record each
// time and may spoil one field without affecting the next case.
BudgetTransaction fullTransaction()
{
    BudgetTransaction t;
    t.id = "txn_9";
    t.creationTime = 1709600000000.25;
    t.accountId = "acc_2";
    t.categorizationDecision = TransactionCategorizationDecision{1, "household_history", "automatic"};
    t.type = "Refund/Return";
    t.amount = 0.1 + 0.2; // not a short decimal: must still read back exactly
    // Needs escapes for the line break, quotes, backslash and tab, and carries a character outside
    // ASCII.
    t.description = "Line\nbreak \"quoted\" \\ tab\t café";
    // Set but empty: it must come back as an empty text, not as no value.
    t.displayNameOverride = "";
    t.displayName = "  spaced  ";
    t.isPending = true;
    t.note = "n";
    t.date = "2024-12-31";
    t.month = "2024-12";
    t.account = TransactionAccount{"acc_2", "Card", AccountType::CreditCard, "Issuer", "0001"};
    t.category = BudgetCategory{"c", "Refunds", "Income", false, false, true, "g", "p", "#123456", "↩️"};
    t.tags = {BudgetTag{"t1", "A", "#000000"}, BudgetTag{"t2", "B", "#FFFFFF"}};
    t.categoryLines = {{"c", 0.1}, {"d", 0.2}};
    t.isCategorySplit = true;
    // False is a value here and must not turn into an absent optional.
    t.isTransfer = false;
    t.transferAccountId = "acc_3";
    t.linkedTransactionId = "txn_8";
    t.recurringSeriesId = "rs_1";
    return t;
}

TEST(RecordCodecTest, EncodeThenDecodeGivesAnEqualRecord)
{
    const BudgetTransaction full = fullTransaction();
    const auto fullText = encode(full);
    ASSERT_TRUE(fullText.has_value());
    EXPECT_EQ(decode<BudgetTransaction>(*fullText).value(), full);

    // The counterpart of the full record: its absent optionals are left out of the text and must
    // still be absent after reading it back.
    const auto minimal = decode<BudgetTransaction>(transactionJson().text()).value();
    EXPECT_EQ(decode<BudgetTransaction>(encode(minimal).value()).value(), minimal);

    // The second summary has an optional of 0, which must stay apart from no value, and a negative
    // count. Since -0.0 equals 0.0 as a double, comparing the two does not show whether the sign
    // was kept.
    for (const TransactionSummary &summary : {TransactionSummary{1000.5, 250.25, 750.25, std::nullopt, std::nullopt, 12},
                                              TransactionSummary{0, -0.0, 1e-9, 3.5, 0, -7}}) {
        EXPECT_EQ(decode<TransactionSummary>(encode(summary).value()).value(), summary);
    }

    const std::vector<BudgetTransaction> list{full, minimal};
    EXPECT_EQ(decode<std::vector<BudgetTransaction>>(encode(list).value()).value(), list);
}

TEST(RecordCodecTest, NonFiniteNumberFailsTheEncoding)
{
    // JSON has no notation for NaN or infinity, so the encoder must give up instead of writing
    // text that no reader accepts.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        BudgetTransaction amount = fullTransaction();
        amount.amount = bad;
        EXPECT_EQ(encode(amount), std::nullopt);

        BudgetTransaction nested = fullTransaction();
        // Negating also covers minus infinity; a NaN stays a NaN. The bad number sits in the last
        // split line of the second list element, so it is found only after much valid text has
        // been produced, and the whole result must still be dropped.
        nested.categoryLines.back().amount = -bad;
        EXPECT_EQ(encode(std::vector<BudgetTransaction>{fullTransaction(), nested}), std::nullopt);

        BudgetTransaction optionalNumber = fullTransaction();
        optionalNumber.creationTime = bad;
        EXPECT_EQ(encode(optionalNumber), std::nullopt);
    }
}

struct IntegerCase
{
    const char *json;
    std::optional<std::int64_t> value;
    // The default lets rows that expect a value leave the reason out; it is not read for them.
    DecodeReason reason = DecodeReason::InvalidJson;
};

TEST(RecordCodecTest, IntegerFieldsAcceptOnlyWholeNumbersInRange)
{
    // The rows turn on the range of a signed 64-bit integer, -2^63 to 2^63-1. Plain digits are
    // exact, so 9223372036854775807 fits. Written as 9.223372036854775807e18 the same number
    // becomes a double, the nearest one is 2^63, and that is one too large. The lower limit is
    // itself a power of two, so -9.223372036854775808e18 is exact and passes. 1e-300 must fail as
    // not whole and may not be cut down to 0.
    const IntegerCase cases[] = {
        {"12", 12},
        {"12.0", 12},
        {"1.2e1", 12},
        {"-0.0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"-9.223372036854775808e18", std::numeric_limits<std::int64_t>::min()},
        {"12.5", std::nullopt, DecodeReason::NotWholeNumber},
        {"1e-300", std::nullopt, DecodeReason::NotWholeNumber},
        {"9223372036854775808", std::nullopt, DecodeReason::NotRepresentable},
        {"9.223372036854775807e18", std::nullopt, DecodeReason::NotRepresentable}, // rounds to 2^63
        {"1e19", std::nullopt, DecodeReason::NotRepresentable},
        {"-1e300", std::nullopt, DecodeReason::NotRepresentable},
        {R"("12")", std::nullopt, DecodeReason::WrongKind},
        {"true", std::nullopt, DecodeReason::WrongKind},
        {"null", std::nullopt, DecodeReason::NullValue},
        {"1e400", std::nullopt, DecodeReason::InvalidJson}, // the reader refuses it outright
    };
    for (const auto &c : cases) {
        // The case is pasted in unquoted, so a row that wants a JSON string brings its own quotes.
        const std::string json = std::string(R"({"totalIncome":1,"totalExpenses":2,"netChange":-1,"transactionCount":)") + c.json + "}";
        const auto result = decode<TransactionSummary>(json);
        if (c.value) {
            ASSERT_TRUE(result.has_value()) << c.json << ": " << result.error().message();
            EXPECT_EQ(result->transactionCount, *c.value) << c.json;
        } else {
            ASSERT_FALSE(result.has_value()) << c.json;
            EXPECT_EQ(result.error().reason, c.reason) << c.json << ": " << result.error().message();
            // Text that cannot be read as JSON is not tied to a field, so only the other reasons
            // must name one.
            if (c.reason != DecodeReason::InvalidJson) {
                EXPECT_EQ(result.error().path, "transactionCount");
            }
        }
    }
}

TEST(RecordCodecTest, OneBadTransactionFailsTheWholePage)
{
    // The middle one of three transactions lacks its amount. No shortened page with the two good
    // ones may come back, and the path must name position 1.
    const std::string page = R"({"page":)" +
                             jsonArray({transactionJson(), transactionJson().with({{"amount", std::nullopt}}), transactionJson()}) +
                             R"(,"isDone":false,"continueCursor":"c2"})";
    const auto result = decode<TransactionPage>(page);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().path, "page[1].amount");
    EXPECT_EQ(result.error().message(), "page[1].amount: missing key");

    // An empty page is valid, but the cursor is still required: an empty text will do, even on the
    // last page, whereas leaving it out fails. A null "isDone" is refused as well and not taken as
    // false.
    const auto empty = decode<TransactionPage>(R"({"page":[],"isDone":true,"continueCursor":""})");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->page.empty());
    EXPECT_TRUE(empty->isDone);
    EXPECT_EQ(empty->continueCursor, "");
    EXPECT_FALSE(decode<TransactionPage>(R"({"page":[],"isDone":true})").has_value());
    EXPECT_FALSE(decode<TransactionPage>(R"({"page":[],"isDone":null,"continueCursor":""})").has_value());
}

struct DocumentCase
{
    const char *json;
    DecodeReason reason;
    const char *path;
};

TEST(RecordCodecTest, WholeDocumentFailuresNameTheirReason)
{
    // The path is empty when the text or its root is at fault, and names a key only once an object
    // has been entered, as with "color". The third row is a complete tag followed by a stray x,
    // which must not be ignored. In the last row the byte C3 opens a two-byte UTF-8 sequence that
    // 28 cannot continue.
    const DocumentCase cases[] = {
        {"", DecodeReason::InvalidJson, ""},
        {"{", DecodeReason::InvalidJson, ""},
        {R"({"_id":"a","name":"b","color":"c"} x)", DecodeReason::InvalidJson, ""},
        {"[]", DecodeReason::WrongKind, ""},
        {"null", DecodeReason::NullValue, ""},
        {R"({"_id":"a","name":"b","color":7})", DecodeReason::WrongKind, "color"},
        {"{\"_id\":\"a\",\"name\":\"\xC3\x28\",\"color\":\"c\"}", DecodeReason::InvalidJson, ""},
    };
    for (const auto &c : cases) {
        const auto result = decode<BudgetTag>(c.json);
        ASSERT_FALSE(result.has_value()) << c.json;
        EXPECT_EQ(result.error().reason, c.reason) << c.json << ": " << result.error().message();
        EXPECT_EQ(result.error().path, c.path) << c.json;
        // The message must say something even when there is no path to put in front.
        EXPECT_FALSE(result.error().message().empty());
    }
}

TEST(RecordCodecTest, EmptyAndLargeDocuments)
{
    // A default string_view has a null data pointer as well as length 0, so this is a different
    // input from the "" literal.
    const auto nothing = decode<BudgetTag>(std::string_view{});
    ASSERT_FALSE(nothing.has_value());
    EXPECT_EQ(nothing.error().reason, DecodeReason::InvalidJson);

    // Above the size the thread's reader keeps buffers for; read by a reader of its own.
    std::vector<BudgetTag> many(16000, BudgetTag{"tag_0123456789abcdef", std::string(260, 'n'), "#ABCDEF"});
    const std::string text = encode(many).value();
    // Keeps the sample honest: each tag takes 318 bytes, so 16000 with their commas come to about
    // 5.1 million, against a limit of 4194304. If the tags shrank below it, the test would pass
    // without reaching the large case.
    ASSERT_GT(text.size(), std::size_t{4} << 20);
    const auto decoded = decode<std::vector<BudgetTag>>(text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, many);
    // A small document right after the large one shows that the thread can still decode as usual.
    EXPECT_EQ(decode<BudgetTag>(R"({"_id":"a","name":"b","color":"c"})").value(), (BudgetTag{"a", "b", "c"}));
}

TEST(RecordCodecTest, TopLevelListsOptionalsAndScalars)
{
    const auto categories = decode<std::vector<BudgetCategory>>(jsonArray({categoryJson(), categoryJson().with({{"_id", R"("b")"}})}));
    ASSERT_TRUE(categories.has_value());
    EXPECT_EQ(categories->size(), 2u);
    EXPECT_EQ((*categories)[1].id, "b");

    // There are two layers here: the outer result says that decoding worked, the inner optional
    // that the document was null.
    const auto missing = decode<std::optional<BudgetTransaction>>("null");
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->has_value());
    const auto present = decode<std::optional<BudgetTransaction>>(transactionJson().text());
    ASSERT_TRUE(present.has_value());
    EXPECT_EQ((*present)->id, "txn_1");
    // An empty object does not count as absent. It is read as a transaction and fails on its
    // missing keys.
    const auto empty = decode<std::optional<BudgetTransaction>>("{}");
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error().reason, DecodeReason::MissingKey);

    EXPECT_EQ(decode<double>("3").value(), 3.0);
    EXPECT_EQ(decode<std::string>(R"("x")").value(), "x");
    EXPECT_EQ(encode(std::optional<TransactionSummary>{}), "null");
    EXPECT_EQ(encode(std::vector<BudgetTag>{}), "[]");

    // A padded buffer decodes without a copy and gives the same result.
    const simdjson::padded_string padded(transactionJson().text());
    // The view does not own its bytes, so the padded string has to live until decoding is done.
    // simdjson may read a little past the end of the text, which is what the padding is for.
    EXPECT_EQ(decode<BudgetTransaction>(simdjson::padded_string_view(padded)).value(),
              decode<BudgetTransaction>(transactionJson().text()).value());
}

// A key sent twice is read twice and the later value wins whole, whichever of the two texts
// is longer and whether either fits a string's own buffer or not.
TEST(RecordCodecTest, ARepeatedKeyKeepsTheLaterValueWhole)
{
    const std::string shortText = "Trip";
    // Fifteen characters is the most that libstdc++ and MSVC keep inside a std::string, so one
    // more letter moves the text to the heap.
    const std::string edge = std::string(15, 'e');
    const std::string longText = "a tag name well past the size a string keeps inline";
    // The pairs grow, shrink and cross the inline limit. A shorter later text must leave no tail
    // of the first one, and in the last pair an empty text must wipe out a long one.
    const std::pair<std::string, std::string> cases[] = {
        {shortText, longText}, {longText, shortText}, {longText, longText + longText},
        {edge, shortText},     {shortText, edge},     {edge, edge + "f"},
        {longText, ""},
    };
    for (const auto &[first, later] : cases) {
        // The color between the two names makes sure that the repeat is caught even when the keys
        // are not neighbours.
        const std::string json = R"({"_id":"t1","name":")" + first + R"(","color":"#FFB300","name":")" + later + R"("})";
        const auto tag = decode<BudgetTag>(json);
        ASSERT_TRUE(tag.has_value()) << json;
        EXPECT_EQ(tag->name, later) << json;
        EXPECT_EQ(tag->id, "t1");
    }
}

// The quick reading gives what the DOM reading gives, value or error, also where it reads values
// no field asks for, values it has read before (the second row's shared ones) and malformed text.
TEST(RecordCodecTest, TheQuickReadingAnswersAsTheDomReading)
{
    const struct
    {
        const char *name;
        RecordJson::Edits edits; // of the second row
        // Added behind the closing brace. A lone "-" is a marker and not part of the document: it
        // asks for the brace to be taken away.
        std::string after;       // after the page
        // Stated by hand for each row, so a mistake that both readings share is still caught.
        bool decodes;
    } cases[] = {
        {"plain", {}, "", true},
        {"escaped_texts", {{"description", R"("A\"B\u00e9\n")"}, {"note", R"("\ud83d\ude00")"}}, "", true},
        {"unknown_values_of_every_kind", {{"extra", R"({"a":[1,-2.5e3,true,false,null,"x\ty",{}],"b":[]})"}}, "", true},
        {"unknown_literal_misspelt", {{"extra", "tru"}}, "", false},
        {"unknown_text_bad_escape", {{"extra", R"("a\xb")"}}, "", false},
        {"unknown_number_leading_zero", {{"extra", "[01]"}}, "", false},
        {"unknown_deep_nesting", {{"extra", std::string(2000, '[') + std::string(2000, ']')}}, "", false},
        {"unknown_nesting_within_limits", {{"extra", std::string(200, '[') + std::string(200, ']')}}, "", true},
        {"integer_past_64_bits", {{"amount", "123456789012345678901234"}}, "", false},
        {"large_unsigned_amount", {{"amount", "18446744073709551615"}}, "", true},
        {"long_mantissas", {{"amount", "0.1234567890123456789012"}, {"extra", "[-9.223372036854775808e18]"}}, "", true},
        {"escaped_key", {{"amount", std::nullopt}, {"\\u0061mount", "-3"}}, "", true},
        {"null_required", {{"date", "null"}}, "", false},
        {"nul_optional", {{"isPending", "nul"}}, "", false},
        {"shared_value_respaced", {{"category", R"( {"_id" : "cat_groceries", "name":"Groceries","type":"Expense","isActive":true} )"}}, "", true},
        {"shared_value_wrong_kind", {{"account", R"({"_id":"acc_1","name":7})"}}, "", false},
        {"repeated_shared_key", {{"category", categoryJson().text() + R"(,"category":{"_id":"c2","name":"N","type":"Income","isActive":false})"}}, "", true},
        {"repeated_shared_key_then_incomplete", {{"category", categoryJson().text() + R"(,"category":{"_id":"c2"})"}}, "", false},
        {"text_after_the_root", {}, " x", false},
        {"second_root", {}, "{}", false},
        {"unclosed", {}, "-", false},
    };
    for (const auto &c : cases) {
        const std::string first = transactionJson().text();
        // The first row is the plain sample, so its account and category have been read once by
        // the time the second row repeats, respaces or breaks them.
        std::string json = R"({"page":[)" + first + "," + transactionJson().with(c.edits).text()
                         + R"(],"isDone":true,"continueCursor":""})" + c.after;
        // Removes two characters, the marker itself and the closing brace in front of it.
        if (c.after == "-")
            json.resize(json.size() - 2); // no closing brace
        SCOPED_TRACE(c.name);
        const auto quick = decode<TransactionPage>(json);
        const auto dom = detail::decodeByDom<TransactionPage>(json);
        ASSERT_EQ(quick.has_value(), c.decodes) << (quick ? "" : quick.error().message());
        ASSERT_EQ(dom.has_value(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(quick->page, dom->page);
            // Covers what the line above does not look at, "isDone" and the cursor, and any
            // difference that equality of the rows would pass over.
            EXPECT_EQ(encode(*quick), encode(*dom));
        } else {
            // The readings must agree on the error too, not merely on the fact that they failed.
            EXPECT_EQ(quick.error(), dom.error()) << quick.error().message() << " / " << dom.error().message();
        }
    }
}

TEST(RecordCodecTest, DecodeElementReadsPartOfALargerDocument)
{
    // Must outlive the elements: root and root["value"] point into memory the parser owns, and
    // another parse with it would invalidate them.
    simdjson::dom::parser parser;
    const std::string json = R"({"value":)" + transactionJson().text() + "}";
    simdjson::dom::element root = parser.parse(json);
    const auto t = decodeElement<BudgetTransaction>(root["value"]);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->description, "CORNER MARKET 123");
}

} // namespace

namespace {

// Unknown has no spelling in the table below; it is what any unlisted text is read as.
enum class Tint { Red, Blue, Unknown };

constexpr auto backendSpellings(Tint)
{
    // The 2 is the number of spelled values and has to grow with the table. The last argument is
    // the fallback, kept outside the table.
    return EnumSpellings<Tint, 2>{{{{Tint::Red, "red"}, {Tint::Blue, "blue"}}}, Tint::Unknown};
}

// Reads the same enum in two ways: the plain member forgets a text it does not know, while the
// Spelled one remembers it for writing back.
struct Swatch
{
    Tint tint = Tint::Red;
    Spelled<Tint> kept;

    bool operator==(const Swatch &) const = default;

    // The order of this list is the order in which the keys are written.
    template<class R = Swatch>
    static constexpr auto jsonFields() { return fieldList(required("tint", &R::tint), required("kept", &R::kept)); }
};

} // namespace

TEST(RecordCodecTest, EnumsReadTheirSpellingsAndAnyOtherTextAsTheFallback)
{
    const struct
    {
        const char *text;
        Tint tint;
        const char *written; // what the plain enum writes back
        const char *keptWritten;
    } cases[] = {
        {"red", Tint::Red, "red", "red"},
        {"blue", Tint::Blue, "blue", "blue"},
        {"Blue", Tint::Unknown, "", "Blue"}, // exact, case included
        {"teal", Tint::Unknown, "", "teal"},
        {"", Tint::Unknown, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::string json = std::string(R"({"tint":")") + c.text + R"(","kept":")" + c.text + R"("})";
        const auto swatch = decode<Swatch>(json);
        ASSERT_TRUE(swatch.has_value()) << swatch.error().message();
        EXPECT_EQ(swatch->tint, c.tint);
        // An unknown text equals the plain Tint::Unknown, yet two different unknown texts are
        // unequal to each other, as the last check shows. Comparing both with the plain enum
        // therefore does not prove them the same.
        EXPECT_EQ(swatch->kept, c.tint);
        EXPECT_EQ(encode(*swatch), std::string(R"({"tint":")") + c.written + R"(","kept":")" + c.keptWritten + R"("})");
        // For "teal" the first text written is {"tint":"","kept":"teal"}. The empty tint is read
        // as Unknown again and the kept text is still there, so the two records are equal although
        // the plain spelling was lost.
        const auto again = decode<Swatch>(*encode(*swatch));
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(*again == *swatch) << "the kept text survives a round trip";
    }
    // The fallback is for texts alone; a number or a null remains an error.
    EXPECT_EQ(decode<Swatch>(R"({"tint":1,"kept":"red"})").error().reason, DecodeReason::WrongKind);
    EXPECT_EQ(decode<Swatch>(R"({"tint":"red","kept":null})").error().reason, DecodeReason::NullValue);
    EXPECT_FALSE(Spelled<Tint>(Tint::Blue) == Spelled<Tint>::read("teal"));
    EXPECT_FALSE(Spelled<Tint>::read("teal") == Spelled<Tint>::read("mauve")) << "two unknown texts are not the same value";
}
