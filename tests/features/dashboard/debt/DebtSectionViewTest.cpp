// The dashboard page with its debt section over the embedded backend's demo household (a
// card without a known rate, a car loan, a student loan), in both schemes, tall enough to
// show the whole page; PNGs are left in the build folder to be looked at.
#include "../store/DashboardHarness.h"
#include "../views/ViewWindow.h"

#include "support/MemberLoopback.h"

#include "features/dashboard/insights/DashboardIntelStore.h"
#include "features/dashboard/page/DashboardPageModel.h"
#include "features/dashboard/store/MacDashboardStore.h"
#include "features/debt/store/DebtStore.h"

#include <QDateTime>

namespace fenlark::dashboard::testing {
namespace {

// Collects matches depth first, an item before its children and siblings in childItems() order;
// the test reads the result as the order of the rows. Hidden items are left out, and the starting
// item must not be null.
std::vector<QQuickItem *> findAll(QQuickItem *item, const QString &name)
{
    std::vector<QQuickItem *> out;
    if (item->isVisible() && item->objectName() == name)
        out.push_back(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        for (QQuickItem *found : findAll(child, name))
            out.push_back(found);
    return out;
}

// Runs the real stores and page model against the loopback backend as a signed-in member, so the
// debts on screen come through the same queries as in the application.
class DebtSectionViewTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
        summary = std::make_unique<MacDashboardStore>(facade.get(), clock());
        intel = std::make_unique<DashboardIntelStore>(facade.get(), nullptr, clock());
        debts = std::make_unique<debt::DebtStore>();
        model = std::make_unique<DashboardPageModel>(facade.get(), summary.get(), intel.get(), nullptr, clock());
        model->setDebtStore(debts.get());
    }

    void TearDown() override
    {
        // The model goes first because it was given plain pointers to the three stores. If SetUp
        // stopped early, some of these are still empty, and reset() on an empty pointer does
        // nothing.
        model.reset();
        debts.reset();
        intel.reset();
        summary.reset();
    }

    // Fixes the time at noon local time on 15 March 2025, so the month shown and the pictures do
    // not depend on the day of the run.
    static std::function<std::chrono::system_clock::time_point()> clock()
    {
        return [] {
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()));
        };
    }

    // Waits until the column has faded in, the chart's reveal has finished and three debt rows are
    // visible; a picture taken sooner could catch an animation halfway. The null checks come first
    // in the condition, so properties are read only from items that exist.
    static bool settled(ViewWindow &view)
    {
        return waitFor([&] {
            QQuickItem *content = view.find(QStringLiteral("dashboardColumn"));
            QQuickItem *section = view.find(QStringLiteral("debt-section"));
            QQuickItem *chart = view.find(QStringLiteral("burn-down-chart"));
            return content && section && chart && content->opacity() == 1.0 && chart->property("revealProgress").toDouble() == 1.0
                && findAll(view.window.contentItem(), QStringLiteral("dashboard-debt-row")).size() == 3;
        });
    }

    std::unique_ptr<MacDashboardStore> summary;
    std::unique_ptr<DashboardIntelStore> intel;
    std::unique_ptr<debt::DebtStore> debts;
    std::unique_ptr<DashboardPageModel> model;
};

TEST_F(DebtSectionViewTest, TheDemoDebtsInBothSchemes)
{
    auto &theme = ViewEnvironment::get().theme;
    for (const QString scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        // Set before the view is built, so the page is created in the scheme being tested. The
        // model and its stores are kept for both passes.
        theme.setPreference(scheme);
        ViewWindow view(QStringLiteral("MacDashboardPage"), {{QStringLiteral("pageModel"), QVariant::fromValue<QObject *>(model.get())}},
                        QSize(1280, 1500));
        ASSERT_TRUE(settled(view)) << scheme.toStdString() << " debts " << debts->debts().size();
        QQuickItem *section = view.find(QStringLiteral("debt-section"));
        EXPECT_EQ(section->property("title").toString(), QStringLiteral("Debt \u00B7 3"));
        const auto rows = findAll(view.window.contentItem(), QStringLiteral("dashboard-debt-row"));
        // Largest balance first: the student loan, the car loan, then the card.
        EXPECT_EQ(rows[0]->property("title").toString(), QStringLiteral("Federal student loan"));
        EXPECT_EQ(rows[2]->property("title").toString(), QStringLiteral("Cashback Card"));
        EXPECT_EQ(rows[2]->property("subtitle").toString(), QStringLiteral("Missing a real APR or payment"));
        EXPECT_TRUE(view.find(QStringLiteral("attention-debt-inputs")));
        EXPECT_TRUE(view.save(QStringLiteral("dashboard-debt-%1-1280x1500.png").arg(scheme)));

        // A new spy in each pass starts from zero, so one click must give exactly one request.
        QSignalSpy panels(model.get(), &DashboardPageModel::debtEditRequested);
        view.click(rows[1]);
        ASSERT_EQ(panels.count(), 1);
        // The second row by balance is compared with the second debt in the store's own list, so
        // this relies on the demo data having the same debt second in both.
        EXPECT_EQ(panels.at(0).at(0).toString().toStdString(), debts->debts()[1].id);
    }
    // The theme belongs to the shared view environment, so the light scheme is put back for tests
    // that follow in the same process.
    theme.setPreference(QStringLiteral("light"));
}

} // namespace
} // namespace fenlark::dashboard::testing
