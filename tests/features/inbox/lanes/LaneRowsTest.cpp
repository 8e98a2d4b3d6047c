// The lane list's updates: a row hidden at once is removed, a changed value is one change, any
// other list replaces the rows.
#include "features/inbox/lanes/LaneRows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using lanes::LaneRows;

// Builds both the input of apply() and the expected result, so the final comparison checks keys,
// busy flags and order together.
std::vector<LaneRows::Row> rowsOf(const std::vector<std::pair<const char *, bool>> &rows)
{
    std::vector<LaneRows::Row> out;
    for (const auto &[key, busy] : rows)
        out.push_back({QString::fromLatin1(key), busy});
    return out;
}

TEST(LaneRowsTest, EachKindOfNewListChangesOnlyWhatItMust)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<const char *, bool>> next;
        int removed, changed, resets;
    };
    // Start from a, b, c, all idle. Going to a busy "a" alone, rows b and c each give a
    // rowsRemoved and "a" gives one dataChanged, hence 2, 1, 0. An inserted or moved key can't be
    // reached by removals, so it costs one reset and no finer signal.
    for (const Case &c : {Case{"same list", {{"a", false}, {"b", false}, {"c", false}}, 0, 0, 0},
                          Case{"a value", {{"a", false}, {"b", true}, {"c", false}}, 0, 1, 0},
                          Case{"rows hidden, one busy", {{"a", true}}, 2, 1, 0},
                          Case{"a new row", {{"a", false}, {"d", false}, {"b", false}, {"c", false}}, 0, 0, 1},
                          Case{"a new order", {{"c", false}, {"b", false}, {"a", false}}, 0, 0, 1}}) {
        LaneRows rows({"key", "busy"});
        // Fatal mode aborts the run as soon as the model breaks the item model contract, for
        // instance with unbalanced begin and end calls.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
        rows.apply(rowsOf({{"a", false}, {"b", false}, {"c", false}}));
        // The spies are attached after the first fill, so that its signals aren't counted.
        QSignalSpy removed(&rows, &LaneRows::rowsRemoved);
        QSignalSpy changed(&rows, &LaneRows::dataChanged);
        QSignalSpy resets(&rows, &LaneRows::modelReset);
        rows.apply(rowsOf(c.next));
        EXPECT_EQ(removed.count(), c.removed) << c.what;
        EXPECT_EQ(changed.count(), c.changed) << c.what;
        EXPECT_EQ(resets.count(), c.resets) << c.what;
        EXPECT_EQ(rows.rows(), rowsOf(c.next)) << c.what;
    }
}

} // namespace
} // namespace fenlark::inbox::testing
