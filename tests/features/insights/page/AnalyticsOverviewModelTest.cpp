// The overview's view models over a month's dashboard: which part shows, what the hero and the
// sections publish, the dimming and the history note, the column rule and the navigation asks.
#include "OverviewFixtures.h"

#include "features/insights/page/AnalyticsOverviewModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

namespace fenlark::insights {
namespace {

using testing::kOverviewToday;
using testing::overviewPayload;

// Holds the model under test and a contract checker for each of its three row lists. The testers
// are declared after the model and so destroyed before it, while the lists they watch still exist.
class AnalyticsOverviewModelTest : public ::testing::Test
{
protected:
    AnalyticsOverviewModelTest()
    {
        // Runs before any input is set, so the testers also see the lists being filled for the
        // first time. A breach of the item model contract aborts the run.
        for (QAbstractItemModel *rows : std::initializer_list<QAbstractItemModel *>{
                 model.hero()->stack(), model.watch()->rows(), model.categories()->rows()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                rows, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // The ordinary case: the selected month is the one displayed, its payload is there and the
    // client is connected. Tests copy this input and change single fields to reach the other
    // states.
    static AnalyticsOverviewInput shown(const std::string &month, AnalyticsDashboardPayload payload)
    {
        AnalyticsOverviewInput input;
        input.payload = std::move(payload);
        input.displayedMonth = month;
        input.selectedMonth = month;
        input.connected = true;
        return input;
    }

    // A fixed day keeps the projection and the comparison with the same days of the month before
    // independent of the date on which the tests run.
    AnalyticsOverviewModel model{[] { return kOverviewToday; }};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(AnalyticsOverviewModelTest, CurrentMonthFillsTheHeroAndTheSections)
{
    model.setInput(shown("2025-03", overviewPayload()));
    EXPECT_EQ(model.state(), AnalyticsOverviewModel::State::Sections);
    EXPECT_EQ(model.monthName(), "March");
    EXPECT_FALSE(model.dimmed());

    const auto *hero = model.hero();
    EXPECT_EQ(hero->values().leftLabel, "Spent in March");
    EXPECT_DOUBLE_EQ(hero->values().leftAmount, 3108.9); // the refund of 35 included
    EXPECT_EQ(hero->values().rightLabel, "Projected");
    EXPECT_TRUE(hero->values().rightText.startsWith(QStringLiteral("≈ $")));
    EXPECT_TRUE(hero->values().showsStack);
    // The last segment gathers what the first five leave out, so it sits at index 5.
    EXPECT_EQ(hero->stack()->count(), 6); // five categories and everything else
    EXPECT_EQ(hero->stack()->value(5, "name").toString(), "Everything else");
    EXPECT_EQ(hero->values().streakValue, "4 months");
    EXPECT_FALSE(hero->values().projectionNote.isEmpty());
    // The angle brackets in the font name test the escaping: put raw into the span's style, they
    // would break the markup. The colour must come out as hex, here #be123c.
    const QString markup = hero->sentenceMarkup(QColor(0xBE, 0x12, 0x3C), QFont(QStringLiteral("Space <Grotesk>")));
    EXPECT_TRUE(markup.startsWith(QStringLiteral("<span style=\"font-family:'Space &lt;Grotesk&gt;';"))) << markup.toStdString();
    EXPECT_TRUE(markup.contains(QStringLiteral("color:#be123c\">153%</span> of the $2,980 budget at the current pace")))
        << markup.toStdString();
    // The same sentence without any markup, as text to be spoken.
    EXPECT_EQ(hero->values().spokenSentence, QStringLiteral("153% of the $2,980 budget at the current pace"));

    EXPECT_TRUE(model.watch()->values().title.startsWith(QStringLiteral("What to watch · ")));
    EXPECT_TRUE(model.watch()->rows()->value(0, "isItem").toBool());
    EXPECT_EQ(model.watch()->rows()->value(0, "categoryId").toString(), "food");

    const auto *categories = model.categories()->rows();
    EXPECT_TRUE(model.categories()->values().hasTotal);
    // Indexes 0 to 6 are the slices, 7 is the aggregate and 8 the refunds; the checks below rely
    // on that order.
    EXPECT_EQ(categories->count(), 9); // seven slices, the aggregate, the refunds
    EXPECT_EQ(categories->value(0, "key").toString(), "rent");
    // From 560.00 to 712.40 is a rise of 152.40, or 27.2 percent of 560, shown rounded as +27%.
    EXPECT_EQ(categories->value(1, "chipText").toString(), "+27%");
    EXPECT_EQ(categories->value(1, "chipDescription").toString(),
              "+27% vs the same days of February: $560.00 to $712.40");
    EXPECT_EQ(categories->value(7, "title").toString(), "Other (1)");
    EXPECT_EQ(categories->value(8, "kind").value<AnalyticsOverviewModel::CategoryKind>(), AnalyticsOverviewModel::CategoryKind::Refunds);
    // This input has neither a net worth nor an investments figure, so the trends section stays
    // hidden.
    EXPECT_FALSE(model.trends()->values().shown);
}

TEST_F(AnalyticsOverviewModelTest, RefreshingDimsAndPendingHistoryShowsItsNote)
{
    QSignalSpy changed(&model, &AnalyticsOverviewModel::changed);
    auto input = shown("2025-03", overviewPayload());
    input.isRefreshing = true;
    input.payload->historyPending = true;
    model.setInput(input);
    EXPECT_TRUE(model.dimmed());
    EXPECT_TRUE(model.historyPending());
    // Only a lower bound: the test doesn't fix how many notifications one input may cause.
    EXPECT_GE(changed.count(), 1);

    // Both flags are cleared in the same input object and set again, which shows that dimming and
    // the history note follow the latest input and do not stick.
    input.payload->historyPending = false;
    input.isRefreshing = false;
    model.setInput(input);
    EXPECT_FALSE(model.dimmed());
    EXPECT_FALSE(model.historyPending());
}

TEST_F(AnalyticsOverviewModelTest, FailureAndPlaceholderNameTheSelectedMonth)
{
    AnalyticsOverviewInput input;
    // Selected and displayed month differ on purpose. The texts must name April, the month being
    // waited for, not March, which was shown before.
    input.selectedMonth = "2025-04";
    input.displayedMonth = "2025-03";
    input.errorMessage = QStringLiteral("Couldn't load analytics. Try again.");
    model.setInput(input);
    // The error message is already set, but without a connection the placeholder wins. Once
    // connected, the same input without a payload turns into the failure state.
    EXPECT_EQ(model.state(), AnalyticsOverviewModel::State::Skeleton); // not connected yet
    EXPECT_EQ(model.skeletonLabel(), "Loading analytics for April");
    EXPECT_EQ(model.skeletonSpentLabel(), "Spent in April");
    EXPECT_FALSE(model.dimmed());

    input.connected = true;
    model.setInput(input);
    EXPECT_EQ(model.state(), AnalyticsOverviewModel::State::Failure);
    EXPECT_EQ(model.failureMessage(), "Couldn't load analytics. Try again.");
}

TEST_F(AnalyticsOverviewModelTest, TwoColumnsFromA992PointColumn)
{
    // Two columns are assumed until a width is known, so a wide window doesn't start out with one
    // column and then switch.
    EXPECT_TRUE(model.twoColumns()); // before the first measurement
    QSignalSpy changed(&model, &AnalyticsOverviewModel::twoColumnsChanged);
    model.setContentWidth(991.5);
    // The limit is compared without rounding: 991.5 is still too narrow, and 992 itself is enough.
    EXPECT_FALSE(model.twoColumns());
    model.setContentWidth(992);
    EXPECT_TRUE(model.twoColumns());
    model.setContentWidth(1200);
    // 991.5 switches to one column and 992 back to two. 1200 changes nothing and so sends no
    // signal, which leaves two.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(AnalyticsOverviewModelTest, RowsAndFiguresAskForNavigation)
{
    QSignalSpy category(&model, &AnalyticsOverviewModel::categoryRequested);
    QSignalSpy accounts(&model, &AnalyticsOverviewModel::accountsRequested);
    QSignalSpy investments(&model, &AnalyticsOverviewModel::investmentsRequested);
    QSignalSpy retry(&model, &AnalyticsOverviewModel::retryRequested);
    model.openCategory(QStringLiteral("food"));
    model.openCategory(QString()); // the aggregate and the note rows have no category
    model.openAccounts();
    model.openInvestments();
    model.retry();
    // The call with an empty id sends nothing, so two calls give one signal. ASSERT stops the test
    // here, because reading the front of an empty spy would be invalid.
    ASSERT_EQ(category.count(), 1);
    EXPECT_EQ(category.front().front().toString(), "food");
    EXPECT_EQ(accounts.count(), 1);
    EXPECT_EQ(investments.count(), 1);
    EXPECT_EQ(retry.count(), 1);
}

TEST_F(AnalyticsOverviewModelTest, ANewDayOrFigureKeepsTheRowsThatStay)
{
    auto input = shown("2025-03", overviewPayload());
    // Only the net worth gets a figure: the section appears, but bothShown stays false and the
    // investments part reports itself as not present.
    input.netWorth = testing::trendStat(1500, ui::PageTone::Positive, {1, 2, 3});
    model.setInput(input);
    EXPECT_TRUE(model.trends()->values().shown);
    EXPECT_FALSE(model.trends()->values().bothShown);
    EXPECT_TRUE(model.trends()->netWorth()->values().hasLine);
    EXPECT_FALSE(model.trends()->investments()->values().present);

    // Attached after the first input, so filling the list doesn't count. From here on a removed
    // row or a reset would mean that rows were rebuilt.
    QSignalSpy removed(model.categories()->rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model.categories()->rows(), &QAbstractItemModel::modelReset);
    // Only the amount of the first category changes. The row with its key must stay and take the
    // new value in place.
    input.payload->breakdown[0].actual = 1900;
    model.setInput(input);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_DOUBLE_EQ(model.categories()->rows()->value(0, "amount").toDouble(), 1900);
}

TEST_F(AnalyticsOverviewModelTest, TheSameInputAgainWakesNoSection)
{
    auto input = shown("2025-03", overviewPayload());
    input.netWorth = testing::trendStat(1500, ui::PageTone::Positive, {1, 2, 3});
    model.setInput(input);
    // Each section has its own spy, because each has to decide for itself whether its values
    // changed.
    QSignalSpy hero(model.hero(), &ui::SectionObject::changed);
    QSignalSpy watch(model.watch(), &ui::SectionObject::changed);
    QSignalSpy trends(model.trends(), &ui::SectionObject::changed);
    QSignalSpy netWorth(model.trends()->netWorth(), &ui::SectionObject::changed);
    QSignalSpy categories(model.categories(), &ui::SectionObject::changed);
    model.setInput(input);
    // The counts are added up, so a single needless signal from any of the five sections fails the
    // check.
    EXPECT_EQ(hero.count() + watch.count() + trends.count() + netWorth.count() + categories.count(), 0);

    // Taking away the only figure hides the trends section. That section and its net worth part
    // each signal once, while the hero, whose values don't depend on this figure, stays quiet.
    input.netWorth.reset();
    model.setInput(input);
    EXPECT_EQ(trends.count(), 1);
    EXPECT_EQ(netWorth.count(), 1);
    EXPECT_FALSE(model.trends()->values().shown);
    EXPECT_EQ(hero.count(), 0);
}

} // namespace
} // namespace fenlark::insights
