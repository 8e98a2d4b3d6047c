/*
 * Formats amounts, dates and counts through one US English locale, built on first use and then
 * shared by reference.
 */
#include "localbackend/functions/Wording.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace fenlark::localbackend::wording {

const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString money(double amount)
{
    return english().toCurrencyString(amount, QStringLiteral("$"), 2);
}

QString counted(qint64 count, const QString &one, const QString &many)
{
    return count == 1 ? one : many.arg(count);
}

QString wholeDollars(double amount)
{
    // std::round takes halves away from zero before formatting, so 2.5 gives "$3".
    return english().toCurrencyString(std::round(amount), QStringLiteral("$"), 0);
}

QString date(const QDate &day, const QString &format)
{
    return english().toString(day, format);
}

} // namespace fenlark::localbackend::wording
