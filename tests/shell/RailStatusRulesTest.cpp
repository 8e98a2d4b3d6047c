/*
 * Checks lastDayOfMonth as a text function: a real year-month gets its calendar end, the 29th for
 * February of leap year 2024, while text with no readable month gets "-31" appended.
 */
#include "shell/PageStatusRules.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::shell::status {
namespace {

using Tone = RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

TEST(RailStatusRulesTest, LastDayOfMonth)
{
    EXPECT_EQ(lastDayOfMonth("2024-02"), "2024-02-29");
    EXPECT_EQ(lastDayOfMonth("2025-04"), "2025-04-30");
    EXPECT_EQ(lastDayOfMonth("2025-12"), "2025-12-31");
    EXPECT_EQ(lastDayOfMonth("soon"), "soon-31");
    EXPECT_EQ(lastDayOfMonth("2025-xx"), "2025-xx-31");
}

} // namespace
} // namespace fenlark::shell::status
