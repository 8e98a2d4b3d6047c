#include "features/transactions/rules/TransactionsWidth.h"

#include "support/NamedCase.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::transactions {
namespace {

using fenlark::testing::CaseName;

struct BucketCase : fenlark::testing::NamedCase
{
    double width;
    WidthBucket bucket;
};

class WidthBucketTest : public ::testing::TestWithParam<BucketCase>
{
};

TEST_P(WidthBucketTest, FollowsTheWindowWidth)
{
    EXPECT_EQ(bucketForWindowWidth(GetParam().width), GetParam().bucket);
}

INSTANTIATE_TEST_SUITE_P(Edges, WidthBucketTest,
                         ::testing::Values(BucketCase{{"wideAt1024"}, 1024, WidthBucket::Wide},
                                           BucketCase{{"regularJustBelow"}, 1023.5, WidthBucket::Regular},
                                           BucketCase{{"regularAt640"}, 640, WidthBucket::Regular},
                                           BucketCase{{"compactJustBelow"}, 639.9, WidthBucket::Compact},
                                           BucketCase{{"compactAtZero"}, 0, WidthBucket::Compact},
                                           BucketCase{{"notANumberIsCompact"}, std::numeric_limits<double>::quiet_NaN(),
                                                      WidthBucket::Compact}),
                         CaseName{});

TEST(RowLayoutTest, EachBucketHasItsColumns)
{
    EXPECT_EQ(rowLayout(WidthBucket::Compact), (RowLayout{128, 80, 12, false}));
    EXPECT_EQ(rowLayout(WidthBucket::Regular), (RowLayout{176, 112, 16, true}));
    EXPECT_EQ(rowLayout(WidthBucket::Wide), (RowLayout{208, 112, 16, true}));
}

TEST(RowLayoutTest, SearchFieldTakesFortyPercentWithinItsBounds)
{
    EXPECT_EQ(searchFieldWidth(800), 301);
    EXPECT_EQ(searchFieldWidth(300), 160);
    EXPECT_EQ(searchFieldWidth(2000), 360); // counts as 1200 wide
    EXPECT_EQ(quantisedPageWidth(801.9), 800);
    EXPECT_EQ(quantisedPageWidth(802), 804); // halves away from zero
}

// A side panel narrows the row without changing the bucket: the category column gives way before
// the payee's share of the row does.
TEST(RowLayoutTest, CategoryColumnGivesWayToThePayee)
{
    const RowLayout regular = rowLayout(WidthBucket::Regular);
    struct Case
    {
        double rowWidth;
        double categoryWidth;
    };
    const Case cases[] = {
        {900, 176},  // room to spare: the bucket's width
        {600, 176},  // 360 of the row after the payee's share: still whole
        {500, 156},  // 300 - 16 - 16 - 112
        {400, 96},
        {360, 72},
        {340, 38},   // too little for a readable name: the glyph alone
        {300, 38},
        {0, 38},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fittedCategoryWidth(regular, c.rowWidth), c.categoryWidth) << c.rowWidth;
    EXPECT_EQ(fittedCategoryWidth(regular, std::numeric_limits<double>::quiet_NaN()), 176);
    EXPECT_EQ(fittedCategoryWidth(rowLayout(WidthBucket::Wide), 1000), 208);

    RowLayoutModel model;
    model.setWindowWidth(960);
    EXPECT_EQ(model.fittedCategoryWidth(), 176);
    model.setRowWidth(500);
    EXPECT_EQ(model.fittedCategoryWidth(), 156);
    model.setWindowWidth(1200);
    EXPECT_EQ(model.fittedCategoryWidth(), 156); // the wide column needs more room than there is
}

// Only a change of bucket reaches the rows: a resize within one rebuilds nothing.
TEST(RowLayoutTest, ModelSignalsOnlyBucketChanges)
{
    RowLayoutModel model;
    QSignalSpy changes(&model, &RowLayoutModel::layoutChanged);
    model.setWindowWidth(1100);
    model.setWindowWidth(1200);
    EXPECT_EQ(changes.count(), 0); // it starts wide
    model.setWindowWidth(1000);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.categoryWidth(), 176);
    model.setWindowWidth(700);
    EXPECT_EQ(changes.count(), 1);
    model.setWindowWidth(600);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(model.accountInline());
    EXPECT_EQ(model.amountWidth(), 80);
}

} // namespace
} // namespace fenlark::transactions
