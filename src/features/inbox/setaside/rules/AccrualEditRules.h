#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/inbox/records/AccrualItem.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace fenlark::inbox {

// One choice of the set-aside's schedule; "custom" has no months of its own.
struct AccrualFrequency
{
    const char *value;
    const char *label;
    std::optional<int> months;
};

// In the order the picker lists them.
const std::vector<AccrualFrequency> &accrualFrequencies();
// The frequency's label in the user's language.
QString accrualFrequencyLabel(const AccrualFrequency &frequency);

// What the set-aside form holds while it is edited.
struct AccrualDraft
{
    QString name;
    QString frequency;
    QString customInterval;
    QString amount;
    bool notSureYet = false;
    QString nextDueDate; // "yyyy-MM-dd"
};

// Limits the backend keeps too.
constexpr int kMaxIntervalMonths = 120;
constexpr double kMaxExpectedAmount = 1e12;

// The form as it opens on a set-aside: the interval in whole months, the amount in its shortest
// plain form (1200, 1234.5), an absent amount as "not sure yet", a due date that does not read
// as a day replaced by `today`.
AccrualDraft accrualDraftOf(const AccrualItem &item, QDate today);

// A text of whole digits (an optional sign first) with spaces and tabs around it; none
// otherwise, also beyond the range of an int.
std::optional<int> wholeNumberOf(const QString &text);
// A plain decimal with "." as the point (no grouping, no sign of currency, no exponent); none
// otherwise and for a value that is not finite.
std::optional<double> plainDecimalOf(const QString &text);

// The months of the schedule: the table's for a fixed frequency, the typed whole number for
// "custom", none for any other text.
std::optional<int> intervalMonths(const AccrualDraft &draft);
// The amount a month, shown and sent only when the amount and the schedule are both usable.
std::optional<double> monthlyPreview(const AccrualDraft &draft);

// The preview line: rich text of our own texts (the money parts in semibold), or the hint when
// there is nothing to preview.
struct AccrualPreview
{
    bool hasAmount = false;
    QString text;
};
AccrualPreview accrualPreview(const AccrualDraft &draft);

// The first problem of the form, in the order name, schedule, amount; none lets it be sent.
struct AccrualRefusal
{
    QString title;
    QString description;

    bool operator==(const AccrualRefusal &) const = default;
};
std::optional<AccrualRefusal> accrualRefusal(const AccrualDraft &draft);

// "accruals:updateAccrual"'s arguments for a form that passed the checks.
backend::BackendArgs accrualUpdateArgs(const std::string &accrualId, const AccrualDraft &draft);

// The success toast's description: the name, and the monthly amount when there was one.
QString accrualSavedDescription(const AccrualDraft &draft, std::optional<double> monthly);

} // namespace fenlark::inbox
