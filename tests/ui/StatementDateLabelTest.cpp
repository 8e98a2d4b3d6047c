#include "ui/StatementDateLabel.h"

#include <gtest/gtest.h>

namespace fenlark::ui {
namespace {

TEST(StatementDateLabelTest, ReadsOnlyWholeDaysAndWritesTheAbbreviatedStyle)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // The tests run in US English.
    const Case cases[] = {
        {"2025-06-05", "Jun 5, 2025"},
        {"2024-12-31", "Dec 31, 2024"},
        {"2024-02-29", "Feb 29, 2024"},
        // Not a day of the calendar, not the whole text, or not a date at all: unchanged.
        {"2025-02-30", "2025-02-30"},
        {"2025-13-01", "2025-13-01"},
        {"2025-06-05T10:00", "2025-06-05T10:00"},
        {"June 5", "June 5"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(statementDateLabel(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

} // namespace
} // namespace fenlark::ui
