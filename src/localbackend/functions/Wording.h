#pragma once

#include <QString>

class QDate;
class QLocale;

namespace fenlark::localbackend::wording {

// The backend's sentences are English whatever the caller's locale, as the hosted server's are;
// this is the one place that says how they write amounts, months and days.
const QLocale &english();

// "$1,234.56"; "($5.00)" below zero, as the US English locale writes it.
QString money(double amount);

// "$1,235": a rounded sum of a sentence that speaks of sizes, not cents.
QString wholeDollars(double amount);

// A day or month in one of the sentences' formats ("MMM d, yyyy", "MMMM yyyy", …).
QString date(const QDate &day, const QString &format);

// English has one plural: `one` for a count of 1, else `many` with the count for its "%1".
QString counted(qint64 count, const QString &one, const QString &many);

} // namespace fenlark::localbackend::wording
