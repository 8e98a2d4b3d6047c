#pragma once

#include "ui/page/RecurringTint.h"

#include <QColor>
#include <QString>

#include <optional>

namespace fenlark::recurring {

// How the calendar draws one series, as the page derives it: the category's emoji and colour, else
// the kind's tint and icon, and the text after the date in the month's list.
struct RecurringCalendarLook
{
    std::optional<QString> emoji;
    std::optional<QColor> categoryColor; // none: the kind's tint
    ui::RecurringTint tint = ui::RecurringTint::Other;
    std::optional<QString> lucide;
    QString detail;

    bool operator==(const RecurringCalendarLook &) const = default;
};

} // namespace fenlark::recurring
