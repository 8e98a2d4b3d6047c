#include "features/assistant/IntelligenceMonthKey.h"

namespace fenlark::assistant {

QString intelligenceUTCMonthKey(const QDateTime &instant)
{
    const QDate date = instant.toUTC().date();
    const int year = date.isValid() ? date.year() : 1970;
    const int month = date.isValid() ? date.month() : 1;
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace fenlark::assistant
