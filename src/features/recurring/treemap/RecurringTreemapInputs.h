#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/RecurringSeriesItem.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the page hands the treemap and list sections and their series rows: plain values made
// from its figures and its state.
namespace fenlark::recurring::treemap {

// One series as the treemap draws it.
struct TreemapItem
{
    QString id;
    QString name;
    QString subtitle; // medium and large tiles
    double monthly = 0; // only values above 0 get a tile or an entry
    bool perMonthSuffix = false; // the amount ends in "/mo"
    QColor color;
    std::optional<QString> emoji; // before the name on medium and large tiles
    bool isStale = false;

    bool operator==(const TreemapItem &) const = default;
};

// One series as its row shows it.
struct SeriesRowInput
{
    records::RecurringSeriesItem item;
    std::optional<records::BudgetCategory> category; // as the page matched it
    bool isSelected = false; // its side panel is open
    bool isStale = false;
    // The kind's icon and tint (the glyph without a category, the dot of a category without a
    // colour that reads).
    QString kindLucide;
    QColor kindTint;
    // Set by the section that lays the row out.
    bool showsDivider = false;
    std::optional<QString> shareText;

    bool operator==(const SeriesRowInput &) const = default;
};

// What every row of a section reads besides its series: today's day key ("yyyy-MM-dd") for
// its day labels, and what the category chip's picker offers.
struct SeriesRowContext
{
    std::string todayKey;
    std::vector<records::BudgetCategory> pickable;
    std::vector<records::BudgetCategoryGroup> categoryGroups;

    bool operator==(const SeriesRowContext &) const = default;
};

// A choice of the treemap's scope: "all", "bill" or "subscription", with the kind's group label.
struct TreemapScope
{
    QString key;
    QString groupLabel; // "Bills"; unused for "all"

    bool operator==(const TreemapScope &) const = default;
};

// The treemap section's figures for the scope in use.
struct TreemapSectionInput
{
    std::vector<TreemapScope> scopes;
    QString scope = QStringLiteral("all");
    std::vector<TreemapItem> tiles; // largest first
    double tileTotal = 0;
    QString selectedId; // the selected tile's series; empty: none
    std::optional<SeriesRowInput> selectedRow; // that series' row
    std::vector<std::string> namesWithoutMonthly; // series of the scope without a monthly figure
    int inflowCount = 0; // visible series coming in, which the tiles leave out

    bool operator==(const TreemapSectionInput &) const = default;
};

// One group of the list section: the series of one kind, in the order to show.
struct ListGroupInput
{
    QString kind;
    QString groupLabel;
    std::vector<SeriesRowInput> rows;

    bool operator==(const ListGroupInput &) const = default;
};

} // namespace fenlark::recurring::treemap
