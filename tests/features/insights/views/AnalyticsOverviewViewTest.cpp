// The analytics overview in a window, light and dark, wide and narrow: the month in progress,
// a past month, an empty month, a month refreshing (dimmed), the placeholder, the failure
// notice, and the hero of a future month, of a month too early to project and of one projected
// from the usual pattern (PNGs left in the build folder to be looked at). The log stays quiet.
#include "../page/OverviewFixtures.h"

#include "features/insights/page/AnalyticsOverviewModel.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using testing::overviewPayload;
using testing::trendStat;

// Feeds prepared inputs to an overview model and draws the result in windows, to check that an
// expected part appears and to save pictures. A test builds an input, hands it to setInput() and
// calls renderAll(), which opens this scene over the same model for each scheme and size. The
// input must be set before that, since the parts looked for depend on it. Meanwhile the fixture's
// message handler gathers warnings in g_warnings, and its destructor fails the test if there are
// any. The last test clicks in the scene and counts the model's signals instead.
const QByteArray kScene = R"(
import QtQuick
import Fenlark.Insights

Item {
    id: page

    required property AnalyticsOverviewModel model

    Flickable {
        objectName: "overviewScroll"
        anchors.fill: parent
        contentHeight: overview.implicitHeight + 128

        AnalyticsOverview {
            id: overview

            x: Math.max(24, (page.width - width) / 2)
            y: 16
            width: Math.min(page.width - 48, 1200)
            model: page.model
        }
    }
}
)";

// Warnings of the views fail the test that caused them.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

// qInstallMessageHandler takes a plain function pointer, so this cannot capture the fixture; that
// is why the list and the earlier handler live at file level.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings.push_back(message);
    if (g_previous)
        g_previous(type, context, message);
}

// The model is a member, so it is made before the constructor body installs the handler and
// destroyed after the destructor body has removed it: what it logs at those two moments is not
// counted.
class AnalyticsOverviewViewTest : public ::testing::Test
{
protected:
    AnalyticsOverviewViewTest()
    {
        // Makes sure the shared environment exists before the handler goes in, so messages from
        // its creation do not count against the test.
        QuickViewEnvironment::get();
        // The list outlives each fixture, so warnings left by one test would otherwise fail the
        // next.
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
    }
    ~AnalyticsOverviewViewTest() override
    {
        qInstallMessageHandler(g_previous);
        // This runs after the test body, so warnings logged while its windows close count too. It
        // has to be EXPECT: gtest's ASSERT macros contain a return that does not compile in a
        // destructor.
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
    }

    static AnalyticsOverviewInput shown(const std::string &month, AnalyticsDashboardPayload payload)
    {
        AnalyticsOverviewInput input;
        input.payload = std::move(payload);
        input.displayedMonth = month;
        input.selectedMonth = month;
        input.connected = true;
        // The investments points bear out their change: 47387.5 - 48200 = -812.5. The net worth
        // points do so to the whole unit: 124610 - 120400 = 4210.
        input.netWorth = trendStat(4210.37, ui::PageTone::Positive, {120400, 121900, 121300, 123800, 124610}, true);
        input.investments = trendStat(-812.5, ui::PageTone::Negative, {48200, 47950, 47600, 47387.5});
        return input;
    }

    // Both schemes at both sizes, each checked for `objectName` first; `tall` adds a render
    // of the whole overview at the wide size.
    void renderAll(const char *scene, const char *objectName, bool tall = false)
    {
        renderAll(model, scene, objectName, tall);
    }
    // Takes the model as an argument so that a test can render one with a clock of its own; the
    // other overload passes the fixture's.
    void renderAll(AnalyticsOverviewModel &model, const char *scene, const char *objectName, bool tall = false)
    {
        for (const char *scheme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            std::vector<QSize> sizes = {QSize(1440, 900), QSize(960, 640)};
            // Goes by index and reads size() again each time round, because the body may append to
            // the vector, which would invalidate the iterators of a range-based for. The appended
            // size then gets a third pass.
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                // A copy, since push_back may move the elements a reference would point to.
                const QSize size = sizes[i];
                QuickViewWindow view(kScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, size,
                                     QStringLiteral(INSIGHTS_RENDER_DIR));
                view.settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(objectName))) << scene << " " << scheme;
                // 48 is the scene's margin of 24 on both sides: 1440 leaves 1392, so two columns;
                // 960 leaves 912, so one.
                EXPECT_EQ(model.twoColumns(), size.width() - 48 >= 992) << scene;
                EXPECT_TRUE(view.save(QStringLiteral("analytics-%1-%2-%3x%4.png")
                                          .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                          .arg(size.width())
                                          .arg(size.height())));
                if (tall && i == 0) {
                    auto *overview = view.findAny(QStringLiteral("overviewScroll"));
                    ASSERT_TRUE(overview);
                    // The scene sets contentHeight to the overview's implicit height plus 128. It
                    // was measured at 1440 wide, so the added window keeps that width; at another
                    // the content could need another height.
                    const int height = int(overview->property("contentHeight").toReal());
                    sizes.push_back(QSize(1440, height));
                }
            }
        }
    }

    AnalyticsOverviewModel model{[] { return testing::kOverviewToday; }};
};

TEST_F(AnalyticsOverviewViewTest, MonthInProgress)
{
    model.setInput(shown("2025-03", overviewPayload()));
    renderAll("current", "analytics-pace-hero", true);
}

TEST_F(AnalyticsOverviewViewTest, PastMonth)
{
    auto payload = overviewPayload("2025-02", "2025-01");
    payload.breakdown[1].actual = 548.2; // groceries back within budget
    payload.historyPending = true;
    model.setInput(shown("2025-02", payload));
    renderAll("past", "analytics-history-pending", true);
}

TEST_F(AnalyticsOverviewViewTest, EmptyMonth)
{
    auto input = shown("2025-01", testing::emptyPayload("2025-01", "2024-12"));
    input.netWorth.reset();
    input.investments.reset();
    model.setInput(input);
    renderAll("empty", "analytics-category-breakdown");
}

TEST_F(AnalyticsOverviewViewTest, RefreshingDimsTheFigures)
{
    auto input = shown("2025-03", overviewPayload());
    // March's figures are on show while February is the month chosen: the state that dims them.
    input.selectedMonth = "2025-02";
    input.isRefreshing = true;
    model.setInput(input);
    renderAll("refreshing", "analytics-overview");
    // The windows of renderAll are gone by now, so reading the opacity needs a fresh one. It is
    // drawn in the dark scheme, on which that loop ended.
    QuickViewWindow view(kScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, QSize(960, 640),
                         QStringLiteral(INSIGHTS_RENDER_DIR));
    view.settle();
    QQuickItem *content = view.find(QStringLiteral("analytics-overview"));
    ASSERT_TRUE(content);
    EXPECT_DOUBLE_EQ(content->opacity(), 0.5);
}

TEST_F(AnalyticsOverviewViewTest, Placeholder)
{
    // Neither a payload nor an error message: the placeholder is what is left to draw.
    AnalyticsOverviewInput input;
    input.selectedMonth = "2025-03";
    input.displayedMonth = "2025-03";
    model.setInput(input);
    renderAll("skeleton", "analytics-skeleton");
}

TEST_F(AnalyticsOverviewViewTest, FailureNotice)
{
    AnalyticsOverviewInput input;
    input.selectedMonth = "2025-03";
    input.displayedMonth = "2025-03";
    input.errorMessage = QStringLiteral("Couldn't load analytics. Try again.");
    input.connected = true;
    model.setInput(input);
    renderAll("failure", "analyticsTryAgain");
}

TEST_F(AnalyticsOverviewViewTest, HeroOfAFutureMonth)
{
    auto payload = testing::emptyPayload("2025-04", "2025-03");
    payload.breakdown = {testing::overviewLine("rent", "Rent", 0, 1800), testing::overviewLine("food", "Groceries", 0, 600)};
    model.setInput(shown("2025-04", payload));
    renderAll("hero-future", "analytics-pace-hero");
}

TEST_F(AnalyticsOverviewViewTest, HeroTooEarlyToProject)
{
    // The fixture's clock is fixed, so a day as early as 2 March needs a model of its own.
    AnalyticsOverviewModel early{[] { return QDate(2025, 3, 2); }};
    auto payload = overviewPayload();
    payload.paceBaseline.reset();
    payload.breakdown = {testing::overviewLine("food", "Groceries", 84.3, 600, "#22C55E", "\U0001F6D2"),
                         testing::overviewLine("fuel", "Fuel", 40, 180, "#0EA5E9")};
    early.setInput(shown("2025-03", payload));
    ASSERT_FALSE(early.hero()->values().sentence.isEmpty());
    EXPECT_TRUE(early.hero()->values().sentence.endsWith(QStringLiteral(" budget used so far. Too early to project.")))
        << early.hero()->values().sentence.toStdString();
    renderAll(early, "hero-too-early", "heroSentence");
}

TEST_F(AnalyticsOverviewViewTest, HeroProjectedFromThePattern)
{
    auto payload = overviewPayload();
    // Needs a baseline with at least two entries, or the range would run past its end. With the
    // first two gone, the note speaks of the last 4 months.
    payload.paceBaseline->erase(payload.paceBaseline->begin(), payload.paceBaseline->begin() + 2);
    model.setInput(shown("2025-03", payload));
    EXPECT_EQ(model.hero()->values().projectionNote,
              "Projection: spent so far plus what you usually spend in the rest of a month (last 4 months).");
    renderAll("hero-pattern", "heroProjectionNote");
}

TEST_F(AnalyticsOverviewViewTest, RowsAndFiguresOpenWhatTheyStandFor)
{
    model.setInput(shown("2025-03", overviewPayload()));
    QSignalSpy category(&model, &AnalyticsOverviewModel::categoryRequested);
    QSignalSpy accounts(&model, &AnalyticsOverviewModel::accountsRequested);
    QSignalSpy investments(&model, &AnalyticsOverviewModel::investmentsRequested);
    QuickViewWindow view(kScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, QSize(1440, 1200),
                         QStringLiteral(INSIGHTS_RENDER_DIR));
    view.settle();
    view.click(view.find(QStringLiteral("analytics-watch-item")));
    view.click(view.find(QStringLiteral("category-row-dining")));
    view.click(view.find(QStringLiteral("category-row-__other__"))); // the aggregate opens nothing
    view.click(view.find(QStringLiteral("trendNetWorth")));
    view.click(view.find(QStringLiteral("trendInvestments")));
    // Three category clicks but two signals: the watch item gives food, the dining row gives
    // dining and __other__ adds none. The check is fatal because at(1) below needs the second
    // entry.
    ASSERT_EQ(category.count(), 2);
    EXPECT_EQ(category.at(0).front().toString(), "food");
    EXPECT_EQ(category.at(1).front().toString(), "dining");
    EXPECT_EQ(accounts.count(), 1);
    EXPECT_EQ(investments.count(), 1);
}

} // namespace
} // namespace fenlark::insights
