/*
 * Checks the rules behind the page's pace bars, section headers, segmented toggle, money figures,
 * checkbox, tooltips and stored colours. Most tests run a table of cases through free functions in
 * the page namespace, which take enums and can answer with an empty optional. A PageKitRules
 * object covers the entries that take and return plain ints and strings, where -1 stands for no
 * result. The tests share nothing but the two non-finite constants, so they can run in any order.
 */
#include "ui/page/PageKitRules.h"

#include <gtest/gtest.h>

#include <QColor>

#include <limits>

using namespace fenlark::ui;

namespace {

// NaN compares false with every number, so a range check such as value < 0 lets it through. It is
// passed below as a value, as a maximum and as a bar's share.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// Each row goes through pace and paceAccessibilityValue with the same arguments, so the colour and
// the spoken suffix must agree on where a budget is near or over. The edges are inclusive on the
// Warning side: 90 of 100 is already Warning, 100 of 100 still is, and 101 is Negative.
TEST(PageKitRules, PaceFractionToneAndSpokenValue)
{
    struct Case
    {
        double value;
        double max;
        std::optional<PageTone> tone;
        // Held within 0 to 1, so the tone cannot be worked out from it alone: 100 and 101 of 100
        // both fill the bar but differ in tone.
        double fraction;
        PageTone effective;
        // The amount handed in is the same "$90" in every row, whatever the value, so only the
        // suffix varies.
        const char *spoken;
    };
    // A maximum that is zero, negative, infinite or NaN gives an empty Muted bar. A negative or
    // NaN value against a usable maximum also gives an empty bar, but a Positive one.
    const Case cases[] = {
        {90, 100, std::nullopt, 0.9, PageTone::Warning, "$90, near budget"},
        {100, 100, std::nullopt, 1, PageTone::Warning, "$90, near budget"},
        {101, 100, std::nullopt, 1, PageTone::Negative, "$90, over budget"},
        {89.9, 100, std::nullopt, 0.899, PageTone::Positive, "$90"},
        {50, 0, std::nullopt, 0, PageTone::Muted, "$90"},
        {50, -10, std::nullopt, 0, PageTone::Muted, "$90"},
        {50, kInf, std::nullopt, 0, PageTone::Muted, "$90"},
        {50, kNan, std::nullopt, 0, PageTone::Muted, "$90"},
        {-5, 100, std::nullopt, 0, PageTone::Positive, "$90"},
        {kNan, 100, std::nullopt, 0, PageTone::Positive, "$90"},
        // A given tone sets the colour and never adds a suffix.
        {150, 100, PageTone::Muted, 1, PageTone::Muted, "$90"},
        {95, 100, PageTone::Positive, 0.95, PageTone::Positive, "$90"},
    };
    for (const Case &c : cases) {
        const PagePace pace = page::pace(c.value, c.max, c.tone);
        EXPECT_NEAR(pace.fraction, c.fraction, 1e-12) << c.value << "/" << c.max;
        EXPECT_EQ(pace.tone, c.effective) << c.value << "/" << c.max;
        EXPECT_EQ(page::paceAccessibilityValue(c.value, c.max, c.tone, QStringLiteral("$90")),
                  QString::fromUtf8(c.spoken))
            << c.value << "/" << c.max;
    }
}

TEST(PageKitRules, LeadingFillNeverSpillsPastItsWidth)
{
    // 1 % of a 200-point bar with corner radius 3: 2 points wide, radius 1.
    EXPECT_DOUBLE_EQ(page::leadingFillWidth(200, 0.01), 2);
    // The radius is capped at half the width: min(3, 2 / 2) = 1 here, min(3, 100 / 2) = 3 on the
    // next line.
    EXPECT_DOUBLE_EQ(page::leadingFillRadius(2, 3), 1);
    EXPECT_DOUBLE_EQ(page::leadingFillRadius(100, 3), 3);
    EXPECT_DOUBLE_EQ(page::leadingFillWidth(200, 0), 0);
    EXPECT_DOUBLE_EQ(page::leadingFillWidth(200, -0.5), 0);
    // A share above 1 fills the bar exactly, and one that is negative or NaN leaves it empty.
    EXPECT_DOUBLE_EQ(page::leadingFillWidth(200, 1.7), 200);
    EXPECT_DOUBLE_EQ(page::leadingFillWidth(200, kNan), 0);
    EXPECT_DOUBLE_EQ(page::leadingFillRadius(0, 3), 0);
}

TEST(PageKitRules, SectionHeaderBand)
{
    // The result is what is left of 28 after the argument, and stops at zero: 28 - 20 = 8, while
    // 40 gives 0 and not -12.
    EXPECT_DOUBLE_EQ(page::sectionHeaderMinHeight(0), 28);
    EXPECT_DOUBLE_EQ(page::sectionHeaderMinHeight(20), 8);
    EXPECT_DOUBLE_EQ(page::sectionHeaderMinHeight(28), 0);
    EXPECT_DOUBLE_EQ(page::sectionHeaderMinHeight(40), 0);
}

TEST(PageKitRules, SegmentedToggleSteps)
{
    const QVariantList values = {QStringLiteral("1M"), QStringLiteral("3M"), QStringLiteral("1Y")};
    // The answer is an index, not a value: "3M" is at 1, so one step forward gives 2.
    EXPECT_EQ(page::stepSelection(values, QStringLiteral("3M"), 1), 2);
    EXPECT_EQ(page::stepSelection(values, QStringLiteral("1Y"), 1), 0);  // wraps forward
    EXPECT_EQ(page::stepSelection(values, QStringLiteral("1M"), -1), 2); // wraps back
    // A current value that is not in the list has no place to step from, so there is no result
    // rather than a jump to the first entry. An empty list behaves the same way.
    EXPECT_EQ(page::stepSelection(values, QStringLiteral("5Y"), 1), std::nullopt);
    EXPECT_EQ(page::stepSelection({}, QStringLiteral("1M"), 1), std::nullopt);
    // Equal values: stepping starts from the first of them.
    const QVariantList equal = {1, 2, 2, 3};
    // The first 2 is at index 1, so forward lands on the second 2 at index 2 and back lands on 0.
    EXPECT_EQ(page::stepSelection(equal, 2, 1), 2);
    EXPECT_EQ(page::stepSelection(equal, 2, -1), 0);
    // Numbers compare by value whatever their type; a number never equals its text.
    EXPECT_EQ(page::stepSelection(equal, 3.0, 1), 0);
    EXPECT_FALSE(page::sameValue(2, QStringLiteral("2")));

    // The QML entry takes the options themselves.
    const PageKitRules rules;
    const QVariantList options = {QVariantMap{{QStringLiteral("value"), 7}, {QStringLiteral("label"), QStringLiteral("a")}},
                                  QVariantMap{{QStringLiteral("value"), 8}, {QStringLiteral("label"), QStringLiteral("b")}}};
    EXPECT_EQ(rules.stepSelection(options, 8, 1), 0);
    // The return type here is a plain number, so -1 takes the place of the empty optional.
    EXPECT_EQ(rules.stepSelection(options, 9, 1), -1);
}

TEST(PageKitRules, CountingFiguresAndTheLoadingNote)
{
    struct Case
    {
        int style;
        double amount;
        const char *expected;
    };
    // Whole rounds and puts negatives in brackets, so -1234.5 reads as 1,235 in brackets. Headline
    // keeps the cents and uses the true minus sign U+2212, not a hyphen. The halfway row is 1234.5
    // / 2 = 617.25, shown as $617.
    const Case cases[] = {
        {int(PageMoneyStyle::Whole), -1234.5, "($1,235)"},
        {int(PageMoneyStyle::ApproximateWhole), 812.4, "\u2248 $812"},
        {int(PageMoneyStyle::Full), 1234.5, "$1,234.50"},
        {int(PageMoneyStyle::SignedFull), 12.5, "+$12.50"},
        {int(PageMoneyStyle::Headline), -12.5, "\u2212$12.50"},
        // A figure halfway through its count reads as that amount.
        {int(PageMoneyStyle::Whole), 617.25, "$617"},
        {99, 3, "$3.00"}, // an unknown style is the full text
    };
    const PageKitRules rules;
    for (const Case &c : cases)
        EXPECT_EQ(rules.moneyText(c.style, c.amount), QString::fromUtf8(c.expected)) << c.style << " " << c.amount;
    EXPECT_EQ(rules.monthLoadingText(QStringLiteral("March")), QStringLiteral("Loading March\u2026"));
}

using Mark = page::CheckboxMark;

TEST(PageKitRules, TheCheckboxMarkAndValueFavourOnOverMixed)
{
    const struct
    {
        bool isOn;
        bool isMixed;
        Mark mark;
        const char *value;
    } cases[] = {
        {true, true, Mark::Check, "Checked"},
        {true, false, Mark::Check, "Checked"},
        {false, true, Mark::Bar, "Mixed"},
        {false, false, Mark::None, "Unchecked"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(page::checkboxMark(c.isOn, c.isMixed), c.mark) << c.value;
        EXPECT_EQ(page::checkboxValue(c.isOn, c.isMixed), QLatin1String(c.value));
    }
}

TEST(PageKitRules, TheIconButtonsTooltipFallsBackToItsLabel)
{
    EXPECT_EQ(PageKitRules().iconButtonTooltip({}, QStringLiteral("Edit")), u"Edit");
    EXPECT_EQ(PageKitRules().iconButtonTooltip(QStringLiteral("Edit the set-aside"), QStringLiteral("Edit")), u"Edit the set-aside");
}

TEST(PageKitRules, AStoredColourReadsThreeOrSixHexDigitsElseTakesTheFallback)
{
    const QColor muted(0x5B6B82);
    // Three digits are doubled, so f0a becomes FF00AA. Case, one leading hash and surrounding
    // whitespace make no difference, but eight digits are refused rather than read as a colour
    // with alpha.
    const struct
    {
        const char *text;
        QColor colour;
    } cases[] = {
        {"#2563EB", QColor(0x2563EB)},
        {"2563eb", QColor(0x2563EB)},
        {" #f0a\n", QColor(0xFF00AA)},
        {"", muted},
        {"#12345", muted},
        {"##2563EB", muted},
        {"zz63EB", muted},
        {"#2563EB00", muted},
    };
    for (const auto &c : cases)
        EXPECT_EQ(page::hexColor(QString::fromUtf8(c.text), muted), c.colour) << c.text;
}
