#pragma once

#include "features/debt/exports/DebtSummary.h"
#include "features/debt/records/DebtNextAction.h"
#include "features/debt/records/DebtRecommendedPlanPreview.h"

#include <QString>

#include <cstdint>
#include <optional>

class QDate;

// The month, duration and assumption texts of the debt page and the plan sheet.
namespace fenlark::debt {

// "Mar 2027" for "2027-03" or "2027-03-15"; the text itself when it names no month; "—" for none.
QString debtMonthLabel(const std::optional<QString> &month);
// "0 mo", "11 mo", "2 yr", "2 yr 1 mo": the page's durations.
QString debtDurationText(std::int64_t months);
// "0mo", "3yr 2mo", "∞" past 998 months: the plan sheet's short form.
QString debtMonthsText(std::int64_t months);
// The plan sheet's label of an assumption key ("interest rate"); an unknown key as it is.
QString debtAssumptionLabel(const QString &key);
// The minimum-only warning: its cost and how long it runs, or that a balance never pays off.
QString debtMinimumWarningMessage(const DebtSummary &summary);

// The month a saved target names ("yyyy-MM-dd" or "yyyy-MM", hyphens doubled or leading
// ignored), as its first day; none for anything else.
std::optional<QDate> debtTargetMonthDate(const std::optional<QString> &text);
// "%04d-%02d-01" of the date's month; none for none.
std::optional<QString> debtTargetDateText(const std::optional<QDate> &date);
// "March 2027" in the user's locale.
QString debtTargetMonthLabel(const QDate &date);
// "Mar" for 3 in the user's locale; empty outside 1 to 12.
QString debtShortMonthName(int month);

// "18.50%": the APR figures' one form, never the locale's; 0 for a value that is not finite.
QString debtAprText(double percent);
// A next action's detail: worded here from its day (and rate) for a payment due and a promotion
// ending, the backend's sentence for any other action or one that carries no readable day.
QString debtNextActionDetail(const DebtNextAction &action);
// What reaching a target month takes, worded from the reply's fields; the backend's note for a
// reply without them.
QString debtTargetNote(const DebtPlanTarget &target);

} // namespace fenlark::debt
