/*
 * Checks the JSON writer in two ways: by comparing its text with the exact bytes expected, and by
 * reading that text back with simdjson as an independent parser. The fixed cases cover escaping,
 * comma placement, number formats and the failure state that finish() reports and clears. The
 * random cases at the end use fixed seeds, so a failure repeats on the next run, and ask only for
 * what must hold for arbitrary input: valid JSON, and the same value back.
 */
#include "platform/json/JsonWriter.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using fenlark::json::JsonWriter;

namespace {

std::string quotedJson(std::string_view text)
{
    std::string out;
    JsonWriter::appendQuoted(out, text);
    return out;
}

// Reads a JSON string back with simdjson, which also proves the output is valid JSON.
std::string parsedString(const std::string &json)
{
    simdjson::dom::parser parser;
    std::string_view value;
    EXPECT_EQ(parser.parse(json).get_string().get(value), simdjson::SUCCESS) << json;
    // Copied out because the view points into memory of the parser, which is gone when the
    // function returns.
    return std::string(value);
}

// One string and its two expected forms. For valid UTF-8, readBack equals input. For invalid input
// it cannot, because the writer puts the replacement character U+FFFD in place of the bad bytes,
// and that is what a reader then sees.
struct EscapeCase
{
    const char *name;
    std::string input;
    std::string expected;
    std::string readBack; // what a JSON reader gets back from the output

    friend void PrintTo(const EscapeCase &c, std::ostream *os) { *os << c.name; }
};

class JsonWriterEscapeTest : public testing::TestWithParam<EscapeCase>
{
};

TEST_P(JsonWriterEscapeTest, WritesValidEscapedString)
{
    const auto &c = GetParam();
    const std::string out = quotedJson(c.input);
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(parsedString(out), c.readBack);
}

// Invalid UTF-8 gets one U+FFFD (EF BF BD) per bad byte, not one per sequence: the two bytes of
// truncated_at_end give two, the three of surrogate give three, the four of above_max_code_point
// give four. The zero byte in other_controls is added as std::string(1, '\0'), since a string
// built from a plain literal would stop at it.
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonWriterEscapeTest,
    testing::Values(
        EscapeCase{"empty", "", R"("")", ""},
        EscapeCase{"plain", "Coffee shop", R"("Coffee shop")", "Coffee shop"},
        EscapeCase{"quote_and_backslash", R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")", R"(say "hi" \ bye)"},
        EscapeCase{"short_escapes", "a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")", "a\nb\tc\rd\be\ff"},
        EscapeCase{"other_controls", std::string("\x01\x1f", 2) + std::string(1, '\0'),
                   R"("\u0001\u001f\u0000")", std::string("\x01\x1f", 2) + std::string(1, '\0')},
        EscapeCase{"slash_and_del_pass", "a/b\x7f", "\"a/b\x7f\"", "a/b\x7f"},
        EscapeCase{"multibyte_passes", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x95", "\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x95\"",
                   "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x95"},
        EscapeCase{"lone_continuation", "a\x80z", "\"a\xEF\xBF\xBDz\"", "a\xEF\xBF\xBDz"},
        EscapeCase{"truncated_at_end", "ab\xE2\x82", "\"ab\xEF\xBF\xBD\xEF\xBF\xBD\"", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"above_max_code_point", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"max_code_point_passes", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\"", "\xF4\x8F\xBF\xBF"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JsonWriterTest, PlacesCommasInNestedContainers)
{
    JsonWriter w;
    // Commas depend on the nesting level: none after an opening bracket or a key, one between
    // siblings, also when the sibling before was a container that has just closed. raw() takes
    // part in this as a value, while its own text goes in unchanged.
    w.beginObject()
        .key("type").string("Connect")
        .key("empty").beginObject().endObject()
        .key("list").beginArray().integer(1).beginArray().endArray().beginObject().key("a").null().endObject().boolean(false).endArray()
        .key("ok").boolean(true)
        .key("raw").raw(R"({"x":[1,2]})")
        .endObject();
    EXPECT_EQ(w.text(), R"({"type":"Connect","empty":{},"list":[1,[],{"a":null},false],"ok":true,"raw":{"x":[1,2]}})");
    EXPECT_FALSE(w.failed());
}

TEST(JsonWriterTest, TopLevelScalarsAndReuseAfterFinish)
{
    JsonWriter w;
    w.string("x");
    EXPECT_EQ(w.finish(), std::optional<std::string>(R"("x")"));
    // finish() has emptied the writer: if "x" were still in it, the next result would not be a
    // bare [].
    w.beginArray().endArray();
    EXPECT_EQ(w.finish(), std::optional<std::string>("[]"));
}

TEST(JsonWriterTest, KeysAreEscaped)
{
    JsonWriter w;
    w.beginObject().key("a\"b\n").integer(1).endObject();
    EXPECT_EQ(w.text(), R"({"a\"b\n":1})");
}

struct NumberCase
{
    double value;
    const char *expected;
};

TEST(JsonWriterTest, NumbersUseShortestRoundTripText)
{
    // The text is the shortest that reads back as the same double, so 123456789012345678.0 ends in
    // 680: the digits beyond that carry nothing. 999999999999999999.0 has no double of its own and
    // is already 1e18 when the writer gets it. Negative zero keeps its sign and its fraction,
    // while 12.0 drops the fraction.
    const NumberCase cases[] = {
        {0.0, "0"},          {-0.0, "-0.0"},       {12.0, "12"},       {1.5, "1.5"},
        {0.1, "0.1"},        {-2.125, "-2.125"}, {1e21, "1e+21"},    {1234567.89, "1234567.89"},
        {5e-324, "5e-324"},  {1.7976931348623157e308, "1.7976931348623157e+308"},
        {123456789012345678.0, "123456789012345680"}, {-757449717349091377152.0, "-7.574497173490914e+20"},
        {1e19, "1e+19"},     {1709600000000.0, "1709600000000"}, {0.000001, "0.000001"},
        {1e-7, "1e-07"},     {999999999999999999.0, "1e+18"},     {-123.456e-9, "-1.23456e-07"},
    };
    for (const auto &c : cases) {
        JsonWriter w;
        w.number(c.value);
        EXPECT_EQ(w.text(), c.expected);
    }
}

TEST(JsonWriterTest, NonFiniteNumberFailsTheWholeText)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        JsonWriter w;
        // JSON has no form for NaN or infinity. The bad number sits behind a good one and the
        // object is closed properly, yet finish() gives no text at all rather than a part of it.
        w.beginObject().key("a").number(1).key("b").number(bad).endObject();
        EXPECT_TRUE(w.failed());
        EXPECT_EQ(w.finish(), std::nullopt);
        // finish() resets the failure for the next use.
        w.number(2);
        EXPECT_EQ(w.finish(), std::optional<std::string>("2"));
    }
}

TEST(JsonWriterTest, IntegersAtTheLimits)
{
    JsonWriter w;
    // The smallest value has no positive counterpart in 64 bits, so writing a minus and then the
    // negated number would overflow.
    w.beginArray()
        .integer(std::numeric_limits<std::int64_t>::min())
        .integer(std::numeric_limits<std::int64_t>::max())
        .integer(0)
        .endArray();
    EXPECT_EQ(w.text(), "[-9223372036854775808,9223372036854775807,0]");
}

TEST(JsonWriterTest, RandomFiniteDoublesReadBackBitForBit)
{
    std::mt19937_64 random(20240611);
    simdjson::dom::parser parser;
    int checked = 0;
    while (checked < 20000) {
        // Random bits instead of random values: every exponent is equally likely, so tiny, huge
        // and subnormal numbers all turn up. NaN and infinity come up too; they are skipped and
        // not counted.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        ++checked;
        JsonWriter w;
        w.number(value);
        double back = 0;
        ASSERT_EQ(parser.parse(w.text()).get_double().get(back), simdjson::SUCCESS) << w.text();
        // Compared as bits because == takes 0.0 and -0.0 for equal.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << w.text();
    }
}

TEST(JsonWriterTest, RandomBytesAlwaysGiveValidJsonStrings)
{
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 39, so the empty string is among them.
        std::string bytes(random() % 40, '\0');
        for (auto &b : bytes)
            b = static_cast<char>(random() % 256);
        const std::string out = quotedJson(bytes);
        // Lives until the end of the round, as back points into it.
        simdjson::dom::parser parser;
        std::string_view back;
        ASSERT_EQ(parser.parse(out).get_string().get(back), simdjson::SUCCESS);
        // Valid UTF-8 input must come back unchanged.
        if (simdjson::validate_utf8(bytes.data(), bytes.size())) {
            // A random byte is ASCII half of the time, so mainly the empty and short strings get
            // this far. For the others, parsing as valid JSON is all that is asked.
            EXPECT_EQ(back, bytes);
        }
    }
}

} // namespace
