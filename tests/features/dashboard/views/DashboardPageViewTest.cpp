// The dashboard page over the embedded backend's demo household: the skeleton, the loaded page
// in both schemes at the narrow and the wide size (PNGs left in the build folder), the hero's
// single count-up, and the budget draft opened from its needs-attention row.
#include "../store/DashboardHarness.h"
#include "ViewWindow.h"

#include "support/MemberLoopback.h"

#include "features/dashboard/insights/DashboardIntelStore.h"
#include "features/dashboard/page/DashboardPageModel.h"
#include "features/dashboard/store/MacDashboardStore.h"

#include <QDateTime>

namespace fenlark::dashboard::testing {
namespace {

QQuickItem *findPrefixed(QQuickItem *item, const QString &prefix, const QString &part)
{
    if (item->isVisible() && item->objectName().startsWith(prefix) && item->objectName().contains(part))
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findPrefixed(child, prefix, part))
            return found;
    return nullptr;
}

QVariantMap withModel(DashboardPageModel *model) { return {{QStringLiteral("pageModel"), QVariant::fromValue<QObject *>(model)}}; }

TEST(DashboardSkeleton, StandsInUntilTheMonthLoads)
{
    DashboardHarness d;
    MacDashboardStore summary(d.h.facade.get(), d.clock());
    DashboardIntelStore intel(d.h.facade.get(), d.h.timers, d.clock());
    DashboardPageModel model(d.h.facade.get(), &summary, &intel, d.h.timers, d.clock());
    ViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    for (const QSize size : {QSize(960, 640), QSize(1280, 820)}) {
        ViewWindow view(QStringLiteral("MacDashboardPage"), withModel(&model), size);
        QQuickItem *skeleton = view.find(QStringLiteral("dashboard-page-skeleton"));
        ASSERT_TRUE(skeleton);
        EXPECT_EQ(skeleton->property("isWide").toBool(), size.width() - 48 >= 992);
        EXPECT_FALSE(view.find(QStringLiteral("dashboardContent")));
        EXPECT_TRUE(view.save(QStringLiteral("dashboard-skeleton-%1x%2.png").arg(size.width()).arg(size.height())));
    }
}

class DashboardPageViewTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
        summary = std::make_unique<MacDashboardStore>(facade.get(), clock());
        intel = std::make_unique<DashboardIntelStore>(facade.get(), nullptr, clock());
        model = std::make_unique<DashboardPageModel>(facade.get(), summary.get(), intel.get(), nullptr, clock());
    }

    void TearDown() override
    {
        model.reset();
        intel.reset();
        summary.reset();
    }

    static std::function<std::chrono::system_clock::time_point()> clock()
    {
        return [] {
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()));
        };
    }

    // Waits until the page drew its month with every section filled and its animations ended.
    static bool settled(ViewWindow &view)
    {
        return waitFor([&] {
            QQuickItem *content = view.find(QStringLiteral("dashboardColumn"));
            QQuickItem *countUp = view.find(QStringLiteral("heroCountUp"));
            QQuickItem *attention = view.find(QStringLiteral("needs-attention"));
            QQuickItem *chart = view.find(QStringLiteral("burn-down-chart"));
            return content && countUp && attention && chart && !countUp->property("isCounting").toBool()
                && content->opacity() == 1.0 && chart->property("revealProgress").toDouble() == 1.0;
        });
    }

    std::unique_ptr<MacDashboardStore> summary;
    std::unique_ptr<DashboardIntelStore> intel;
    std::unique_ptr<DashboardPageModel> model;
};

TEST_F(DashboardPageViewTest, TheDemoHouseholdInBothSchemesAndSizes)
{
    auto &theme = ViewEnvironment::get().theme;
    bool first = true;
    for (const QString scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme.setPreference(scheme);
        for (const QSize size : {QSize(960, 640), QSize(1280, 820)}) {
            ViewWindow view(QStringLiteral("MacDashboardPage"), withModel(model.get()), size);
            if (first) {
                // The first figure of the launch counts up from zero.
                ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("heroCountUp")) != nullptr; }))
                    << "hero " << model->heroState().toStdString() << " loaded " << model->isLoaded();
                QQuickItem *countUp = view.find(QStringLiteral("heroCountUp"));
                EXPECT_LT(countUp->property("progress").toDouble(), 1.0);
                EXPECT_TRUE(model->hasPlayedCountUp());
            } else {
                // Every later page shows its final figure at once.
                ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("heroCountUp")) != nullptr; }));
                EXPECT_EQ(view.find(QStringLiteral("heroCountUp"))->property("progress").toDouble(), 1.0);
            }
            first = false;
            ASSERT_TRUE(settled(view)) << scheme.toStdString();
            QQuickItem *whole = view.find(QStringLiteral("heroAmountWhole"));
            QQuickItem *fraction = view.find(QStringLiteral("heroAmountFraction"));
            const QVariantMap parts = model->amountParts(model->heroAmount());
            EXPECT_EQ(whole->property("text").toString(), parts.value(QStringLiteral("whole")).toString());
            EXPECT_EQ(fraction->property("text").toString(), parts.value(QStringLiteral("fraction")).toString());
            EXPECT_TRUE(view.save(QStringLiteral("dashboard-%1-%2x%3.png").arg(scheme).arg(size.width()).arg(size.height())));
        }
    }
    theme.setPreference(QStringLiteral("light"));
}

TEST_F(DashboardPageViewTest, TheDraftAttentionRowOpensTheSheet)
{
    ViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    ViewWindow view(QStringLiteral("MacDashboardPage"), withModel(model.get()), QSize(1280, 820));
    ASSERT_TRUE(settled(view));
    QSignalSpy sections(model.get(), &DashboardPageModel::sectionRequested);

    QQuickItem *row = findPrefixed(view.window.contentItem(), QStringLiteral("attention-"), QStringLiteral("draft"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(view.find(QStringLiteral("budgetDraftPanel")));
    view.click(row);
    ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("budget-draft-sheet")) != nullptr; }));
    EXPECT_EQ(view.find(QStringLiteral("budgetDraftPanel"))->width(), 520);
    ASSERT_TRUE(waitFor([&] { return view.find(QStringLiteral("budgetDraftTotal")) != nullptr; }));
    EXPECT_TRUE(view.save(QStringLiteral("dashboard-budget-draft-1280x820.png")));

    view.click(view.find(QStringLiteral("budgetDraftCancel")));
    EXPECT_TRUE(waitFor([&] { return view.find(QStringLiteral("budgetDraftPanel")) == nullptr; }));
    EXPECT_EQ(sections.count(), 0);

    // Another attention row navigates away through the model.
    if (QQuickItem *other = findPrefixed(view.window.contentItem(), QStringLiteral("attention-"), QStringLiteral("review"))) {
        view.click(other);
        EXPECT_EQ(sections.count(), 1);
    }
}

} // namespace
} // namespace fenlark::dashboard::testing
