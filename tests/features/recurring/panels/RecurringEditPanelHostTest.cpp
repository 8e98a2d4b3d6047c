// The edit panel's host over the recurring store on the facade's fake client: it takes the series
// as the store lists it, and the panel's calls reach the backend with their argument maps.
#include "../RecurringFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/recurring/panels/page/RecurringEditPanelHost.h"
#include "features/recurring/panels/page/RecurringEditPanelModel.h"
#include "features/recurring/store/RecurringStore.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

namespace fenlark::recurring::testing {
namespace {

// Checks the path from a listed series to the backend and back to a toast. The fixture starts the
// store and sends it two series, s1 and the paused s2; a host then finds its series by id and
// makes the panel's model. What the panel does shows up as calls on the fake client, with their
// arguments as JSON. Each call needs a pump before it can be inspected or answered.
class RecurringEditPanelHostTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    RecurringEditPanelHostTest()
    {
        store.start();
        pump();
        send(kList, listJson({seriesJson("s1"), seriesJson("s2", "confirmed", "2025-03-20", R"(,"lifecycle":"paused")")}));
    }

    // Sets the host up the way QML creates an object: classBegin, then the properties, then
    // componentComplete. Store, toaster and id are therefore all in place when the host is told it
    // is complete.
    std::unique_ptr<RecurringEditPanelHost> host(const char *seriesId)
    {
        auto made = std::make_unique<RecurringEditPanelHost>();
        made->classBegin();
        made->setStore(&store);
        made->setToaster(&toaster);
        made->setSeriesId(QString::fromLatin1(seriesId));
        made->componentComplete();
        return made;
    }

    // The clock is fixed at 15 March 2025, so nothing the store derives from today changes with
    // the day of the run.
    RecurringStore store{{h.facade.get(), [] { return backend::testing::FacadeHarness::day(2025, 3, 15); }}};
    shell::SettingsToaster toaster;
};

TEST_F(RecurringEditPanelHostTest, TheSeriesAsListedGoesToThePanelAndItsSaveToTheBackend)
{
    const auto panel = host("s2");
    ASSERT_TRUE(panel->model());
    EXPECT_FALSE(panel->isMissing());
    EXPECT_EQ(panel->model()->amountText(), QStringLiteral("40.00"));
    // The history request is made by the panel itself on opening and appears at the client only
    // once pumped.
    pump();
    ASSERT_TRUE(h.live("recurring:listSeriesHistory"));
    EXPECT_EQ(h.live("recurring:listSeriesHistory")->args, R"({"seriesId":"s2"})");

    panel->model()->setAmountText(QStringLiteral("42.5"));
    panel->model()->save();
    pump();
    ASSERT_TRUE(h.call("recurring:updateSeries"));
    // Only the amount was edited, so the id and the amount are all that is sent, as the number
    // 42.5 and not as text.
    EXPECT_EQ(h.call("recurring:updateSeries")->args, R"({"seriesId":"s2","expectedAmount":42.5})");
    reply("recurring:updateSeries", "null");
    EXPECT_EQ(toaster.title(), QStringLiteral("Series updated"));

    // A new host on the same series: s2 is still listed as paused, so "active" is a real change
    // for it.
    const auto again = host("s2");
    again->model()->setLifecycle(QStringLiteral("active"));
    pump();
    ASSERT_TRUE(h.call("recurring:setSeriesLifecycle"));
    EXPECT_EQ(h.call("recurring:setSeriesLifecycle")->args, R"({"seriesId":"s2","lifecycle":"active"})");
    // The refusal replaces the earlier "Series updated" toast, so title and destructive flag can
    // only come from the lifecycle call.
    refuseWith("recurring:setSeriesLifecycle", "NOT_FOUND", "No such series.");
    EXPECT_EQ(toaster.title(), QStringLiteral("Could not update series"));
    EXPECT_TRUE(toaster.destructive());
    EXPECT_FALSE(toaster.description().isEmpty());
}

TEST_F(RecurringEditPanelHostTest, ASeriesTheStoreNoLongerListsMakesNoPanel)
{
    // The id is in neither listed series. The host then has no model, and isMissing() is how that
    // state is told.
    const auto panel = host("gone");
    EXPECT_FALSE(panel->model());
    EXPECT_TRUE(panel->isMissing());
}

} // namespace
} // namespace fenlark::recurring::testing
