// The savings line of the sidebar.
#include "features/savings/rules/SavingsStatusRule.h"

#include <gtest/gtest.h>

namespace fenlark::savings::status {
namespace {

using Tone = RailStatus::Tone;

RailStatus line(const char *text, Tone tone, std::optional<QString> label = std::nullopt, bool flag = false)
{
    return RailStatus{QString::fromUtf8(text), tone, std::move(label), flag};
}

std::optional<RailStatus> none()
{
    return std::nullopt;
}

void expectStatus(const std::optional<RailStatus> &actual, const std::optional<RailStatus> &expected, const char *row)
{
    SCOPED_TRACE(row);
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_EQ(actual->text.toStdString(), expected->text.toStdString());
    EXPECT_EQ(actual->tone, expected->tone);
    EXPECT_EQ(actual->label.value_or("<none>").toStdString(), expected->label.value_or("<none>").toStdString());
    EXPECT_EQ(actual->flag, expected->flag);
}

TEST(SavingsStatusRuleTest, FundedShareOfTheActiveGoals)
{
    expectStatus(savingsStatus(false, SavingsSummary{1, 10, 100}), none(), "goals not loaded");
    expectStatus(savingsStatus(true, std::nullopt), none(), "summary not loaded");
    expectStatus(savingsStatus(true, SavingsSummary{0, 10, 100}), none(), "no active goal");
    expectStatus(savingsStatus(true, SavingsSummary{1, 10, 0}), none(), "no target");
    expectStatus(savingsStatus(true, SavingsSummary{2, 1200, 1000}), line("100% funded", Tone::Muted), "capped");
    expectStatus(savingsStatus(true, SavingsSummary{2, -50, 1000}), line("0% funded", Tone::Muted), "negative saved");
    expectStatus(savingsStatus(true, SavingsSummary{2, 125, 1000}), line("13% funded", Tone::Muted), "half away from zero");
}

} // namespace
} // namespace fenlark::savings::status
