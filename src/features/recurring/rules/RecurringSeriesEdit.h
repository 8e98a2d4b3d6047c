#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/records/RecurringSeriesItem.h"

#include <QString>

#include <optional>

// The one save of a series' corrections, shared by the page's edit panel and the series' own
// form: the texts its fields open with, the checks of what was typed and the fields that
// changed, sent to "recurring:updateSeries" and nothing else. The two forms check alike and
// differ only in their wording and in what they forgive (SeriesEditForm).
namespace fenlark::recurring {

// Which form is saving; each words its refusals its own way.
enum class SeriesEditForm {
    // The page's edit panel: blanks around the amount are forgiven, the day is checked also
    // while its field is hidden.
    Panel,
    // The series' own form: the amount is read as typed, the day only for a monthly series.
    Route,
};

// A series' names and amounts are at most this many characters (graphemes) long and large.
inline constexpr int kSeriesNameMaxLength = 80;
inline constexpr double kSeriesAmountMax = 1e12;

// What the fields hold: the name, the kind and cadence (raw values) and the amount and day as typed.
struct SeriesEditFields
{
    QString name;
    QString kind;
    QString cadence;
    QString amountText;
    QString dayText;

    bool operator==(const SeriesEditFields &) const = default;
};

// The fields as a series opens them: its name, kind and cadence, its expected amount with two
// decimals and no grouping (9.999 gives "10.00"), its day of the month or empty.
SeriesEditFields seriesEditFields(const records::RecurringSeriesItem &series);

// The fields the user changed, to be sent; those that did not change are none.
struct SeriesEditChanges
{
    std::optional<QString> customName;
    std::optional<QString> kind;
    std::optional<QString> cadence;
    std::optional<double> expectedAmount;
    // Sent as a JSON number (a double), never as a 64-bit integer.
    std::optional<double> expectedDayOfMonth;

    bool isEmpty() const;
    // {"seriesId", then the changed keys in the order above}.
    backend::BackendArgs arguments(const std::string &seriesId) const;

    bool operator==(const SeriesEditChanges &) const = default;
};

// The save's verdict: the one refusal to show (name, then amount, then day), or the changes.
struct SeriesEdit
{
    std::optional<QString> refusal;
    SeriesEditChanges changes;

    bool operator==(const SeriesEdit &) const = default;
};

// Checks `fields` and compares them with `series` as the form opened it. Names are trimmed of
// whitespace and line breaks and compared in their composed (NFC) form, and a new one is at most
// kSeriesNameMaxLength graphemes long (a stored longer one, left alone, blocks nothing); the
// amount is sent only
// when its text was changed (a series of 19.999 opens as "20.00": sent untouched, it pinned 20)
// and reads as another number than the stored one; the day only for a monthly series, when one
// is given and differs from the stored one, so no form clears a stored day.
SeriesEdit seriesEdit(SeriesEditForm form, const records::RecurringSeriesItem &series, const SeriesEditFields &fields);

// The amount a text reads as: a plain decimal number (sign, digits, one point, exponent) that is
// finite; one comma before one or two final digits is a decimal comma ("12,50"), any other comma,
// a currency sign or a grouping separator reads as nothing. The panel's form forgives spaces and
// tabs around it. Whether it is above zero is the caller's check.
std::optional<double> readSeriesAmount(SeriesEditForm form, const QString &text);

// The name cut to its first kSeriesNameMaxLength characters (graphemes, so an emoji or an
// accented letter is never split).
QString limitedSeriesName(const QString &name);

} // namespace fenlark::recurring
