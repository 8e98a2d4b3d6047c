// A recurring series' row: its meta line (lifecycle, ended, stale, or cadence, next date and
// account), day labels, drift and status badges, amount and per-month figure, glyph, category
// chip and the cap on long names.
#include "features/recurring/treemap/rules/RecurringRowRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::recurring {
namespace {

// A fixed day keeps the results independent of the clock. Its year, 2025, is the one that day
// labels leave out.
constexpr const char *kToday = "2025-03-15";

// The base that the cases change: confirmed, with no lifecycle, account, category or latest amount
// set here. An expected 10 with a tolerance of 1 puts the upper edge for price drift at 11.00.
records::RecurringSeriesItem series()
{
    records::RecurringSeriesItem item;
    item.id = "s1";
    item.displayName = "Streamly";
    item.direction = "outflow";
    item.kind = "subscription";
    item.cadence = "monthly";
    item.cadenceLabel = "Monthly";
    item.expectedAmount = 10;
    item.amountTolerance = 1;
    item.lastSeenDate = "2025-02-15";
    item.nextExpectedDate = "2025-03-20";
    item.status = "confirmed";
    return item;
}

// The type is the same for all test accounts and does not appear in the expected meta lines, which
// show the name and, where given, the last digits.
records::RecurringSeriesItem::AccountSummary account(const char *name, const char *last4)
{
    records::RecurringSeriesItem::AccountSummary a;
    a.id = "a1";
    a.name = name;
    a.type = "Checking";
    a.last4 = last4;
    return a;
}

TEST(RecurringRowRules, DayLabel)
{
    // The year appears only when it differs from today's, whether earlier or later: December 2024
    // and January 2026 carry it, January 2025 does not. Text that is not a real date is returned
    // unchanged.
    const struct
    {
        const char *day;
        const char *label;
    } cases[] = {
        {"2025-03-20", "Mar 20"},
        {"2025-01-05", "Jan 5"},
        {"2024-12-20", "Dec 20, 2024"},
        {"2026-01-05", "Jan 5, 2026"},
        {"2025-02-30", "2025-02-30"}, // no such day
        {"soon", "soon"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(row::dayLabel(c.day, kToday).toStdString(), c.label) << c.day;
}

TEST(RecurringRowRules, MetaLine)
{
    using Change = void (*)(records::RecurringSeriesItem &);
    // The forms have a fixed precedence: lifecycle first, then ended, then stale, then the running
    // form with its next date and account. An empty next date still leaves the word "next" and its
    // trailing space, since only the cadence label is dropped when empty.
    const struct
    {
        const char *name;
        Change change;
        bool isStale;
        const char *text;
        // This is true only when the "Last seen" text is shown. A stale series that is paused or
        // ended has isStale set on input but not on the result.
        bool staleStyle;
    } cases[] = {
        {"running", [](records::RecurringSeriesItem &s) { s.account = account("Cashback Card", "4242"); }, false,
         "Monthly · next Mar 20 · Cashback Card ··4242", false},
        {"no account", [](records::RecurringSeriesItem &) {}, false, "Monthly · next Mar 20", false},
        {"account without last4", [](records::RecurringSeriesItem &s) { s.account = account("Checking", ""); }, false,
         "Monthly · next Mar 20 · Checking", false},
        {"empty cadence label is dropped", [](records::RecurringSeriesItem &s) { s.cadenceLabel = ""; }, false, "next Mar 20", false},
        {"next date that does not parse", [](records::RecurringSeriesItem &s) { s.nextExpectedDate = "soon"; }, false,
         "Monthly · next soon", false},
        {"empty next date", [](records::RecurringSeriesItem &s) { s.nextExpectedDate = ""; }, false, "Monthly · next ", false},
        {"next year", [](records::RecurringSeriesItem &s) { s.nextExpectedDate = "2026-01-05"; }, false,
         "Monthly · next Jan 5, 2026", false},
        {"paused", [](records::RecurringSeriesItem &s) { s.lifecycle = "paused"; }, false, "Monthly · Paused", false},
        {"archived", [](records::RecurringSeriesItem &s) { s.lifecycle = "archived"; }, false, "Monthly · Archived", false},
        {"another lifecycle reads archived", [](records::RecurringSeriesItem &s) { s.lifecycle = "snoozed"; }, false,
         "Monthly · Archived", false},
        {"lifecycle wins over ended",
         [](records::RecurringSeriesItem &s) {
             // The case is also passed as stale, so all three states compete and the lifecycle has
             // to win over both others.
             s.lifecycle = "paused";
             s.status = "ended";
         },
         true, "Monthly · Paused", false},
        {"ended", [](records::RecurringSeriesItem &s) { s.status = "ended"; }, false, "Monthly · Ended", false},
        {"ended wins over stale", [](records::RecurringSeriesItem &s) { s.status = "ended"; }, true, "Monthly · Ended", false},
        {"stale", [](records::RecurringSeriesItem &) {}, true, "Monthly · Last seen Feb 15", true},
        {"stale, seen last year", [](records::RecurringSeriesItem &s) { s.lastSeenDate = "2024-12-20"; }, true,
         "Monthly · Last seen Dec 20, 2024", true},
        {"the other forms keep an empty cadence label",
         [](records::RecurringSeriesItem &s) {
             // The running form drops an empty cadence label together with its separator, but this
             // form joins without looking, so the text starts with the separator.
             s.cadenceLabel = "";
             s.lifecycle = "paused";
         },
         false, " · Paused", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh series for each case keeps one change from leaking into the next.
        records::RecurringSeriesItem item = series();
        c.change(item);
        const RowMeta meta = row::meta(item, c.isStale, kToday);
        EXPECT_EQ(meta.text.toStdString(), c.text);
        EXPECT_EQ(meta.isStale, c.staleStyle);
    }
}

TEST(RecurringRowRules, DriftBadge)
{
    // A change counts as drift once it goes beyond the tolerance. At 11.00 the difference is 1,
    // which equals the tolerance, so there is no badge; 11.01 exceeds it, and 8.50 is 1.50 below.
    // The tone says whether the change is good for the user: a higher price is negative, a higher
    // income positive.
    const struct
    {
        const char *direction;
        // A missing amount and NaN both give no drift. Comparisons with NaN are false, so a check
        // written as "not within the tolerance" would wrongly raise a badge.
        std::optional<double> latest;
        const char *text; // empty: no drift
        ui::PageTone tone;
        // Both directions share the "trending-up" icon; a fall is drawn by flipping it, so this
        // must be true exactly for the "down" rows.
        bool flips;
    } cases[] = {
        {"outflow", 11.00, "", ui::PageTone::Muted, false}, // exactly the tolerance
        {"outflow", 11.01, "Price up", ui::PageTone::Negative, false},
        {"outflow", 8.50, "Price down", ui::PageTone::Positive, true},
        {"inflow", 11.01, "Income up", ui::PageTone::Positive, false},
        {"inflow", 8.50, "Income down", ui::PageTone::Negative, true},
        {"Inflow", 11.01, "Price up", ui::PageTone::Negative, false}, // only "inflow" comes in
        {"outflow", std::nullopt, "", ui::PageTone::Muted, false},
        {"outflow", std::numeric_limits<double>::quiet_NaN(), "", ui::PageTone::Muted, false},
    };
    for (const auto &c : cases) {
        records::RecurringSeriesItem item = series();
        item.direction = c.direction;
        item.latestAmount = c.latest;
        const auto badge = row::driftBadge(item);
        // The -1 merely labels the trace of a case without an amount; the item keeps its empty
        // value.
        SCOPED_TRACE(std::string(c.direction) + " " + std::to_string(c.latest.value_or(-1)));
        // An empty text means that no badge is expected, so the tone and flip columns of such a
        // row are not compared.
        if (std::string(c.text).empty()) {
            EXPECT_FALSE(badge);
            continue;
        }
        // The test has to stop here on failure, because the lines below dereference the optional.
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->text.toStdString(), c.text);
        EXPECT_EQ(badge->tone, c.tone);
        EXPECT_EQ(badge->lucide.toStdString(), "trending-up");
        EXPECT_EQ(badge->flipsIcon, c.flips);
        EXPECT_TRUE(badge->isDrift);
    }
    records::RecurringSeriesItem item = series();
    item.latestAmount = 11.01;
    // The tooltip gives both amounts without the parentheses that the row's own amount uses for an
    // outflow.
    EXPECT_EQ(row::driftBadge(item)->tooltip.toStdString(), "Latest charge was $11.01 — expected about $10.00");
}

TEST(RecurringRowRules, StatusBadgesInOrder)
{
    records::RecurringSeriesItem item = series();
    EXPECT_TRUE(row::statusBadges(item).empty()); // a confirmed, running series without drift
    // All three sources of a badge are set at once, so the list shows their order: lifecycle, then
    // status, then drift. The latest amount of 12 is 2 above the expected 10 and so outside the
    // tolerance of 1.
    item.status = "missed";
    item.lifecycle = "paused";
    item.latestAmount = 12;
    const auto badges = row::statusBadges(item);
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(badges.size(), 3u);
    // The whole badge is compared, so the lifecycle badge must have no icon, flip, tooltip or
    // drift mark. Its text is the raw lifecycle value in lower case, while the status "missed" is
    // reworded to "Not seen".
    EXPECT_EQ(badges[0], (RowBadge{QStringLiteral("paused"), ui::PageTone::Muted, {}, false, {}, false}));
    EXPECT_EQ(badges[1], (RowBadge{QStringLiteral("Not seen"), ui::PageTone::Warning, {}, false, {}, false}));
    EXPECT_EQ(badges[2].text.toStdString(), "Price up");
}

TEST(RecurringRowRules, AmountAndPerMonthFigure)
{
    // The direction decides how the amount reads, not the sign it was sent with: 15.99 and -15.99
    // both read ($15.99) for an outflow, and -2500 reads as plain $2,500.00 for an inflow. An
    // inflow that rounds to $0.00 is not marked positive.
    const struct
    {
        const char *name;
        const char *direction;
        double expected;
        const char *cadence;
        // The figure is supplied by the case, not worked out from the cadence. The values agree
        // with a year's total over twelve months: 2500 × 26 / 12 is 5416.67 and 10 × 52 / 12 is
        // 43.33. For a monthly cadence it is not shown, as it would repeat the amount.
        std::optional<double> monthly;
        // A share takes the place of the monthly figure, and it is shown even for a monthly
        // series, which would otherwise have no second text.
        std::optional<QString> share;
        const char *amount;
        bool positive;
        const char *perMonth; // empty: none
    } cases[] = {
        {"outflow", "outflow", 15.99, "monthly", 15.99, std::nullopt, "($15.99)", false, ""},
        {"outflow sent negative", "outflow", -15.99, "monthly", std::nullopt, std::nullopt, "($15.99)", false, ""},
        {"inflow", "inflow", 2500, "biweekly", 5416.67, std::nullopt, "$2,500.00", true, "≈ $5,416.67/mo"},
        {"inflow sent negative", "inflow", -2500, "monthly", std::nullopt, std::nullopt, "$2,500.00", true, ""},
        {"below half a cent", "inflow", 0.004, "monthly", std::nullopt, std::nullopt, "$0.00", false, ""},
        {"weekly", "outflow", 10, "weekly", 43.33, std::nullopt, "($10.00)", false, "≈ $43.33/mo"},
        {"no monthly figure", "outflow", 10, "weekly", std::nullopt, std::nullopt, "($10.00)", false, ""},
        {"a share replaces it", "outflow", 10, "monthly", 10, QStringLiteral("12% of outflow"), "($10.00)", false,
         "12% of outflow"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        records::RecurringSeriesItem item = series();
        item.direction = c.direction;
        item.expectedAmount = c.expected;
        item.cadence = c.cadence;
        item.monthlyEquivalent = c.monthly;
        EXPECT_EQ(row::amount(item), (RowAmount{QString::fromUtf8(c.amount), c.positive}));
        // No text is folded into an empty string here, which is what an empty perMonth in the
        // table stands for.
        EXPECT_EQ(row::perMonthText(item, c.share).value_or(QString()).toStdString(), c.perMonth);
    }
}

TEST(RecurringRowRules, GlyphAndChip)
{
    // A default QColor is invalid. It is the expected value when a category's colour cannot be
    // read, which leaves the colour to the view.
    const QColor tint; // the kind's, drawn by the view in its colour scheme
    // A null pointer leaves the field unset, while "" sets it to an empty text, so the cases can
    // tell a missing icon from an empty one.
    const auto category = [](const char *icon, const char *color) {
        records::BudgetCategory c;
        c.id = "c1";
        c.name = "Streaming";
        c.type = "Expense";
        c.isActive = true;
        if (icon)
            c.icon = icon;
        if (color)
            c.color = color;
        return std::optional<records::BudgetCategory>(c);
    };
    // Glyph and chip take different sources. A bare category name is enough for the chip's text,
    // but the glyph keeps the series' own icon until there is a whole category. Once there is one,
    // that icon is no longer used, even if the category has no icon of its own. Colours are
    // trimmed before reading, so " #abc\n" gives AA BB CC.
    const struct
    {
        const char *name;
        std::optional<records::BudgetCategory> category;
        const char *categoryName;
        RowGlyph glyph;
        RowChip chip;
    } cases[] = {
        {"no category", std::nullopt, nullptr, {false, {}, {}, QStringLiteral("repeat")},
         {QStringLiteral("Set category"), false, {}, {}, QStringLiteral("Category: not set. Change category")}},
        {"a name without a category", std::nullopt, "Streaming", {false, {}, {}, QStringLiteral("repeat")},
         {QStringLiteral("Streaming"), false, {}, {}, QStringLiteral("Category: Streaming. Change category")}},
        {"an emoji", category("🎬", "#ff0000"), nullptr, {true, QStringLiteral("🎬"), QColor(0xFF, 0, 0), {}},
         {QStringLiteral("Streaming"), true, QStringLiteral("🎬"), QColor(0xFF, 0, 0), QStringLiteral("Category: Streaming. Change category")}},
        {"three digits, an empty icon", category("", " #abc\n"), nullptr, {true, {}, QColor(0xAA, 0xBB, 0xCC), {}},
         {QStringLiteral("Streaming"), true, {}, QColor(0xAA, 0xBB, 0xCC), QStringLiteral("Category: Streaming. Change category")}},
        {"a colour that does not read", category(nullptr, "nope"), nullptr, {true, {}, tint, {}},
         {QStringLiteral("Streaming"), true, {}, tint, QStringLiteral("Category: Streaming. Change category")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        records::RecurringSeriesItem item = series();
        // The name stays unset when the case gives none, which is what leads to the "Set category"
        // chip.
        if (c.categoryName)
            item.categoryName = c.categoryName;
        // The second argument is the icon to fall back on; it comes back in the glyph only for the
        // cases without a category.
        EXPECT_EQ(row::glyph(c.category, QStringLiteral("repeat")), c.glyph);
        EXPECT_EQ(row::chip(item, c.category), c.chip);
    }
}

TEST(RecurringRowRules, LongNamesAreCutAtEightyCharacters)
{
    // In UTF-16 this is eight units: two for each of the three people and one for each of the two
    // joiners. A cap that counted QChars would cut after ten families, or through the middle of
    // one.
    const QString family = QString::fromUtf8("👨‍👩‍👧"); // one character of five code points
    // The letter and its combining accent are two units but one character, so eighty of them are
    // 160 units long and still must not be cut.
    const QString accent = QString::fromUtf8("e\u0301");
    // The ellipsis comes on top of the eighty kept characters: 81 letters become 80 letters and
    // the mark. A name of exactly eighty is left whole.
    const struct
    {
        const char *name;
        QString text;
        QString shown;
    } cases[] = {
        {"eighty", QString(80, u'a'), QString(80, u'a')},
        {"eighty-one", QString(81, u'a'), QString(80, u'a') + QChar(0x2026)},
        {"joined emoji", family.repeated(81), family.repeated(80) + QChar(0x2026)},
        {"combining marks", accent.repeated(80), accent.repeated(80)},
        {"empty", QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(row::cappedName(c.text), c.shown) << c.name;
}

TEST(RecurringRowRules, ActionNames)
{
    // The names include the series, so the same action on different rows can be told apart when
    // read aloud.
    EXPECT_EQ(row::linkAccessibleName(QStringLiteral("Gym")).toStdString(), "Link Gym to an existing recurring series");
    EXPECT_EQ(row::editAccessibleName(QStringLiteral("Gym")).toStdString(), "Edit Gym");
    EXPECT_EQ(row::stopAccessibleName(QStringLiteral("Gym")).toStdString(), "Stop tracking Gym");
}

} // namespace
} // namespace fenlark::recurring
