/*
 * Turns two yyyy-MM-dd days into an English range such as "May 1 - May 31, 2024", and joins the
 * two texts unchanged when either is not a valid day.
 */
#include "features/insights/cashflow/CashFlowRangeLabel.h"

#include <QDate>
#include <QLocale>

namespace fenlark::insights {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString cashFlowRangeLabel(std::string_view startDay, std::string_view endDay)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString startText = fromView(startDay);
    const QString endText = fromView(endDay);
    const QDate start = QDate::fromString(startText, u"yyyy-MM-dd");
    const QDate end = QDate::fromString(endText, u"yyyy-MM-dd");
    if (!start.isValid() || !end.isValid())
        return startText + QStringLiteral(" - ") + endText;
    // The start names its year only when the years differ: 2023-12-15 to 2024-01-14 gives "Dec 15,
    // 2023 - Jan 14, 2024".
    const QString startPart = english.toString(start, start.year() == end.year() ? u"MMM d" : u"MMM d, yyyy");
    return startPart + QStringLiteral(" - ") + english.toString(end, u"MMM d, yyyy");
}

} // namespace fenlark::insights
