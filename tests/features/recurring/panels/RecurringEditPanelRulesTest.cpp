// What the page's edit panel shows for a series beside the shared choices: its lifecycle
// buttons, the inline editors' texts and the history rows.
#include "FakeRecurringEditPanelServices.h"

#include "features/recurring/panels/rules/RecurringEditPanelRules.h"

#include <gtest/gtest.h>

namespace fenlark::recurring {
namespace {

using testing::historyItem;

// Every expectation compares a whole vector, so the number and order of the buttons count as much
// as their texts.
TEST(RecurringEditPanelRules, LifecycleButtonsFollowTheLifecycleTheSeriesOpenedWith)
{
    using B = RecurringLifecycleButton;
    // A button pairs its label with the lifecycle value it stands for. The toast titles below are
    // looked up by the same values.
    const B pause{QStringLiteral("Pause tracking"), QStringLiteral("paused")};
    const B resume{QStringLiteral("Resume tracking"), QStringLiteral("active")};
    const B archive{QStringLiteral("Archive"), QStringLiteral("archived")};
    // A series that carries no lifecycle counts as running, so it can be paused or archived but
    // not resumed.
    EXPECT_EQ(lifecycleButtons(std::nullopt), (std::vector<B>{pause, archive}));
    EXPECT_EQ(lifecycleButtons("paused"), (std::vector<B>{resume, archive}));
    EXPECT_EQ(lifecycleButtons("archived"), (std::vector<B>{resume}));
    // An unknown lifecycle gets the same pair as a paused series, which leaves a way back to
    // "active".
    EXPECT_EQ(lifecycleButtons("snoozed"), (std::vector<B>{resume, archive}));

    EXPECT_EQ(lifecycleToastTitle(QStringLiteral("active")), QStringLiteral("Series resumed"));
    EXPECT_EQ(lifecycleToastTitle(QStringLiteral("paused")), QStringLiteral("Series paused"));
    EXPECT_EQ(lifecycleToastTitle(QStringLiteral("archived")), QStringLiteral("Series archived"));
}

TEST(RecurringEditPanelRules, EditorsReadAsTheSaveWould)
{
    // The typed text has two readings: the formatted amount on display and the plain text for the
    // save. Text that does not parse shows $0.00 but is committed exactly as typed, so "abc" does
    // not turn into a zero. The comma in "12,5" is a decimal mark, yet "1,234" is not read as a
    // thousand. Readable amounts are rounded to cents in both columns, as 9.999 to 10.00.
    const struct
    {
        const char *typed;
        const char *shown;
        const char *committed;
    } amounts[] = {
        {"12.5", "$12.50", "12.50"},     {"12,5", "$12.50", "12.50"},   {" 12.5 ", "$12.50", "12.50"},
        {"1234.5", "$1,234.50", "1234.50"}, {"", "$0.00", ""},          {"abc", "$0.00", "abc"},
        {"1,234", "$0.00", "1,234"},     {"-3", "($3.00)", "-3.00"},    {"9.999", "$10.00", "10.00"},
    };
    for (const auto &c : amounts) {
        EXPECT_EQ(amountDisplayText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(normalizedAmountText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.committed)) << c.typed;
    }
    // An empty day shows a prompt instead of a blank; a chosen day is shown as it stands.
    EXPECT_EQ(dayDisplayText(QString()), QStringLiteral("Choose day"));
    EXPECT_EQ(dayDisplayText(QStringLiteral("15")), QStringLiteral("15"));
    EXPECT_EQ(historyCountText(3), QStringLiteral("3 linked"));
    EXPECT_EQ(historyCountText(1200), QStringLiteral("1200 linked")) << "plain digits";
}

TEST(RecurringEditPanelRules, HistoryRowsShowMerchantDateAccountAndAmount)
{
    // The item is taken by value, so a change touches only its own copy and each expectation
    // starts from the same base.
    const auto with = [](records::RecurringHistoryItem item, auto change) {
        change(item);
        return historyRowLook(item);
    };
    const auto base = historyItem("t1", "2025-03-05", -1200);
    const RecurringHistoryRowLook look = historyRowLook(base);
    EXPECT_EQ(look.title, QStringLiteral("Oak Properties"));
    EXPECT_EQ(look.subtitle, QStringLiteral("Mar 5, 2025 · Everyday Checking"));
    EXPECT_EQ(look.amountText, QStringLiteral("($1,200.00)"));
    EXPECT_FALSE(look.isPositive);
    EXPECT_EQ(look.dotColor, QColor(0x0E, 0xA5, 0xE9));
    EXPECT_TRUE(look.icon.isEmpty());

    // A missing merchant and an empty one differ: without a merchant the title falls back to the
    // raw bank text, while an empty string is kept as the title.
    EXPECT_EQ(with(base, [](auto &i) { i.merchantName.reset(); }).title, QStringLiteral("ACH OAK PROPERTIES"));
    EXPECT_EQ(with(base, [](auto &i) { i.merchantName = records::Text(""); }).title, QString()) << "an empty merchant stays";
    EXPECT_EQ(with(base, [](auto &i) { i.date = "03/05/2025"; }).subtitle, QStringLiteral("03/05/2025 · Everyday Checking"));
    // The text has the right shape but names no real day, so it is shown unchanged rather than
    // moved into March.
    EXPECT_EQ(with(base, [](auto &i) { i.date = "2025-02-30"; }).subtitle, QStringLiteral("2025-02-30 · Everyday Checking"));

    // The sign follows the amount as rounded to cents. 0.004 rounds to $0.00 and is not positive,
    // -0.004 loses its parentheses, and 0.005 rounds up to $0.01 and is positive.
    const struct
    {
        double amount;
        bool positive;
        const char *text;
    } amounts[] = {{0.004, false, "$0.00"}, {-0.004, false, "$0.00"}, {0.005, true, "$0.01"}, {42, true, "$42.00"}};
    for (const auto &c : amounts) {
        const auto row = with(base, [&c](auto &i) { i.amount = c.amount; });
        EXPECT_EQ(row.isPositive, c.positive) << c.amount;
        EXPECT_EQ(row.amountText, QString::fromLatin1(c.text)) << c.amount;
    }

    // A three-digit colour doubles each digit, so #abc is AA BB CC.
    EXPECT_EQ(with(base, [](auto &i) { i.category.color = records::Text("#abc"); }).dotColor, QColor(0xAA, 0xBB, 0xCC));
    // Qt knows "blue" as a colour name, so handing the text straight to QColor would give a colour
    // here where none is expected.
    EXPECT_EQ(with(base, [](auto &i) { i.category.color = records::Text("blue"); }).dotColor, std::nullopt);
    EXPECT_EQ(with(base, [](auto &i) { i.category.color.reset(); }).dotColor, std::nullopt);
    // The four bytes are the UTF-8 form of the single code point on the right. Read as Latin-1
    // they would become four separate characters.
    EXPECT_EQ(with(base, [](auto &i) { i.category.icon = records::Text("\xF0\x9F\x8F\xA0"); }).icon, QStringLiteral("\U0001F3E0"));
    EXPECT_TRUE(with(base, [](auto &i) { i.category.icon = records::Text(""); }).icon.isEmpty());
}

} // namespace
} // namespace fenlark::recurring
