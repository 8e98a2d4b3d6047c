// The set-aside edit panel in a window, light and dark: as it opens on a set-aside with an amount,
// and with a custom schedule and "not sure yet" ticked (PNGs left in the build folder to be
// looked at); the form's controls follow the model, and Save and Cancel reach it.
#include "support/ViewWarnings.h"

#include "../../../backend/facade/FacadeHarness.h"

#include "features/inbox/setaside/page/AccrualEditPanelModel.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewWindow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

const QByteArray kPanel = R"(
import QtQuick
import Fenlark.Inbox
AccrualEditPanel {}
)";

// Semiannual at $1,000 gives figures that are easy to check by hand: 1000 / 6 = 166.67 a month,
// which the preview must show.
AccrualItem carInsurance()
{
    AccrualItem item;
    item.id = "acc_1";
    item.name = "State Farm auto insurance";
    item.categoryId = "cat_ins";
    item.categoryName = records::Text("Insurance");
    item.status = "active";
    item.frequency = "semiannual";
    item.intervalMonths = 6;
    item.expectedAmount = 1000;
    item.nextDueDate = "2025-09-01";
    return item;
}

// One open panel with everything behind it. Each theme builds its own from carInsurance(), so
// edits made in the light pass don't reach the dark one.
struct PanelScene
{
    // The clock reads h.now at each call instead of a copy, so the model follows the harness's
    // time.
    PanelScene()
        : model(AccrualEditPanelModel::Dependencies{h.facade.get(), &toaster, [this] { return h.now; }}, carInsurance())
        , view(kPanel, {{QStringLiteral("model"), QVariant::fromValue(&model)}}, QSize(520, 820), QStringLiteral(INBOX_RENDER_DIR))
    {
        QuickViewWindow::settle();
    }

    // Searches with findAny because a test also asks for items that are hidden, such as the
    // interval field before a custom schedule is chosen.
    QQuickItem *named(const char *name) const
    {
        QQuickItem *item = view.findAny(QString::fromLatin1(name));
        EXPECT_TRUE(item) << name;
        return item;
    }

    // Built in this order and destroyed in reverse: the toaster needs h.timers, the model needs
    // the facade and the toaster, and the view binds to the model. The view must be gone before
    // the model it shows.
    backend::testing::FacadeHarness h;
    shell::SettingsToaster toaster{h.timers};
    AccrualEditPanelModel model;
    QuickViewWindow view;
};

TEST(AccrualEditPanelView, RendersTheFormAsTheModelHoldsIt)
{
    // Lives outside the theme loop, so the check at the end covers both passes.
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        PanelScene scene;
        QuickViewWindow &view = scene.view;
        EXPECT_EQ(scene.named("accrual-edit-name")->property("text").toString(), "State Farm auto insurance");
        EXPECT_EQ(scene.named("accrual-edit-frequency")->property("currentLabel").toString(), "Every 6 months");
        EXPECT_FALSE(scene.named("accrual-edit-interval")->isVisible());
        EXPECT_TRUE(scene.named("accrual-edit-amount")->isEnabled());
        EXPECT_EQ(scene.named("accrual-edit-preview")->property("text").toString(),
                  "<b>$1,000.00</b> every 6 months → <b>$166.67/mo</b> set aside");
        EXPECT_TRUE(view.save(QStringLiteral("accrual-edit-panel-%1.png").arg(QLatin1String(theme))));

        // Quarterly comes first to show where the custom interval is taken from: the field then
        // reads 3, the months of the schedule just left, and not the 6 the item came with.
        scene.model.chooseFrequency("quarterly");
        scene.model.chooseFrequency("custom");
        view.click(scene.named("accrual-edit-not-sure"));
        QuickViewWindow::settle();
        EXPECT_TRUE(scene.model.values().notSureYet);
        EXPECT_TRUE(scene.named("accrual-edit-interval")->isVisible());
        EXPECT_EQ(scene.named("accrual-edit-interval")->property("text").toString(), "3");
        EXPECT_FALSE(scene.named("accrual-edit-amount")->isEnabled()) << "disabled while not sure, its text kept";
        EXPECT_EQ(scene.named("accrual-edit-amount")->property("text").toString(), "1000");
        EXPECT_TRUE(view.save(QStringLiteral("accrual-edit-panel-custom-%1.png").arg(QLatin1String(theme))));

        QSignalSpy closed(&scene.model, &AccrualEditPanelModel::closed);
        view.click(scene.named("recurring-panel-primary"));
        QuickViewWindow::settle();
        // The update call is still unanswered here, which holds the panel in its saving state long
        // enough to check and picture it.
        EXPECT_TRUE(scene.model.values().isSubmitting);
        EXPECT_FALSE(scene.named("recurring-panel-cancel")->isEnabled()) << "no Cancel while saving";
        EXPECT_TRUE(view.save(QStringLiteral("accrual-edit-panel-saving-%1.png").arg(QLatin1String(theme))));
        // The reply reaches the model only once the harness is drained; the panel then closes,
        // exactly once.
        scene.h.call(AccrualEditPanelModel::kUpdate)->answer("null");
        scene.h.drain();
        QuickViewWindow::settle();
        EXPECT_EQ(closed.count(), 1);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::inbox
