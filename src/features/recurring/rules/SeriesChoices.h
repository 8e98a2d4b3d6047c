#pragma once

#include "features/recurring/rules/RecurringSeriesEdit.h"

#include <QString>
#include <QStringView>

#include <string_view>
#include <vector>

// What both series editors (the page's edit panel and the series' own form) offer and show: the
// kinds and cadences with their labels and icons, the assistant's label and a history row's date.
namespace fenlark::recurring {

// One choice of a kind or cadence: the raw value stored and sent, its label and its icon
// (Lucide; empty for none).
struct SeriesChoice
{
    QString value;
    QString label;
    QString icon;

    bool operator==(const SeriesChoice &) const = default;
};

// The kinds in the order both editors offer them; the editors draw the bill and "other" kinds
// with icons of their own.
std::vector<SeriesChoice> seriesKindChoices(SeriesEditForm editor);
// The cadences in the order offered; they have no icons.
std::vector<SeriesChoice> seriesCadenceChoices();

// A kind's label and icon; a kind outside the table (letter case counts) shows its raw text
// with "repeat".
QString seriesKindLabel(QStringView kind);
QString seriesKindIcon(QStringView kind, SeriesEditForm editor);
// A cadence's label; one outside the table shows its raw text.
QString seriesCadenceLabel(QStringView cadence);
// Only a monthly series has a day of the month.
bool seriesHasDayOfMonth(QStringView cadence);

// What the assistant is asked about: the name trimmed of blanks and line breaks, or "This item".
QString seriesAskAboutLabel(std::string_view displayName);
// A stored "yyyy-MM-dd" day as "Mar 7, 2025" in the current locale; any other text as it is.
QString seriesHistoryDate(std::string_view day);

} // namespace fenlark::recurring
