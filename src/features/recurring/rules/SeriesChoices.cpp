/*
 * Turns stored series values into what an editor shows, with a fixed label for a blank name and
 * the raw text for an unreadable date.
 */
#include "features/recurring/rules/SeriesChoices.h"

#include "backend/records/QtText.h"
#include "backend/records/TextMatching.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

namespace fenlark::recurring {

namespace {

struct ChoicesTr
{
    Q_DECLARE_TR_FUNCTIONS(SeriesChoices)
};

} // namespace

bool seriesHasDayOfMonth(QStringView cadence)
{
    // The match is exact and case-sensitive: "Monthly" gives false.
    return cadence == u"monthly";
}

QString seriesAskAboutLabel(std::string_view displayName)
{
    const std::string_view trimmed = records::trimmedWhitespaceAndNewlines(displayName);
    return trimmed.empty() ? ChoicesTr::tr("This item") : records::qstr(trimmed);
}

QString seriesHistoryDate(std::string_view day)
{
    const QDate date = ui::DateText::dayOfKey(day);
    return date.isValid() ? ui::DateText::dayWithYear(date) : records::qstr(day);
}

} // namespace fenlark::recurring
