#pragma once

#include "features/recurring/rules/RecurringTint.h"

#include <QString>

#include <string_view>

namespace fenlark::recurring {

// How the page shows a series' kind: the word for one series, the title of a group, the short
// word of the hero's legend, its Lucide icon and its tint.
struct RecurringKind
{
    QString label;
    QString groupLabel;
    QString shortLabel;
    QString lucide;
    RecurringTint tint = RecurringTint::Other;

    bool operator==(const RecurringKind &) const = default;
};

// The kind of a kind text: "paycheck", "subscription", "bill" and "transfer" exactly (case and
// blanks count); every other text, "other" included, is the fallback row.
RecurringKind recurringKind(std::string_view kind);

// "paycheck", "subscription", "bill", "transfer" or "other": the key the page groups, sums and
// orders series by.
std::string_view recurringKindKey(std::string_view kind);

// Money comes in exactly when the direction is "inflow"; every other text goes out.
bool isInflow(std::string_view direction);

// What the page shows under its filter bar; never stored.
enum class RecurringFilter { All, Stale, Calendar };

} // namespace fenlark::recurring
