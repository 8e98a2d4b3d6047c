#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The words and measures of the ledger's filter dropdown: the checklists' search and empty
// lines, their list height, the type labels and the date presets' range texts.
namespace fenlark::transactions::menus {

struct FilterOption
{
    QString id;
    QString name;
    bool operator==(const FilterOption &) const = default;
};

// The options whose name contains the search, ignoring case; spaces and tabs around the
// search are ignored, and an empty search keeps every option.
std::vector<FilterOption> filteredOptions(const std::vector<FilterOption> &options, const QString &search);
// What a checklist of the dropdown lists.
enum class ChecklistKind { Accounts, Categories, Tags };
// "No tags found" when options exist but none matches, "No tags available" when there are none.
QString checklistEmptyText(ChecklistKind kind, bool hasOptions);

inline constexpr double kCheckRowHeight = 32;
struct ListHeight
{
    double height = 0;
    bool scrolls = false;
    bool operator==(const ListHeight &) const = default;
};
// The checklist rows fit the panel: up to 256 points, never below 64, then they scroll.
ListHeight checklistHeight(int rowCount, double panelMaxHeight, double headerHeight, double footerHeight);

// "All", "Income", ..., "Internal transfer" for the type scope's raw value.
QString typeScopeLabel(const QString &rawValue);

// "Mar 5 - Today", "Dec 1, 2024 - Mar 5": each end shows its year only outside `today`'s year.
QString dayLabel(const QDate &date, const QDate &today);
QString dateRangeLabel(const QDate &start, const QDate &end, const QDate &today);

} // namespace fenlark::transactions::menus
