#pragma once

#include "features/insights/records/CashFlowDashboards.h"

#include <QString>

#include <optional>
#include <vector>

// The "Where money moved" flow: one stacked source bar on the left, one node per destination on
// the right. Money is counted in whole cents (64-bit) so the nodes always add up to the bar;
// geometry is in points, y growing downward from 0.
namespace fenlark::insights {

struct SankeyNode
{
    enum class Kind { Kept, Category, Group };

    QString id; // "kept", "everything-else" or the category's id
    QString name;
    double amount = 0; // currency units
    std::optional<QString> color; // the category's colour text; none for kept and group
    Kind kind = Kind::Category;
    double leftY = 0;  // where the ribbon leaves the source bar (no gaps)
    double rightY = 0; // top of the node bar (one gap per node above)
    double height = 0;
    bool toScale = true; // false when raised to the minimum height
    double labelY = 0;   // centre of the label
    bool twoLine = false;
    std::optional<double> share; // percent of income, unrounded; none below one cent of income

    bool operator==(const SankeyNode &) const = default;
};

struct SankeySource
{
    enum class Kind { Income, Refunds, Shortfall };

    Kind kind = Kind::Income;
    double amount = 0; // currency units
    double y = 0;
    double height = 0;

    QString id() const { return rawValue(kind); }
    bool operator==(const SankeySource &) const = default;

    static QString rawValue(Kind kind); // "income", "refunds", "shortfall"
    static std::optional<Kind> fromRawValue(const QString &raw);
};

struct SankeyLayout
{
    struct Metrics
    {
        double height = 250;
        double gap = 8;
        double minNodeHeight = 5;
        int maxCategoryNodes = 4;
        double twoLineMinHeight = 0;
        double twoLineLabelHeight = 36;
        double oneLineLabelHeight = 20;
    };

    std::vector<SankeyNode> nodes;   // top to bottom
    std::vector<SankeySource> source; // top to bottom
    double height = 0;  // drawing height the chart needs
    double credits = 0; // the refunds, currency units
    QString sourceTitle;

    bool operator==(const SankeyLayout &) const = default;

    // `income` and `spend` in currency units. Non-finite amounts count as zero and amounts
    // beyond a trillion currency units as that bound, so no sum of cents can overflow.
    static SankeyLayout build(double income, double spend, const std::vector<CashFlowCategorySlice> &categories,
                              const Metrics &metrics);
};

} // namespace fenlark::insights
