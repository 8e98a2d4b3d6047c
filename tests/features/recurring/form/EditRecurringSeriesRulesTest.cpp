// The series form's rules: the texts it opens with, its choice tables, its checks in their order
// and the fields a save sends, and the date of a history row.
#include "../link/LinkFixtures.h"

#include "backend/records/QtText.h"
#include "features/recurring/form/EditRecurringSeriesRules.h"

#include <gtest/gtest.h>

namespace fenlark::recurring::form {
namespace {

using recurring::testing::decodedSeries;
using recurring::testing::namedSeries;

// Rent, monthly on the 15th, 9.5 a month, a subscription.
records::RecurringSeriesItem rent(const std::string &more = R"(,"expectedDayOfMonth":15)", const std::string &amount = "9.5")
{
    return decodedSeries(namedSeries("s1", "Rent", "outflow", "confirmed", more, amount));
}

SeriesInput untouched(const records::RecurringSeriesItem &series)
{
    return {records::qstr(series.displayName), series.kind.str(), series.cadence.str(), amountFieldText(series.expectedAmount),
            dayFieldText(series.expectedDayOfMonth)};
}

// What a save sends, or the message that stops it.
std::string sent(const records::RecurringSeriesItem &series, const SeriesInput &input)
{
    const auto result = seriesUpdate(series, input);
    if (const auto *problem = std::get_if<QString>(&result))
        return problem->toStdString();
    return std::get<SeriesUpdate>(result).arguments(series.id).toJson();
}

TEST(EditRecurringSeriesRules, TheFieldsOpenWithTheSeriesValues)
{
    EXPECT_EQ(amountFieldText(9.5).toStdString(), "9.50");
    EXPECT_EQ(amountFieldText(19.999).toStdString(), "20.00");
    EXPECT_EQ(amountFieldText(1234567.5).toStdString(), "1234567.50") << "no grouping";
    EXPECT_EQ(dayFieldText(15).toStdString(), "15");
    EXPECT_EQ(dayFieldText(std::nullopt).toStdString(), "");
    EXPECT_EQ(askAboutLabel("  Rent \n").toStdString(), "Rent");
    EXPECT_EQ(askAboutLabel(" \n\t").toStdString(), "This item");
}

TEST(EditRecurringSeriesRules, KindsAndCadencesWithTheirLabelsAndIcons)
{
    const struct
    {
        const char *kind;
        const char *label;
        const char *icon;
    } kinds[] = {
        {"subscription", "Subscription", "repeat"}, {"bill", "Bill", "file-text"},
        {"paycheck", "Paycheck", "banknote"},       {"transfer", "Transfer", "arrow-left-right"},
        {"other", "Other recurring", "history"},    {"loan", "loan", "repeat"}, // unknown: its raw text
    };
    for (const auto &k : kinds) {
        EXPECT_EQ(kindLabel(k.kind).toStdString(), k.label);
        EXPECT_STREQ(kindIcon(k.kind), k.icon);
    }
    std::vector<std::string> labels;
    for (const auto &option : cadenceOptions())
        labels.push_back(option.label.toStdString());
    EXPECT_EQ(labels, (std::vector<std::string>{"Weekly", "Every 2 weeks", "Twice a month", "Every 4 weeks", "Monthly",
                                                "Quarterly", "Every 6 months", "Yearly", "Irregular"}));
    EXPECT_EQ(cadenceLabel("fortnightly").toStdString(), "fortnightly");
    EXPECT_TRUE(hasDayOfMonth("monthly"));
    EXPECT_FALSE(hasDayOfMonth("Monthly"));
    EXPECT_FALSE(hasDayOfMonth("weekly"));
}

TEST(EditRecurringSeriesRules, ASaveChecksNameAmountAndDayInThatOrderAndSendsOnlyWhatChanged)
{
    const auto series = rent();
    const auto with = [&](auto change) {
        SeriesInput input = untouched(series);
        change(input);
        return input;
    };
    const struct
    {
        const char *name;
        SeriesInput input;
        const char *sent;
    } cases[] = {
        {"nothing edited", untouched(series), R"({"seriesId":"s1"})"},
        {"only the kind", with([](SeriesInput &i) { i.kind = "bill"; }), R"({"seriesId":"s1","kind":"bill"})"},
        {"a name of spaces", with([](SeriesInput &i) { i.name = QStringLiteral("   "); }), "Enter a name."},
        {"the same name padded", with([](SeriesInput &i) { i.name = QStringLiteral("  Rent  "); }), R"({"seriesId":"s1"})"},
        {"a new name padded", with([](SeriesInput &i) { i.name = QStringLiteral("  Flat rent \n"); }),
         R"({"seriesId":"s1","customName":"Flat rent"})"},
        {"a name in other case", with([](SeriesInput &i) { i.name = QStringLiteral("rent"); }),
         R"({"seriesId":"s1","customName":"rent"})"},
        {"a decimal comma", with([](SeriesInput &i) { i.amountText = QStringLiteral("12,50"); }),
         R"({"seriesId":"s1","expectedAmount":12.5})"},
        {"an empty amount", with([](SeriesInput &i) { i.amountText.clear(); }), "Enter an amount greater than zero."},
        {"zero", with([](SeriesInput &i) { i.amountText = QStringLiteral("0"); }), "Enter an amount greater than zero."},
        {"negative", with([](SeriesInput &i) { i.amountText = QStringLiteral("-3"); }), "Enter an amount greater than zero."},
        {"letters", with([](SeriesInput &i) { i.amountText = QStringLiteral("abc"); }), "Enter an amount greater than zero."},
        {"a leading space", with([](SeriesInput &i) { i.amountText = QStringLiteral(" 12.50"); }),
         "Enter an amount greater than zero."},
        {"not finite", with([](SeriesInput &i) { i.amountText = QStringLiteral("inf"); }), "Enter an amount greater than zero."},
        {"an exponent", with([](SeriesInput &i) { i.amountText = QStringLiteral("1e2"); }),
         R"({"seriesId":"s1","expectedAmount":100})"},
        {"the name first", with([](SeriesInput &i) { i.name.clear(); i.amountText.clear(); }), "Enter a name."},
        {"the amount before the day", with([](SeriesInput &i) { i.amountText.clear(); i.dayText = QStringLiteral("0"); }),
         "Enter an amount greater than zero."},
        {"an empty day", with([](SeriesInput &i) { i.dayText.clear(); }), R"({"seriesId":"s1"})"},
        {"a blank day", with([](SeriesInput &i) { i.dayText = QStringLiteral(" \t"); }), R"({"seriesId":"s1"})"},
        {"the same day padded", with([](SeriesInput &i) { i.dayText = QStringLiteral(" 15 "); }), R"({"seriesId":"s1"})"},
        {"another day", with([](SeriesInput &i) { i.dayText = QStringLiteral("+7"); }),
         R"({"seriesId":"s1","expectedDayOfMonth":7})"},
        {"day 0", with([](SeriesInput &i) { i.dayText = QStringLiteral("0"); }), "Day of month must be between 1 and 31."},
        {"day 32", with([](SeriesInput &i) { i.dayText = QStringLiteral("32"); }), "Day of month must be between 1 and 31."},
        {"day 1.5", with([](SeriesInput &i) { i.dayText = QStringLiteral("1.5"); }), "Day of month must be between 1 and 31."},
        {"day x", with([](SeriesInput &i) { i.dayText = QStringLiteral("x"); }), "Day of month must be between 1 and 31."},
        {"another cadence: the day is neither checked nor sent",
         with([](SeriesInput &i) { i.cadence = "weekly"; i.dayText = QStringLiteral("x"); }),
         R"({"seriesId":"s1","cadence":"weekly"})"},
        {"every field", with([](SeriesInput &i) {
             i.name = QStringLiteral("Home");
             i.kind = "bill";
             i.cadence = "quarterly";
             i.amountText = QStringLiteral("1200");
         }),
         R"({"seriesId":"s1","customName":"Home","kind":"bill","cadence":"quarterly","expectedAmount":1200})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sent(series, c.input), c.sent) << c.name;
}

TEST(EditRecurringSeriesRules, AnAmountReadBackFromTwoDecimalsIsAChange)
{
    const auto precise = rent("", "19.999");
    EXPECT_EQ(sent(precise, untouched(precise)), R"({"seriesId":"s1","expectedAmount":20})");

    // A monthly series without a day gets one; a weekly one becoming monthly sends both.
    const auto noDay = rent("");
    SeriesInput input = untouched(noDay);
    input.dayText = QStringLiteral("15");
    EXPECT_EQ(sent(noDay, input), R"({"seriesId":"s1","expectedDayOfMonth":15})");
    auto weekly = rent("");
    weekly.cadence = "weekly";
    input = untouched(weekly);
    input.cadence = "monthly";
    input.dayText = QStringLiteral("15");
    EXPECT_EQ(sent(weekly, input), R"({"seriesId":"s1","cadence":"monthly","expectedDayOfMonth":15})");
}

TEST(EditRecurringSeriesRules, AHistoryDateReadsAsAMonthDayAndYear)
{
    const struct
    {
        const char *day;
        const char *label;
    } cases[] = {
        {"2025-03-07", "Mar 7, 2025"}, {"2024-12-31", "Dec 31, 2024"},
        {"2025-3-7", "2025-3-7"},      {"2025-02-30", "2025-02-30"},
        {"yesterday", "yesterday"},    {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(historyDateLabel(c.day).toStdString(), c.label) << c.day;
}

} // namespace
} // namespace fenlark::recurring::form
