// The dashboard page's skeleton over the facade on a fake client: it stands in, at the narrow
// and the wide size, until the month loads (PNGs left in the build folder).
#include "../store/DashboardHarness.h"
#include "ViewWindow.h"

#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "features/dashboard/page/DashboardPageModel.h"
#include "features/dashboard/store/DashboardStore.h"

namespace fenlark::dashboard::testing {
namespace {

QVariantMap skeletonInputs(DashboardPageModel *model) { return {{QStringLiteral("pageModel"), QVariant::fromValue<QObject *>(model)}}; }

TEST(DashboardSkeleton, StandsInUntilTheMonthLoads)
{
    DashboardHarness d;
    DashboardStore summary({d.h.facade.get(), d.clock()});
    DashboardIntelStore intel({d.h.facade.get(), d.h.timers, d.clock()});
    DashboardPageModel model(d.h.facade.get(), &summary, &intel, d.h.timers, d.clock());
    ViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    for (const QSize size : {QSize(960, 640), QSize(1280, 820)}) {
        ViewWindow view(QStringLiteral("DashboardPage"), skeletonInputs(&model), size);
        QQuickItem *skeleton = view.find(QStringLiteral("dashboard-page-skeleton"));
        ASSERT_TRUE(skeleton);
        EXPECT_EQ(skeleton->property("isWide").toBool(), size.width() - 48 >= 992);
        EXPECT_FALSE(view.find(QStringLiteral("dashboardContent")));
        EXPECT_TRUE(view.save(QStringLiteral("dashboard-skeleton-%1x%2.png").arg(size.width()).arg(size.height())));
    }
}

} // namespace
} // namespace fenlark::dashboard::testing
