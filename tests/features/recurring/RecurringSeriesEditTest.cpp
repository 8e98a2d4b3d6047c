// The save of a series' corrections as both forms run it: what each refuses and what it sends.
#include "features/recurring/rules/RecurringSeriesEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace fenlark;
using namespace fenlark::recurring;

namespace {

// Rent: monthly on the 1st, 1,200.
records::RecurringSeriesItem rent()
{
    // Built afresh on each call, so a case may change its own copy without touching the others.
    records::RecurringSeriesItem s;
    s.id = "s1";
    s.displayName = "Rent";
    s.kind = "bill";
    s.cadence = "monthly";
    s.expectedAmount = 1200;
    s.expectedDayOfMonth = 1;
    return s;
}

// A streaming plan whose amount has three decimals and no day, billed weekly.
records::RecurringSeriesItem streamly()
{
    // Starting from rent() keeps the id "s1", so kNothing is the right expectation for this series
    // too.
    records::RecurringSeriesItem s = rent();
    // The stored name carries blanks and a line break so that the stored side must be trimmed as
    // well as the typed one: typing "Streamly" counts as no change.
    s.displayName = "  Streamly\n";
    s.kind = "loan";
    s.cadence = "weekly";
    // The field shows this as "20.00", which does not parse back to 19.999. An amount therefore
    // counts as untouched when its text is still the opened one, or when its number equals the
    // stored one. Typing "20" meets neither and sends 20.
    s.expectedAmount = 19.999;
    // Drops the day 1 that came with rent(), so the day field opens empty.
    s.expectedDayOfMonth.reset();
    return s;
}

// What a save ends in: "refused: <message>" or the argument map it sends.
std::string outcome(SeriesEditForm form, const records::RecurringSeriesItem &series, const SeriesEditFields &fields)
{
    // The form is passed through and decides the wording of a refusal, how strictly blanks around
    // the amount are read, and when the day is checked.
    const SeriesEdit edit = seriesEdit(form, series, fields);
    // A refusal ends the save, so whatever changes the edit holds beside it are not looked at.
    if (edit.refusal)
        return "refused: " + edit.refusal->toStdString();
    // The series id is always in the map, so an edit without changes gives kNothing rather than an
    // empty text. The JSON is compared as text, which makes the order of its keys part of the
    // expectation.
    return edit.changes.arguments(series.id.str()).toJson();
}

// Repeats whole strings, not code units: one "grapheme" may be several code points long. Zero
// times gives an empty string.
QString repeated(const QString &grapheme, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += grapheme;
    return out;
}

// One row of the table: a stored series, what the user does to the opened fields, and what each
// form ends in. Both outcomes are spelled out even where they agree, so a difference between the
// forms has to be written down on purpose.
struct Case
{
    const char *what;
    // A function rather than a value, so that the series is built inside the running test.
    std::function<records::RecurringSeriesItem()> series;
    std::function<void(SeriesEditFields &)> edit;
    std::string panel; // what the page's edit panel does
    std::string route; // what the series' own form does
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.what;
}

const std::string kNothing = R"({"seriesId":"s1"})";

class RecurringSeriesEditTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(RecurringSeriesEditTest, refusesOrSendsOnlyTheChangedFields)
{
    const Case &c = GetParam();
    const auto series = c.series();
    // Starts from the fields as the form opens them, so a case needs to name only what the user
    // touches and everything else must come out as unchanged.
    SeriesEditFields fields = seriesEditFields(series);
    c.edit(fields);
    // Both forms get the same series and the same fields; outcome() takes them as const, so the
    // first call cannot colour the second.
    EXPECT_EQ(outcome(SeriesEditForm::Panel, series, fields), c.panel) << c.what;
    EXPECT_EQ(outcome(SeriesEditForm::Route, series, fields), c.route) << c.what;
}

// The returned function keeps only the pointer and runs later, inside the test, so the text must
// outlive the table. String literals do.
const auto amount = [](const char *text) { return [text](SeriesEditFields &f) { f.amountText = QString::fromUtf8(text); }; };
// Read as UTF-8, so that the bytes D9 A5 become one Arabic-Indic digit, which the day rule must
// refuse although it is a digit to Unicode.
const auto day = [](const char *text) { return [text](SeriesEditFields &f) { f.dayText = QString::fromUtf8(text); }; };
// Holds its own QString, since several rows pass a temporary made by repeated().
const auto name = [](QString text) { return [text](SeriesEditFields &f) { f.name = text; }; };

// The answer to any text that is not a positive, finite decimal number. A single comma before one
// or two last digits is a decimal comma, so "12,50" gives 12.5, but "1,234" could be read as 1234
// or as 1.234 and is refused. The upper limit has its own message: 1e12 still passes, one cent
// more does not.
const std::string kPanelAmount = "refused: Enter an amount greater than zero";
const std::string kRouteAmount = "refused: Enter an amount greater than zero.";
// Given for 0, 32, fractions, letters and numbers too long for an integer. Blanks around the day,
// a plus sign and a leading zero are accepted: "+7" and "07" both send 7. An empty day is no error
// but means no change. The two forms differ in wording here, not just in the final full stop.
const std::string kPanelDay = "refused: Day of month must be 1–31";
const std::string kRouteDay = "refused: Day of month must be between 1 and 31.";

// Each row runs as its own test, named by its position because GoogleTest allows no blanks or
// commas in a name. A row put in the middle therefore renames all that follow; the description is
// still printed on failure.
INSTANTIATE_TEST_SUITE_P(
    BothForms, RecurringSeriesEditTest,
    ::testing::Values(
        Case{"untouched", rent, [](SeriesEditFields &) {}, kNothing, kNothing},
        // The mend: 19.999 opens as "20.00" and, sent untouched, would have pinned 20.
        Case{"untouched amount of three decimals", streamly, [](SeriesEditFields &) {}, kNothing, kNothing},
        Case{"amount typed over three decimals", streamly, amount("20"), R"({"seriesId":"s1","expectedAmount":20})",
             R"({"seriesId":"s1","expectedAmount":20})"},
        Case{"amount retyped as it opened", rent, amount("1200.00"), kNothing, kNothing},
        Case{"amount retyped as the same number", rent, amount("1200"), kNothing, kNothing},
        Case{"new amount", rent, amount("1250.5"), R"({"seriesId":"s1","expectedAmount":1250.5})",
             R"({"seriesId":"s1","expectedAmount":1250.5})"},
        Case{"decimal comma, two digits", rent, amount("12,50"), R"({"seriesId":"s1","expectedAmount":12.5})",
             R"({"seriesId":"s1","expectedAmount":12.5})"},
        Case{"decimal comma, one digit", rent, amount("12,5"), R"({"seriesId":"s1","expectedAmount":12.5})",
             R"({"seriesId":"s1","expectedAmount":12.5})"},
        Case{"grouping comma", rent, amount("1,234"), kPanelAmount, kRouteAmount},
        Case{"grouping comma and point", rent, amount("1,234.50"), kPanelAmount, kRouteAmount},
        Case{"point grouping and decimal comma", rent, amount("1.234,50"), kPanelAmount, kRouteAmount},
        Case{"two commas", rent, amount("1,2,50"), kPanelAmount, kRouteAmount},
        Case{"trailing comma", rent, amount("12,"), kPanelAmount, kRouteAmount},
        Case{"currency sign", rent, amount("$12"), kPanelAmount, kRouteAmount},
        Case{"empty amount", rent, amount(""), kPanelAmount, kRouteAmount},
        Case{"zero", rent, amount("0"), kPanelAmount, kRouteAmount},
        Case{"negative", rent, amount("-3"), kPanelAmount, kRouteAmount},
        Case{"letters", rent, amount("abc"), kPanelAmount, kRouteAmount},
        Case{"infinity", rent, amount("inf"), kPanelAmount, kRouteAmount},
        Case{"not a number", rent, amount("nan"), kPanelAmount, kRouteAmount},
        Case{"exponent past the range", rent, amount("1e999"), kPanelAmount, kRouteAmount},
        Case{"hexadecimal", rent, amount("0x10"), kPanelAmount, kRouteAmount},
        Case{"exponent", rent, amount("1.5e3"), R"({"seriesId":"s1","expectedAmount":1500})",
             R"({"seriesId":"s1","expectedAmount":1500})"},
        Case{"a trillion", rent, amount("1e12"), R"({"seriesId":"s1","expectedAmount":1000000000000})",
             R"({"seriesId":"s1","expectedAmount":1000000000000})"},
        Case{"past a trillion", rent, amount("1000000000000.01"), "refused: Enter a smaller amount",
             "refused: Enter a smaller amount."},
        // The panel forgives blanks around the amount; the series' own form reads it as typed.
        Case{"blanks around the amount", rent, amount(" \t12.50 "), R"({"seriesId":"s1","expectedAmount":12.5})",
             kRouteAmount},
        Case{"line break after the amount", rent, amount("12.50\n"), kPanelAmount, kRouteAmount},

        Case{"blank name", rent, name(QStringLiteral("  \n ")), "refused: Enter a name", "refused: Enter a name."},
        Case{"name in blanks", rent, name(QStringLiteral("  Rent \n")), kNothing, kNothing},
        Case{"stored name in blanks", streamly, name(QStringLiteral("Streamly")), kNothing, kNothing},
        Case{"new name", rent, name(QStringLiteral("  Flat rent  ")), R"({"seriesId":"s1","customName":"Flat rent"})",
             R"({"seriesId":"s1","customName":"Flat rent"})"},
        Case{"other case counts", rent, name(QStringLiteral("rent")), R"({"seriesId":"s1","customName":"rent"})",
             R"({"seriesId":"s1","customName":"rent"})"},
        Case{"composed and decomposed accents are one name",
             [] {
                 // The stored name has four code points, the typed one five, with the accent as a
                 // separate mark. They match only when both are brought to one normal form first;
                 // a plain comparison would send a new name that looks the same.
                 auto s = rent();
                 s.displayName = "Caf\xC3\xA9"; // é composed
                 return s;
             },
             name(QStringLiteral("Cafe\u0301")), kNothing, kNothing},
        Case{"eighty characters that are several code points each", rent,
             name(repeated(QStringLiteral("\U0001F44D\U0001F3FD"), 80)),
             R"({"seriesId":"s1","customName":")" + repeated(QStringLiteral("\U0001F44D\U0001F3FD"), 80).toStdString() + "\"}",
             R"({"seriesId":"s1","customName":")" + repeated(QStringLiteral("\U0001F44D\U0001F3FD"), 80).toStdString() + "\"}"},
        Case{"eighty-one characters", rent, name(repeated(QStringLiteral("a"), 81)),
             "refused: Use a name of at most 80 characters", "refused: Use a name of at most 80 characters."},
        Case{"a stored name past the length, untouched, blocks nothing",
             [] {
                 auto s = rent();
                 // Ninety characters are over the limit of eighty. The length is checked only for
                 // a changed name; otherwise such a series could not have its amount corrected
                 // without being renamed.
                 s.displayName = repeated(QStringLiteral("a"), 90).toStdString();
                 return s;
             },
             amount("1300"), R"({"seriesId":"s1","expectedAmount":1300})", R"({"seriesId":"s1","expectedAmount":1300})"},
        Case{"name is checked before the amount",
             rent,
             [](SeriesEditFields &f) {
                 // All three fields are bad at once and only the name's message comes back: the
                 // first failed check ends the save. A null QString counts as a blank name.
                 f.name = QString();
                 f.amountText = QStringLiteral("x");
                 f.dayText = QStringLiteral("40");
             },
             "refused: Enter a name", "refused: Enter a name."},
        Case{"amount is checked before the day", rent,
             [](SeriesEditFields &f) {
                 // The name stays as opened and passes, so the amount is the first check to fail.
                 f.amountText = QStringLiteral("x");
                 f.dayText = QStringLiteral("40");
             },
             kPanelAmount, kRouteAmount},

        Case{"only the kind", rent, [](SeriesEditFields &f) { f.kind = QStringLiteral("subscription"); },
             R"({"seriesId":"s1","kind":"subscription"})", R"({"seriesId":"s1","kind":"subscription"})"},
        Case{"a kind outside the table, changed", streamly, [](SeriesEditFields &f) { f.kind = QStringLiteral("bill"); },
             R"({"seriesId":"s1","kind":"bill"})", R"({"seriesId":"s1","kind":"bill"})"},
        Case{"every field in order", streamly,
             [](SeriesEditFields &f) {
                 // Each field differs from the stored value, so each one is sent, and the map
                 // keeps the order name, kind, cadence, amount, day.
                 f.name = QStringLiteral("Streamly Plus");
                 f.kind = QStringLiteral("subscription");
                 f.cadence = QStringLiteral("monthly");
                 f.amountText = QStringLiteral("22.99");
                 // Goes out only because the cadence set above is monthly; for the stored weekly
                 // one it would be left out.
                 f.dayText = QStringLiteral("15");
             },
             R"({"seriesId":"s1","customName":"Streamly Plus","kind":"subscription","cadence":"monthly","expectedAmount":22.99,"expectedDayOfMonth":15})",
             R"({"seriesId":"s1","customName":"Streamly Plus","kind":"subscription","cadence":"monthly","expectedAmount":22.99,"expectedDayOfMonth":15})"},

        Case{"day as stored", rent, day("1"), kNothing, kNothing},
        Case{"new day", rent, day("15"), R"({"seriesId":"s1","expectedDayOfMonth":15})",
             R"({"seriesId":"s1","expectedDayOfMonth":15})"},
        Case{"day in blanks", rent, day(" 15\t"), R"({"seriesId":"s1","expectedDayOfMonth":15})",
             R"({"seriesId":"s1","expectedDayOfMonth":15})"},
        Case{"day with a plus", rent, day("+7"), R"({"seriesId":"s1","expectedDayOfMonth":7})",
             R"({"seriesId":"s1","expectedDayOfMonth":7})"},
        Case{"day with a leading zero", rent, day("07"), R"({"seriesId":"s1","expectedDayOfMonth":7})",
             R"({"seriesId":"s1","expectedDayOfMonth":7})"},
        Case{"empty day never clears the stored one", rent, day(" "), kNothing, kNothing},
        Case{"day 0", rent, day("0"), kPanelDay, kRouteDay},
        Case{"day 32", rent, day("32"), kPanelDay, kRouteDay},
        Case{"day -1", rent, day("-1"), kPanelDay, kRouteDay},
        Case{"day with a fraction", rent, day("1.5"), kPanelDay, kRouteDay},
        Case{"day of letters", rent, day("x"), kPanelDay, kRouteDay},
        Case{"day of Arabic-Indic digits", rent, day("\xD9\xA5"), kPanelDay, kRouteDay},
        Case{"day past 64 bits", rent, day("99999999999999999999"), kPanelDay, kRouteDay},
        // The panel checks the day whatever the cadence; the series' own form only for a monthly one.
        Case{"bad day while not monthly", streamly, day("0"), kPanelDay, kNothing},
        Case{"cadence away from monthly drops the day", rent,
             [](SeriesEditFields &f) {
                 // The day 15 is valid and differs from the stored 1, yet it is not sent, since a
                 // day has meaning only for a monthly series.
                 f.cadence = QStringLiteral("weekly");
                 f.dayText = QStringLiteral("15");
             },
             R"({"seriesId":"s1","cadence":"weekly"})", R"({"seriesId":"s1","cadence":"weekly"})"},
        Case{"cadence to monthly with a day", streamly,
             [](SeriesEditFields &f) {
                 // The edited cadence decides, not the stored weekly one, so changing to monthly
                 // and giving the day works in a single save.
                 f.cadence = QStringLiteral("monthly");
                 f.dayText = QStringLiteral("15");
             },
             R"({"seriesId":"s1","cadence":"monthly","expectedDayOfMonth":15})",
             R"({"seriesId":"s1","cadence":"monthly","expectedDayOfMonth":15})"}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::to_string(info.index); });

TEST(RecurringSeriesEditFields, openWithTheSeriesValues)
{
    auto s = streamly();
    // The name opens exactly as stored, blanks included; trimming happens at the save. A series
    // without a day opens with an empty day text.
    EXPECT_EQ(seriesEditFields(s), (SeriesEditFields{QStringLiteral("  Streamly\n"), QStringLiteral("loan"), QStringLiteral("weekly"),
                                                     QStringLiteral("20.00"), QString()}));
    // Amounts open with two decimals, so 9.5 is padded just as 19.999 is rounded.
    s.expectedAmount = 9.5;
    s.expectedDayOfMonth = 15;
    EXPECT_EQ(seriesEditFields(s).amountText, QStringLiteral("9.50"));
    EXPECT_EQ(seriesEditFields(s).dayText, QStringLiteral("15"));
}

TEST(RecurringSeriesEditFields, namesAreCutAtEightyCharactersNeverInsideOne)
{
    // A thumb and a skin tone: one character to the reader, but two code points and four UTF-16
    // units. Eighty of them are 320 units long.
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    // Counting UTF-16 units would keep only 20 thumbs, and counting code points 40. Unlike the
    // save, which refuses a name that is too long, this function shortens it.
    EXPECT_EQ(limitedSeriesName(repeated(thumb, 100)), repeated(thumb, 80));
    EXPECT_EQ(limitedSeriesName(repeated(QStringLiteral("a"), 100)), repeated(QStringLiteral("a"), 80));
    EXPECT_EQ(limitedSeriesName(QStringLiteral("Rent")), QStringLiteral("Rent"));
    // A null name comes back empty rather than failing.
    EXPECT_EQ(limitedSeriesName(QString()), QString());
}

} // namespace
