/*
 * Damages valid JSON documents at random and checks that decoding either fails with a described
 * error or yields a value that survives another round trip. JsonSpans first maps where values and
 * members lie in the valid text, mutated() uses that map or works on bare bytes, and
 * decodeMutations() runs the loop and counts the outcomes. The generator has a fixed seed per
 * test, so a failure can be repeated. Both tests confirm that their starting document decodes
 * before they damage it.
 */
#include "backend/records/BudgetAccount.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"

#include "RecordJson.h"
#include "TransactionSamples.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// Half-open range of byte offsets: end is one past the last byte, so the length is end - begin.
struct Span
{
    std::size_t begin;
    std::size_t end;
};

// Finds the spans of every value and of every object member in compact, valid JSON, so that
// mutations can swap or drop whole values and keep the rest of the document well-formed.
class JsonSpans
{
public:
    // Scans the whole text at once but keeps only a reference to it, so the string has to outlive
    // this object. The offsets fit that exact text and no altered copy.
    explicit JsonSpans(const std::string &json)
        : m_json(json)
    {
        std::size_t at = 0;
        value(at);
    }

    std::vector<Span> values;
    std::vector<Span> members; // key through value, without the separating comma

private:
    // Recursive descent: at enters on the first byte of a value and leaves one past its last.
    // Inner values are recorded before the ones around them. For {"a":[1]} the values are 6 to 7
    // and then 5 to 8, and the member is 1 to 8. There is no skipping of whitespace.
    void value(std::size_t &at)
    {
        const std::size_t begin = at;
        const char c = m_json[at];
        if (c == '{') {
            ++at;
            while (m_json[at] != '}') {
                const std::size_t memberBegin = at;
                string(at);
                ++at; // ':'
                value(at);
                members.push_back({memberBegin, at});
                if (m_json[at] == ',')
                    ++at;
            }
            ++at;
        } else if (c == '[') {
            ++at;
            while (m_json[at] != ']') {
                value(at);
                if (m_json[at] == ',')
                    ++at;
            }
            ++at;
        } else if (c == '"') {
            string(at);
        } else {
            // A number or literal has no closing mark, so it runs up to the next comma or bracket,
            // or to the end of the text.
            while (at < m_json.size() && m_json[at] != ',' && m_json[at] != '}' && m_json[at] != ']')
                ++at;
        }
        // Leaves out the outermost value, which starts at 0, so a replacement always happens
        // inside the document.
        if (begin > 0)
            values.push_back({begin, at});
    }

    void string(std::size_t &at)
    {
        ++at;
        while (m_json[at] != '"')
            at += m_json[at] == '\\' ? 2 : 1;
        ++at;
    }

    const std::string &m_json;
};

// Mixes valid values of various kinds with numbers that overflow a double or a signed 64-bit
// integer, an escaped null character, a byte that is not valid UTF-8, and lone punctuation that
// breaks the syntax.
const char *const tokens[] = {"null", "true", "false", "0", "-1", "12.5", "1e400", "9223372036854775808", "\"\"", "\"x\"",
                              "\"12\"", "{}", "[]", "[null]", "{\"_id\":1}", "\"\\u0000\"", "\"\xff\"", ",", ":", "{", "]"};

// `spans` are those of `json`; without them only byte-level mutations apply.
std::string mutated(const std::string &json, const JsonSpans *spans, std::mt19937 &random)
{
    // Gives an index from 0 to n - 1. n must not be 0, as the remainder would be undefined; hence
    // the check for an empty text below and the checks for empty span lists in decodeMutations().
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string token = tokens[pick(std::size(tokens))];
    std::string out = json;
    // A first mutation can cut the text down to nothing, and a second one may then be applied to
    // it.
    if (out.empty())
        return token;
    // With spans all six cases can come up. Without them the result is 2 to 5, which skips the two
    // cases that read spans.
    switch (spans ? pick(6) : 2 + pick(4)) {
    case 0: { // another value in place of one
        const Span s = spans->values[pick(spans->values.size())];
        out.replace(s.begin, s.end - s.begin, token);
        break;
    }
    case 1: { // a member dropped, leaving a valid object (or a stray comma)
        const Span s = spans->members[pick(spans->members.size())];
        // The member's span excludes its comma, so the comma is removed separately. Dropping the
        // last member has none to remove: {"a":1,"b":2} becomes {"a":1,} and is no longer valid.
        const bool trailingComma = s.end < out.size() && out[s.end] == ',';
        out.erase(s.begin, s.end - s.begin + (trailingComma ? 1 : 0));
        break;
    }
    case 2: // one byte changed
        out[pick(out.size())] = static_cast<char>(random() % 256);
        break;
    case 3: { // a range deleted
        const std::size_t at = pick(out.size());
        // Removes 1 to 40 bytes, and never more than remain after the start position.
        out.erase(at, 1 + pick(std::min<std::size_t>(40, out.size() - at)));
        break;
    }
    case 4: // a token inserted
        // The extra position allows the token to be appended after the last byte.
        out.insert(pick(out.size() + 1), token);
        break;
    default: // cut short
        out.resize(pick(out.size()));
        break;
    }
    return out;
}

// The sequence of mt19937 is fixed by the standard, and plain remainders are used instead of
// library distributions, whose results may differ between implementations. The same seed therefore
// gives the same mutations.
template<class T>
void decodeMutations(const std::string &valid, std::uint32_t seed)
{
    const JsonSpans spans(valid);
    ASSERT_FALSE(spans.values.empty());
    ASSERT_FALSE(spans.members.empty());
    std::mt19937 random(seed);
    std::map<DecodeReason, int> failures;
    int decoded = 0;
    for (int round = 0; round < 6000; ++round) {
        std::string json = mutated(valid, &spans, random);
        // Now and then a second, byte-level mutation on top of the first.
        if (random() % 4 == 0)
            json = mutated(json, nullptr, random);
        const auto result = decode<T>(json);
        if (!result) {
            ++failures[result.error().reason];
            ASSERT_FALSE(result.error().message().empty());
            // Text that is not JSON has no place within a record to point at, so its path must be
            // empty.
            if (result.error().reason == DecodeReason::InvalidJson) {
                ASSERT_TRUE(result.error().path.empty()) << json;
            }
            continue;
        }
        ++decoded;
        // What decodes writes a text that decodes to the same text again.
        const auto text = encode(*result);
        ASSERT_TRUE(text.has_value()) << json;
        const auto again = decode<T>(*text);
        ASSERT_TRUE(again.has_value()) << *text;
        ASSERT_EQ(encode(*again), text) << json;
    }
    // The mutations reach the codec's own rules, not only the JSON reader.
    EXPECT_GT(decoded, 0);
    // Looking up a reason that never occurred inserts a count of 0, so the check fails normally.
    EXPECT_GT(failures[DecodeReason::InvalidJson], 0);
    EXPECT_GT(failures[DecodeReason::MissingKey], 0);
    EXPECT_GT(failures[DecodeReason::WrongKind], 0);
    EXPECT_GT(failures[DecodeReason::NullValue], 0);
}

TEST(MutatedDocumentTest, TransactionPageNeverCrashesAndFailsCleanly)
{
    // The rows include nested lists, a nested object and a name with escaped quotes, so the
    // mutations reach several levels and the scanner has to cope with escapes.
    std::vector<std::string> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(transactionJson()
                           .with({{"_id", "\"txn_" + std::to_string(i) + "\""},
                                  {"tags", R"([{"_id":"t1","name":"Trip","color":"#FF0000"}])"},
                                  {"categoryLines", R"([{"categoryId":"c1","amount":-20},{"categoryId":"c2","amount":-22.5}])"},
                                  {"categorizationDecision", decisionJson()},
                                  {"isPending", "false"},
                                  {"displayName", R"("Corner \"Market\"")"}})
                           .text());
    }
    const std::string page = R"({"page":)" + jsonArray(rows) + R"(,"isDone":false,"continueCursor":"next"})";
    ASSERT_TRUE(decode<TransactionPage>(page).has_value());
    decodeMutations<TransactionPage>(page, 1234);
}

TEST(MutatedDocumentTest, AccountListNeverCrashesAndFailsCleanly)
{
    std::vector<BudgetAccount> accounts;
    for (int i = 0; i < 5; ++i) {
        BudgetAccount a;
        a.id = "acc_" + std::to_string(i);
        a.name = "Account " + std::to_string(i);
        a.type = i % 2 ? AccountType::CreditCard : AccountType::Checking;
        a.issuer = "Bank";
        a.last4 = "000" + std::to_string(i);
        a.openingBalance = 100.5 * i;
        a.openingBalanceDate = "2023-01-01";
        a.currentBalance = -20.25 * i;
        a.creditLimit = 5000;
        a.isActive = true;
        a.syncProvider = "plaid";
        a.providerUpdatedAt = 1709251200000.0 + i;
        accounts.push_back(a);
    }
    // The spans need JSON without whitespace, which is how the encoder writes it. The comparison
    // below makes sure that the starting text holds all the accounts before it is damaged.
    const std::string list = encode(accounts).value();
    ASSERT_EQ(decode<std::vector<BudgetAccount>>(list).value(), accounts);
    decodeMutations<std::vector<BudgetAccount>>(list, 98765);
}

} // namespace
