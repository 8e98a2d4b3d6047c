#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/records/RecurringHistoryItem.h"
#include "backend/records/RecurringSeriesItem.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The rules of the series form: its choice tables, the texts it opens with, its checks and the
// fields a save sends, and the words of its history rows.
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

// The amount field's first text: two decimals, a point, no grouping (9.5 gives "9.50").
QString amountFieldText(double amount);
// The day field's first text: the day, or empty.
QString dayFieldText(const std::optional<std::int64_t> &day);
// What the assistant is asked about: the trimmed name, or "This item".
QString askAboutLabel(std::string_view displayName);

// What the person typed, as the form holds it.
struct SeriesInput
{
    QString name;
    std::string kind;
    std::string cadence;
    QString amountText;
    QString dayText;
};

// The fields a save sends: only those edited, compared with the series as it opened.
struct SeriesUpdate
{
    std::optional<std::string> customName;
    std::optional<std::string> kind;
    std::optional<std::string> cadence;
    std::optional<double> expectedAmount;
    std::optional<double> expectedDayOfMonth; // sent as a number, never as an integer

    bool isEmpty() const { return !customName && !kind && !cadence && !expectedAmount && !expectedDayOfMonth; }
    // {"seriesId", then the edited keys in this order}.
    backend::BackendArgs arguments(std::string_view seriesId) const;
};

// The first check that fails, as its message ("Enter a name.", then the amount, then the day),
// or the update to send.
std::variant<QString, SeriesUpdate> seriesUpdate(const records::RecurringSeriesItem &series, const SeriesInput &input);

// "Mar 7, 2025" for "2025-03-07" in the current locale; a text that is no day stays as it is.
QString historyDateLabel(std::string_view day);

} // namespace fenlark::recurring::form
