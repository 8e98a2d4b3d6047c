// The series form's route as the recurring feature registers it: its identity, title and width,
// the panel it shows and the services that panel takes, and the form made from a route.
#include "../link/LinkFixtures.h"

#include "features/recurring/RecurringFeature.h"
#include "features/recurring/form/page/EditRecurringSeriesForm.h"
#include "features/recurring/form/page/RecurringSeriesForms.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"

#include <gtest/gtest.h>

#include <memory>

namespace fenlark::recurring::testing {
namespace {

TEST(RecurringSeriesForms, TheRouteIsTheSeriesOwnAndCarriesTheStore)
{
    shell::FeatureRegistry features;
    registerRecurring(features);
    auto *forms = features.provided().get<RecurringSeriesForms>();
    ASSERT_TRUE(forms);
    const shell::RouteKindId kind = features.routeKinds().named(u"editRecurringSeries");
    ASSERT_TRUE(kind.isValid());
    EXPECT_EQ(forms->kind(), kind);
    EXPECT_EQ(kind->panel.toString().toStdString(), "qrc:/qt/qml/Fenlark/Recurring/EditRecurringSeriesPanel.qml");

    LiveSeries live;
    live.list({linkSeries("s1", "Gym")});
    const shell::SlideOverRoute route = forms->route(live.store, live.store.series()->front());
    EXPECT_EQ(route.id().toStdString(), "recurringSeries:s1");
    EXPECT_EQ(route.title().toStdString(), "Edit Recurring");
    EXPECT_EQ(route.panelWidth(), 520);
    EXPECT_FALSE(route.opensWithoutRecord());

    shell::SlideOverPresenter presenter;
    EXPECT_EQ(forms->form(&presenter), nullptr) << "no route";
    presenter.setRoute(route);
    std::unique_ptr<EditRecurringSeriesForm> form(forms->form(&presenter));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->store(), &live.store);
    EXPECT_EQ(form->seriesId().toStdString(), "s1");

    // A route of the kind without the series or the store has no form.
    presenter.setRoute(shell::SlideOverRoute::withStore(kind, &live.store, QStringLiteral("s1")));
    EXPECT_EQ(forms->form(&presenter), nullptr);
    presenter.setRoute(shell::SlideOverRoute::withRecord(kind, QStringLiteral("s1"), route.record));
    EXPECT_EQ(forms->form(&presenter), nullptr);
}

} // namespace
} // namespace fenlark::recurring::testing
