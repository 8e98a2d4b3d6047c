/*
 * Drives one progress object through a sequence of reports and checks its percent, fraction,
 * sentence and change signal after each, then checks the sentence's wording on its own.
 */
#include "app/DataUpdateProgress.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::app {
namespace {

TEST(DataUpdateProgressTest, ReportsMoveTheBarAndTheSentenceForwardOnly)
{
    DataUpdateProgress progress;
    EXPECT_FALSE(progress.hasStarted());
    QSignalSpy changes(&progress, &DataUpdateProgress::changed);
    // The rows share one object and run in order, so each expectation rests on the rows before it:
    // 25 shows 40 only because 40 came first, and -5 shows 100 because 130 was held at 100.
    const struct
    {
        int reported;
        int shown;
        bool changes;
    } rows[] = {
        {0, 0, true},     // the first report starts it at nought
        {40, 40, true},
        {40, 40, false},  // the same again tells nothing
        {25, 40, false},  // one that came late never takes it back
        {130, 100, true}, // kept within the bar
        {-5, 100, false},
    };
    for (const auto &r : rows) {
        // The spy keeps counting across rows, so only the difference belongs to this report.
        const auto before = changes.count();
        progress.report(r.reported);
        EXPECT_TRUE(progress.hasStarted());
        EXPECT_EQ(progress.percent(), r.shown) << r.reported;
        EXPECT_DOUBLE_EQ(progress.fraction(), r.shown / 100.0) << r.reported;
        EXPECT_EQ(progress.text(), DataUpdateProgress::textFor(r.shown)) << r.reported;
        EXPECT_EQ(changes.count() - before, r.changes ? 1 : 0) << r.reported;
    }
}

TEST(DataUpdateProgressTest, TheSentenceSaysHowFarInPercent)
{
    EXPECT_EQ(DataUpdateProgress::textFor(40), QStringLiteral("Updating your data… 40%"));
    EXPECT_EQ(DataUpdateProgress::textFor(0), QStringLiteral("Updating your data… 0%"));
    // The sentence limits its own number, even when called without a progress object.
    EXPECT_EQ(DataUpdateProgress::textFor(250), QStringLiteral("Updating your data… 100%"));
}

} // namespace
} // namespace fenlark::app
