// What both series editors offer and show: the kinds and cadences with their labels and each
// editor's icons, the assistant's label and a history row's date.
#include "features/recurring/rules/SeriesChoices.h"

#include <gtest/gtest.h>

namespace fenlark::recurring {
namespace {

// Line breaks and tabs are trimmed along with spaces. A name made of nothing else leaves no text
// to ask about, so a general phrase takes its place.
TEST(SeriesChoices, TheAssistantIsAskedAboutTheTrimmedName)
{
    EXPECT_EQ(seriesAskAboutLabel("  Rent \n").toStdString(), "Rent");
    EXPECT_EQ(seriesAskAboutLabel(" \n\t").toStdString(), "This item");
}

TEST(SeriesChoices, KindsWithTheirLabelsAndEachEditorsIcons)
{
    // The two editors differ in the icons for "bill" and "other" alone. A kind that matches none
    // of the five keeps its raw text as label and takes "repeat" in both editors, which is why
    // "Bill" has the right label but not the bill icon.
    const struct
    {
        const char *kind;
        const char *label;
        const char *panelIcon;
        const char *formIcon;
    } kinds[] = {
        {"subscription", "Subscription", "repeat", "repeat"},
        {"bill", "Bill", "receipt-text", "file-text"},
        {"paycheck", "Paycheck", "banknote", "banknote"},
        {"transfer", "Transfer", "arrow-left-right", "arrow-left-right"},
        {"other", "Other recurring", "calendar-clock", "history"},
        {"loan", "loan", "repeat", "repeat"}, // unknown: its raw text
        {"Bill", "Bill", "repeat", "repeat"}, // letter case counts
    };
    for (const auto &k : kinds) {
        const QString kind = QString::fromLatin1(k.kind);
        EXPECT_EQ(seriesKindLabel(kind).toStdString(), k.label) << k.kind;
        EXPECT_EQ(seriesKindIcon(kind, SeriesEditForm::Panel).toStdString(), k.panelIcon) << k.kind;
        EXPECT_EQ(seriesKindIcon(kind, SeriesEditForm::Route).toStdString(), k.formIcon) << k.kind;
    }
    // The choices are checked against the single lookups tested above, so an editor's menu cannot
    // drift from the label and icon shown for a chosen kind.
    for (const SeriesEditForm editor : {SeriesEditForm::Panel, SeriesEditForm::Route}) {
        QStringList values;
        for (const SeriesChoice &choice : seriesKindChoices(editor)) {
            values << choice.value;
            EXPECT_EQ(choice.label, seriesKindLabel(choice.value)) << choice.value.toStdString();
            EXPECT_EQ(choice.icon, seriesKindIcon(choice.value, editor)) << choice.value.toStdString();
        }
        // The loop above would pass on an empty list; this line fixes which kinds are offered and
        // in what order.
        EXPECT_EQ(values, QStringList({"subscription", "bill", "paycheck", "transfer", "other"}));
    }
}

TEST(SeriesChoices, CadencesWithTheirLabelsAndNoIcons)
{
    QStringList values;
    std::vector<std::string> labels;
    // Values and labels are gathered side by side and compared as whole lists after the loop, so a
    // dropped, added or moved cadence fails the test.
    for (const SeriesChoice &choice : seriesCadenceChoices()) {
        values << choice.value;
        labels.push_back(choice.label.toStdString());
        EXPECT_TRUE(choice.icon.isEmpty()) << "cadences have no icons";
        EXPECT_EQ(seriesCadenceLabel(choice.value), choice.label);
    }
    EXPECT_EQ(values, QStringList({"weekly", "biweekly", "semimonthly", "fourweekly", "monthly", "quarterly", "semiannual",
                                   "annual", "irregular"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Weekly", "Every 2 weeks", "Twice a month", "Every 4 weeks", "Monthly",
                                                "Quarterly", "Every 6 months", "Yearly", "Irregular"}));
    // Unknown cadences come back as their raw text. "fortnightly" is not taken as another word for
    // "biweekly", whose label is "Every 2 weeks".
    EXPECT_EQ(seriesCadenceLabel(u"fortnightly").toStdString(), "fortnightly");
    EXPECT_EQ(seriesCadenceLabel(u"daily").toStdString(), "daily");
    // The match is on the exact value, letter case included, so "Monthly" has no day of the month.
    EXPECT_TRUE(seriesHasDayOfMonth(u"monthly"));
    EXPECT_FALSE(seriesHasDayOfMonth(u"Monthly"));
    EXPECT_FALSE(seriesHasDayOfMonth(u"weekly"));
}

TEST(SeriesChoices, AHistoryDateReadsAsAMonthDayAndYear)
{
    // Parsing is strict: "2025-03-07" loses its leading zero in the label, but "2025-3-7" does not
    // match the form and comes back unchanged. So do impossible days, other formats and the empty
    // string. The year is part of the label for every date that parses.
    const struct
    {
        const char *day;
        const char *label;
    } cases[] = {
        {"2025-03-07", "Mar 7, 2025"}, {"2024-12-31", "Dec 31, 2024"}, {"2025-3-7", "2025-3-7"},
        {"2025-02-30", "2025-02-30"},  {"03/05/2025", "03/05/2025"},   {"yesterday", "yesterday"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(seriesHistoryDate(c.day).toStdString(), c.label) << c.day;
}

} // namespace
} // namespace fenlark::recurring
