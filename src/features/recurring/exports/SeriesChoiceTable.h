#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The one table of a recurring series' kinds and cadences, with their labels and icons: the
// series editors offer it, and so does the transaction editor's link to a new series.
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

// Which icons the kinds carry: the page's edit panel and the series' own form draw the bill and
// "other" kinds with icons of their own.
enum class SeriesKindIcons { Panel, Form };

// The kinds in the order offered.
std::vector<SeriesChoice> seriesKindChoices(SeriesKindIcons icons);
// The cadences in the order offered; they have no icons.
std::vector<SeriesChoice> seriesCadenceChoices();

// A kind's label and icon; a kind outside the table (letter case counts) shows its raw text
// with "repeat".
QString seriesKindLabel(QStringView kind);
QString seriesKindIcon(QStringView kind, SeriesKindIcons icons);
// A cadence's label; one outside the table shows its raw text.
QString seriesCadenceLabel(QStringView cadence);

} // namespace fenlark::recurring
