#pragma once

#include "backend/records/RecurringHistoryItem.h"
#include "backend/records/RecurringSeriesItem.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of the series form: its choice tables, the assistant's label and the date of its
// history rows. What a save checks and sends is the shared series edit (RecurringSeriesEdit).
namespace fenlark::recurring::form {

// One choice of a list: the raw value stored and sent, its label and its icon (Lucide).
struct SeriesOption
{
    const char *value;
    QString label;
    const char *icon; // empty for none
};

// The kinds offered, in order.
std::vector<SeriesOption> kindOptions();
// The cadences offered, in order; they have no icons.
std::vector<SeriesOption> cadenceOptions();
// A kind's label and icon; a kind outside the table shows its raw text with "repeat".
QString kindLabel(std::string_view kind);
const char *kindIcon(std::string_view kind);
// A cadence's label; one outside the table shows its raw text.
QString cadenceLabel(std::string_view cadence);
// Only a monthly series has a day of the month.
bool hasDayOfMonth(std::string_view cadence);

// What the assistant is asked about: the trimmed name, or "This item".
QString askAboutLabel(std::string_view displayName);

// "Mar 7, 2025" for "2025-03-07" in the current locale; a text that is no day stays as it is.
QString historyDateLabel(std::string_view day);

} // namespace fenlark::recurring::form
