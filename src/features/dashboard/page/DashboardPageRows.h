#pragma once

#include <string>

namespace fenlark::dashboard {

// The rows of the dashboard's lists as the views draw them: texts and tone names only
// ("ink", "tertiary", "positive", "negative", "warning", "muted", "link").

struct AttentionRow
{
    std::string id;
    std::string iconName;
    std::string tone;
    std::string title;
    std::string subtitle;
    bool showsDivider = false;

    bool operator==(const AttentionRow &) const = default;
};

struct UpcomingRow
{
    std::string id;
    std::string title;
    std::string subtitle;
    std::string subtitleTone;
    std::string badgeMonth;
    std::string badgeDay;
    std::string badgeTone; // "warning" when overdue, else empty
    std::string amountText;
    std::string amountTone;
    bool showsDivider = false;

    bool operator==(const UpcomingRow &) const = default;
};

struct RecentRow
{
    std::string id;
    std::string title;
    std::string subtitle;
    std::string amountText;
    std::string amountTone;
    bool showsDivider = false;

    bool operator==(const RecentRow &) const = default;
};

struct SpendingDisplayRow
{
    std::string id;
    std::string title;
    std::string icon;
    std::string color; // hex, or empty
    std::string accessibilityLabel;
    std::string actualText;
    std::string budgetText; // " / $400", or empty without a budget
    bool hasBudget = false;
    std::string amountTone;
    bool showsSetBudget = false;
    double barValue = 0;
    double barMax = 0;
    std::string barTone; // "positive", "muted", or empty for the bar's own tone
    std::string barLabel;
    std::string barValueText;
    bool showsDivider = false;

    bool operator==(const SpendingDisplayRow &) const = default;
};

// One of the savings section's top goals.
struct SavingsGoalRow
{
    std::string id;
    std::string title;
    std::string subtitle;
    bool isSelected = false;
    std::string accessibilityLabel;
    std::string icon;
    std::string color; // "#rrggbb", or empty for the accent colour
    std::string currentText;
    std::string targetText; // " / $3,200.00"
    double barValue = 0;
    double barMax = 0;
    std::string barLabel;
    std::string barValueText;
    bool showsDivider = false;

    bool operator==(const SavingsGoalRow &) const = default;
};

} // namespace fenlark::dashboard
