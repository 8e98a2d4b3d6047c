#pragma once

#include "features/recurring/exports/SeriesChoiceTable.h"
#include "features/recurring/rules/RecurringSeriesEdit.h"

#include <QString>
#include <QStringView>

#include <string_view>
#include <vector>

// What both series editors (the page's edit panel and the series' own form) offer and show: the
// kinds and cadences of the one table with each editor's icons, the assistant's label and a
// history row's date.
namespace fenlark::recurring {

inline SeriesKindIcons seriesKindIconsOf(SeriesEditForm editor)
{
    return editor == SeriesEditForm::Route ? SeriesKindIcons::Form : SeriesKindIcons::Panel;
}

// The kinds in the order both editors offer them, with the editor's icons.
inline std::vector<SeriesChoice> seriesKindChoices(SeriesEditForm editor)
{
    return seriesKindChoices(seriesKindIconsOf(editor));
}

inline QString seriesKindIcon(QStringView kind, SeriesEditForm editor)
{
    return seriesKindIcon(kind, seriesKindIconsOf(editor));
}

// Only a monthly series has a day of the month.
bool seriesHasDayOfMonth(QStringView cadence);

// What the assistant is asked about: the name trimmed of blanks and line breaks, or "This item".
QString seriesAskAboutLabel(std::string_view displayName);
// A stored "yyyy-MM-dd" day as "Mar 7, 2025" in the current locale; any other text as it is.
QString seriesHistoryDate(std::string_view day);

} // namespace fenlark::recurring
