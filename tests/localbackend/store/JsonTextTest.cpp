#include "localbackend/store/JsonText.h"
#include "localbackend/store/StoredJson.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <limits>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

// What QJsonDocument writes for the value, the text that stored documents and results had.
std::string qtText(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2).toStdString();
}

QJsonValue parsed(const char *json) { return QJsonDocument::fromJson(json).array().at(0); }

QString withUnits(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t u : units)
        text.append(QChar(u));
    return text;
}

} // namespace

TEST(JsonText, WritesWhatQJsonDocumentWrites)
{
    const struct {
        const char *name;
        QJsonValue value;
    } cases[] = {
        {"null", QJsonValue::Null},
        {"undefined", QJsonValue::Undefined},
        {"undefined in a list", QJsonArray{QJsonValue(QJsonValue::Undefined), 1}},
        {"booleans", QJsonArray{true, false}},
        {"a whole amount", 1500000.0},
        {"cents", -45.67},
        {"a time in milliseconds", 1741999999123.0},
        {"2^53, still whole", 9007199254740992.0},
        {"past 2^53, a double", 9007199254740994.0},
        {"shorter with an exponent", 1e16},
        {"as long either way", 9.798924812351262e20},
        {"a small fraction, plain", 0.00015},
        {"a small fraction, exponent", 0.0006},
        {"three exponent digits", 1e300},
        {"the smallest double", 5e-324},
        {"negative zero", -0.0},
        {"not finite", std::numeric_limits<double>::infinity()},
        {"not a number", std::nan("")},
        {"read as an integer", parsed("[10000000000000000]")},
        {"read as a double", parsed("[1e16]")},
        {"read as a fraction", parsed("[12.50]")},
        {"read negative zero", parsed("[-0.0]")},
        {"escapes", u"quote \" backslash \\ slash / tab \t newline \n\r\b\f \x01\x1f \x7f"_s},
        {"non-ASCII", u"caf\u00e9 \u20ac \U0001F600"_s},
        {"half surrogate pairs", withUnits({u'a', 0xD800, u'b', 0xDC00, 0xDBFF})},
        {"keys in the object's order", QJsonObject{{u"b"_s, 1}, {u"a"_s, 2}, {u"\u00e9"_s, 3}, {u"A"_s, 4}, {u"\n"_s, 5}}},
        {"nesting", QJsonObject{{u"rows"_s, QJsonArray{QJsonObject{{u"amount"_s, -12.5}, {u"tags"_s, QJsonArray{}}},
                                                       QJsonObject{}}}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jsonText(c.value), qtText(c.value)) << c.name;
}

// A text already in UTF-8 is written as the same text from UTF-16 is.
TEST(JsonText, WritesUtf8TextsAsTheirUtf16Twins)
{
    for (const QString &text : {u""_s, u"Corner shop"_s, u"quote \" backslash \\ tab \t newline \n\r\b\f \x01\x1f \x7f"_s,
                                u"caf\u00e9 \u20ac \U0001F600"_s}) {
        std::string fromUtf16, fromUtf8;
        appendJsonString(fromUtf16, text);
        appendJsonUtf8(fromUtf8, text.toStdString());
        EXPECT_EQ(fromUtf8, fromUtf16) << fromUtf16;
    }
    // A broken sequence is no character: it reads back as U+FFFD, and the text stays JSON.
    std::string broken;
    appendJsonUtf8(broken, "a\xC3(b\xFF");
    EXPECT_EQ(broken, "\"a\xEF\xBF\xBD(b\xEF\xBF\xBD\"");
    EXPECT_EQ(parsed(("[" + broken + "]").c_str()).toString(), u"a\uFFFD(b\uFFFD"_s);
}

// Numbers written by hand read as a QJsonValue holding them would: a whole amount stays a plain
// integer, never "7e+05", which a client reads as a fraction's kind.
TEST(JsonText, WritesHandWrittenNumbersAsTheirValue)
{
    const struct {
        double number;
        const char *text;
    } cases[] = {
        {700000, "700000"}, {-1e6, "-1000000"}, {1e15, "1000000000000000"}, {9007199254740992.0, "9007199254740992"},
        {1e16, "1e+16"}, {0.0006, "6e-04"}, {12.5, "12.5"}, {0, "0"},
    };
    for (const auto &c : cases) {
        std::string text;
        appendJsonDouble(text, c.number);
        EXPECT_EQ(text, c.text) << c.number;
        EXPECT_EQ(text, qtText(c.number)) << c.number;
    }
    const struct {
        qint64 cents;
        const char *text;
    } amounts[] = {{70000000, "700000"}, {-100, "-1"}, {123400, "1234"}, {70000010, "700000.1"}, {5, "0.05"}};
    for (const auto &c : amounts) {
        std::string text;
        appendJsonCents(text, c.cents);
        EXPECT_EQ(text, c.text) << c.cents;
    }
}

// Every double, not only the ones above: random bit patterns (subnormals, infinities, NaNs
// among them) and decimals of every length and size.
TEST(JsonText, WritesEveryNumberAsQJsonDocumentDoes)
{
    QRandomGenerator random(20250315);
    for (int i = 0; i < 100000; ++i) {
        const quint64 bits = random.generate64();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        const double scale = std::pow(10.0, int(random.bounded(60)) - 30);
        const double digits = std::pow(10.0, int(random.bounded(1, 18)));
        const double decimal = std::round(random.generateDouble() * scale * digits) / digits;
        // Amounts in cents, of every size up to past the trillion where cents stop being exact.
        const double cents = double(random.bounded(1, 1000000)) * std::pow(10.0, int(random.bounded(10)))
            + double(random.bounded(100));
        for (const double d : {any, decimal, -decimal, cents / 100.0, -cents / 100.0}) {
            const std::string mine = jsonText(d);
            ASSERT_EQ(mine, qtText(d)) << "bits " << bits << " or " << decimal;
            std::string byHand;
            appendJsonDouble(byHand, d);
            ASSERT_EQ(byHand, mine) << "bits " << bits << " or " << decimal;
        }
        // Whole cents written straight from the count, as the amount would be.
        for (const qint64 k : {qint64(cents), -qint64(cents), qint64(random.bounded(1000)) * 1000000}) {
            std::string straight, amount;
            appendJsonCents(straight, k);
            appendJsonDouble(amount, double(k) / 100.0);
            ASSERT_EQ(straight, amount) << k;
        }
    }
}

// A stored body passed on field by field from its parsed text reads as the decoded document
// written out, or is refused: never another text.
TEST(StoredJson, WritesWhatTheDecodedDocumentWritesOrRefuses)
{
    const struct {
        const char *body;
        bool taken;
    } cases[] = {
        {R"({"_id":"d1","amount":12.5,"count":700000,"flag":true,"none":null,"notes":"caf\u00e9 \"x\"\n\u0001","when":"2025-01-01"})", true},
        {R"({"a":[1,-2,0.1,[],{}],"b":{"c":"\ud83d\ude00","d":-0.25},"e":9007199254740992})", true},
        {R"({"pi":3.14159,"small":1.5e-7,"tiny":2.5e-300})", true},
        {R"({"big":1e300})", false},
        {R"({"whole":5.0})", false},          // a whole number written as a fraction
        {R"({"whole":7e+05})", false},
        {R"({"minusZero":-0.0})", false},
        {R"({"huge":9007199254740993})", false}, // past 2^53
        {R"({"unsigned":18446744073709551615})", false},
        {R"({"b":1,"a":2})", false},          // keys out of order
        {R"({"a":1,"a":2})", false},          // a key repeated
        {R"({"nested":{"z":1,"y":2}})", false},
        {R"({"\u00e9":1})", false},           // a key past ASCII
    };
    simdjson::dom::parser parser;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        simdjson::dom::element root;
        ASSERT_FALSE(parser.parse(c.body, std::strlen(c.body)).get(root));
        std::string out;
        const bool taken = appendStoredJson(out, root);
        EXPECT_EQ(taken, c.taken);
        if (taken) {
            EXPECT_EQ(out, jsonText(QJsonDocument::fromJson(c.body).object()));
        }
    }
}
