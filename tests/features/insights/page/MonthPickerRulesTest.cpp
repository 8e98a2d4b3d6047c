// The month navigator's and picker's rules as tables: month labels, the steps over the months
// with data, the densities, the popover's years and its paging, the cells and how each is drawn.
#include "features/insights/rules/MonthPickerRules.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

namespace fenlark::insights::monthpicker {
namespace {

// A key is read as the numbers between its dashes, and one that gives no valid month comes back
// unchanged in all three labels.
TEST(MonthPickerRules, MonthLabelsUseEnglishNamesAndLeaveOtherTextsAlone)
{
    // The short label wants exactly two numbers, whereas the long and compact ones are content
    // with the first two. So 2025-06-05 stays as it is in short form but reads June 2025 in long
    // form. In 2025-x-12 the x is dropped first, which leaves 2025 and 12, and all three labels
    // work.
    const struct
    {
        const char *key;
        const char *shortLabel;
        const char *longLabel;
        const char *compactLabel;
    } rows[] = {
        {"2025-03", "March", "March 2025", "Mar 2025"},
        {"2025-06-05", "2025-06-05", "June 2025", "Jun 2025"}, // a whole date: a month, not a short one
        {"2025--03", "March", "March 2025", "Mar 2025"},      // empty pieces are dropped
        {"2025-13", "2025-13", "2025-13", "2025-13"},
        {"June", "June", "June", "June"},
        {"2025-x-12", "December", "December 2025", "Dec 2025"}, // pieces that are not numbers are skipped
        {"", "", "", ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.key);
        const QString key = QString::fromLatin1(r.key);
        EXPECT_EQ(monthKeyShortLabel(key), QString::fromLatin1(r.shortLabel));
        EXPECT_EQ(monthKeyLongLabel(key), QString::fromLatin1(r.longLabel));
        EXPECT_EQ(monthKeyCompactLabel(key), QString::fromLatin1(r.compactLabel));
    }
}

// In a list sorted newest first, the previous month is the entry after the selected one and the
// next month is the entry before it.
TEST(MonthPickerRules, StepsMoveOverTheMonthsWithDataSkippingGaps)
{
    // With December absent, the step back from 2025-01 gives 2024-11. A selection that isn't in
    // the list, such as 2023-01, gets no step in either direction, although every listed month is
    // newer.
    const QStringList options{"2025-01", "2024-11", "2024-10"}; // newest first, no December
    const struct
    {
        const char *selected;
        std::optional<QString> previous;
        std::optional<QString> next;
    } rows[] = {
        {"2025-01", QStringLiteral("2024-11"), std::nullopt},
        {"2024-11", QStringLiteral("2024-10"), QStringLiteral("2025-01")},
        {"2024-10", std::nullopt, QStringLiteral("2024-11")},
        {"2023-01", std::nullopt, std::nullopt},
    };
    for (const auto &r : rows) {
        const MonthSteps steps = monthSteps(options, QString::fromLatin1(r.selected));
        EXPECT_EQ(steps.previous, r.previous) << r.selected;
        EXPECT_EQ(steps.next, r.next) << r.selected;
    }
    EXPECT_EQ(monthSteps({"2025-06"}, "2025-06"), MonthSteps{}) << "one month: neither step";
}

TEST(MonthPickerRules, DensityDecidesTheWayBackAndThePickersLabel)
{
    // Tight uses the same short label as Compact and differs from it only in the Current button
    // losing its words.
    const struct
    {
        Density density;
        bool currentInWords;
        const char *label;
    } rows[] = {
        {Density::Regular, true, "March 2025"},
        {Density::Compact, true, "Mar 2025"},
        {Density::Tight, false, "Mar 2025"},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(currentButtonShowsTitle(r.density), r.currentInWords) << int(r.density);
        EXPECT_EQ(pickerButtonLabel("2025-03", r.density), QString::fromLatin1(r.label));
    }
}

TEST(MonthPickerRules, ThePopoverShowsTheSelectedYearOrTheNewestThatHasMonths)
{
    // The years come out newest first and once each: the two 2025 months give one entry, and the
    // unreadable text is skipped without spoiling the rest.
    EXPECT_EQ(availableYears({"2025-02", "2025-01", "2024-12", "oops", "2023-05"}), (std::vector<int>{2025, 2024, 2023}));
    const std::vector<int> years{2025, 2023};
    // The arrows' year goes first, then the selected month's year, then this year if the selection
    // can't be read. A year without months gives way to the newest that has some: 2024 is not
    // among 2025 and 2023, so 2025 is shown. With no years at all there is nothing to give way to,
    // and 2026 stands.
    const struct
    {
        const char *row;
        std::optional<int> manual;
        const char *selected;
        std::vector<int> years;
        int shown;
    } rows[] = {
        {"selected month's year", std::nullopt, "2023-04", years, 2023},
        {"the arrows' year", 2025, "2023-04", years, 2025},
        {"no months that year", std::nullopt, "2024-04", years, 2025},
        {"unreadable selection: this year", std::nullopt, "soon", {}, 2026},
        {"unreadable selection, this year has none", std::nullopt, "soon", years, 2025},
    };
    // This year is passed as 2026, which no row lists among its years, so a result of 2026 can
    // come only from that argument.
    for (const auto &r : rows)
        EXPECT_EQ(displayedYear(r.manual, QString::fromLatin1(r.selected), 2026, r.years), r.shown) << r.row;
}

TEST(MonthPickerRules, TheYearArrowsStepOverYearsWithoutMonths)
{
    // The first value of a paging is the older year and the second the newer one, so 2023 leads to
    // 2022 and 2025. The year 2024 lies between listed years but isn't listed itself, and gets
    // neither.
    const std::vector<int> years{2025, 2023, 2022};
    const struct
    {
        int shown;
        YearPaging paging;
    } rows[] = {
        {2025, {2023, std::nullopt}},
        {2023, {2022, 2025}},
        {2022, {std::nullopt, 2023}},
        {2024, {}},
    };
    for (const auto &r : rows)
        EXPECT_EQ(yearPaging(r.shown, years), r.paging) << r.shown;
    EXPECT_EQ(yearPaging(2025, {2025}), YearPaging{}) << "one year: both arrows off";
}

TEST(MonthPickerRules, CellsNameTheMonthsOfTheYearAndWhichArePickable)
{
    // A cell's index is its month minus one. The three flags are available, selected and current,
    // in that order. December 2024 is among the options but belongs to another year, so it doesn't
    // make the December 2025 cell pickable.
    const std::vector<PickerCell> cells = pickerCells(2025, {"2025-06", "2025-03", "2024-12"}, "2025-03", "2025-06");
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[0], (PickerCell{"2025-01", "Jan", false, false, false}));
    EXPECT_EQ(cells[2], (PickerCell{"2025-03", "Mar", true, true, false}));
    EXPECT_EQ(cells[5], (PickerCell{"2025-06", "Jun", true, false, true}));
    EXPECT_EQ(cells[6], (PickerCell{"2025-07", "Jul", false, false, false})) << "after today: not pickable";
    EXPECT_EQ(cells[11].key, "2025-12");
    // Padding the year to four digits keeps the keys at one width, so their text order is also
    // their date order.
    EXPECT_EQ(pickerCells(987, {}, "", "").front().key, "0987-01") << "four-digit years";
}

TEST(MonthPickerRules, TheFirstLookThatAppliesWins)
{
    // Key and label are the same in all four cells, so a difference in look comes from the flags
    // or the hovering alone.
    const PickerCell selectedCurrent{"k", "Jun", true, true, true};
    const PickerCell current{"k", "Jun", true, false, true};
    const PickerCell plain{"k", "Jun", true, false, false};
    const PickerCell off{"k", "Jun", false, false, false};
    const struct
    {
        PickerCell cell;
        bool hovered;
        CellLook look;
    } rows[] = {
        {selectedCurrent, true, CellLook::SelectedHovered},
        {selectedCurrent, false, CellLook::Selected}, // selected wins over current
        {current, true, CellLook::CurrentHovered},
        {current, false, CellLook::Current},
        {off, true, CellLook::Unavailable}, // never counts as hovered
        {plain, true, CellLook::AvailableHovered},
        {plain, false, CellLook::Available},
    };
    // The expected look is printed as its enum number, which tells the failing row.
    for (const auto &r : rows)
        EXPECT_EQ(cellLook(r.cell, r.hovered), r.look) << int(r.look);
}

TEST(MonthPickerRules, TheFooterNamesTheSelectedMonthShort)
{
    EXPECT_EQ(footerLabel("2025-03"), "Mar 2025");
    // The month has no name, so the key stands in for it: the first three characters of 2025-13
    // are 202, and the year 2025 follows.
    EXPECT_EQ(footerLabel("2025-13"), "202 2025") << "an unreadable key: its own first letters";
}

TEST(MonthPickerRules, AGermanUserReadsTheMonthsInGerman)
{
    // Named so that it lives to the end of the test; a bare temporary would be gone before the
    // first label is built.
    const fenlark::testing::GermanLocale german;
    EXPECT_EQ(monthKeyShortLabel("2025-03"), QStringLiteral("März"));
    EXPECT_EQ(monthKeyLongLabel("2025-03"), QStringLiteral("März 2025"));
    EXPECT_EQ(monthKeyCompactLabel("2025-10"), QStringLiteral("Okt. 2025"));
    EXPECT_EQ(pickerButtonLabel("2025-05", Density::Regular), QStringLiteral("Mai 2025"));
    // The cell's abbreviation has no full stop, unlike the month in the compact label above. Index
    // 9 is October.
    EXPECT_EQ(pickerCells(2025, {}, "", "")[9].label, QStringLiteral("Okt"));
    EXPECT_EQ(footerLabel("2025-12"), QStringLiteral("Dez. 2025"));
    // A key without a valid month is returned as it came in German too.
    EXPECT_EQ(monthKeyLongLabel("2025-13"), QStringLiteral("2025-13"));
}

} // namespace
} // namespace fenlark::insights::monthpicker
