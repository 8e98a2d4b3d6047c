// The page's allocation section: its layout by panel and width, and the figure its header states.
#include "InvestmentFixtures.h"

#include "features/investments/rules/AllocationSectionRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::investments {
namespace {

// Feeds slices and widths straight to the allocation rules and compares the chosen layout and the
// exact header text; slice() leaves the last field at zero because these cases vary only class and
// value.
InvestmentAllocationSlice slice(const char *assetClass, double value)
{
    return {records::SharedText(assetClass), value, 0};
}

TEST(AllocationSectionRules, LayoutByPanelAndWidth)
{
    using B = InvestmentsWidthBucket;
    EXPECT_EQ(allocationLayout(false, B::Compact), AllocationLayout::Stacked);
    EXPECT_EQ(allocationLayout(false, B::Large), AllocationLayout::RingColumn);
    EXPECT_EQ(allocationLayout(false, B::ExtraLarge), AllocationLayout::Halves);
    // The panel flag overrides the width: even the widest bucket stacks.
    EXPECT_EQ(allocationLayout(true, B::ExtraLarge), AllocationLayout::Stacked);
}

TEST(AllocationSectionRules, HeaderFigure)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Unpriced slices are added up before the small-amount check: 0.004 alone goes unmentioned,
    // but 0.003 + 0.003 = 0.006 shows as $0.01. Negative and NaN amounts add no unpriced part, and
    // "Unpriced" with a capital does not match. A positions total of zero or NaN gives no figure
    // at all.
    const struct
    {
        std::vector<InvestmentAllocationSlice> slices;
        double positions;
        std::optional<QString> figure;
    } cases[] = {
        {{slice("stocks", 800), slice("unpriced", 200)}, 1000, QString("of $1,000.00 incl. $200.00 unpriced")},
        {{slice("stocks", 800), slice("unpriced", 0.004)}, 1000, QString("of $1,000.00 in positions")},
        {{slice("stocks", 800), slice("unpriced", -50), slice("unpriced", nan)}, 800, QString("of $800.00 in positions")},
        {{slice("Unpriced", 200)}, 200, QString("of $200.00 in positions")},
        {{slice("unpriced", 0.003), slice("unpriced", 0.003)}, 1, QString("of $1.00 incl. $0.01 unpriced")},
        {{slice("stocks", 800)}, 0, std::nullopt},
        {{slice("stocks", 800)}, nan, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(allocationHeaderFigure(c.slices, c.positions), c.figure) << c.positions;
}

} // namespace
} // namespace fenlark::investments
