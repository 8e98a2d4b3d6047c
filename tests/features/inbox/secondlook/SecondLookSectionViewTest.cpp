// The second-look section in a window, light and dark: account checks with and without their
// amounts, an acknowledged one and the failure line above them, an income series and a charge,
// and the refund confirmation over it (PNGs left in the build folder to be looked at); the rows'
// actions reach the model.
#include "support/ViewWarnings.h"

#include "../../../backend/facade/FacadeHarness.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/secondlook/page/SecondLookSectionModel.h"
#include "features/inbox/store/RefileRunKeeper.h"
#include "navigation/SectionNavigator.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewWindow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The root's required property has to be called "model", since SectionScene passes the model in
// under that key. The section gets 24 px on each side, so a 760 px window leaves it 712 px, and
// its height is not set here.
const QByteArray kSection = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Inbox
Rectangle {
    id: scene
    required property SecondLookSectionModel model
    color: Theme.pageBackground
    SecondLookSection {
        x: 24
        width: scene.width - 48
        model: scene.model
    }
}
)";

// Leaving both amounts as nullopt gives a check without comparison lines, as the reconnect one
// below does. Account and id prefix are the same for each, so rows are told apart by id alone.
records::AccountIssue issue(const char *id, const char *kind, const char *title, const char *detail, std::optional<double> expected,
                            std::optional<double> actual, bool acknowledged = false)
{
    records::AccountIssue i;
    i.id = id;
    i.accountId = "acct_1";
    i.accountName = "Everyday Checking";
    i.kind = kind;
    i.title = title;
    i.detail = detail;
    i.expectedAmount = expected;
    i.actualAmount = actual;
    i.acknowledged = acknowledged;
    return i;
}

// Member order matters here: the toaster is built on h's timers, the model holds pointers to h's
// facade, the toaster, the runs and the navigator, and the view is given the model. Destruction
// runs the other way, so the view is gone before the model it shows.
struct SectionScene
{
    explicit SectionScene(int height = 900)
        : model(SecondLookSectionModel::Dependencies{h.facade.get(), &toaster, &runs, &navigator, &h.facade->review(),
                                                     [this] { return h.now; }})
        , view(kSection, {{QStringLiteral("model"), QVariant::fromValue(&model)}}, QSize(760, height),
               QStringLiteral(INBOX_RENDER_DIR))
    {
        // Checks go in through the facade's review queue, while the items below are set on the
        // model itself. Both arrive after the view is loaded, so the window has to settle before
        // rows are looked up.
        h.facade->review().setAccountIssues(
            {issue("i1", "posted_amount_changed", "A posted amount changed", "Blue Bottle Coffee went from $4.50 to $6.25", 4.5, 6.25),
             issue("i2", "balance_difference", "Balance doesn't match the bank", "Off by $120.00 since Mar 2", 2480.12, 2360.12),
             issue("i3", "reconnect", "Reconnect Chase", "The bank asked to sign in again", std::nullopt, std::nullopt, true)});
        model.setItems({{SecondLookItem::InflowSeries{"series:s1", "s1", "Acme Corp payroll", 1250, "2025-03-01", "Biweekly", 3}},
                        {SecondLookItem::UnbudgetedCharge{"charge:t1", "t1", "Delta Air Lines", -642.4, "2025-03-09", "cat_travel",
                                                          "Travel"}}});
        QuickViewWindow::settle();
    }

    // Records a failure with the missing name and still returns the pointer, so the test goes on.
    // Where an item is expected to be absent, call view.find directly. Passing a row as from keeps
    // the lookup inside it, which matters because rows repeat the same button names.
    QQuickItem *named(const QString &name, QQuickItem *from = nullptr) const
    {
        QQuickItem *item = view.find(name, from);
        EXPECT_TRUE(item) << name.toStdString();
        return item;
    }

    backend::testing::FacadeHarness h;
    shell::SettingsToaster toaster{h.timers};
    RefileRunKeeper runs;
    navigation::SectionNavigator navigator;
    SecondLookSectionModel model;
    QuickViewWindow view;
};

TEST(SecondLookSectionView, RendersTheChecksAndItemsWithTheirActions)
{
    // Declared outside the loop so that it collects over both themes and is read once at the end.
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        // A new scene for each theme, because a pass ends with an error line shown and a refund
        // still running.
        SectionScene scene;
        QuickViewWindow &view = scene.view;

        // A failed acknowledgement leaves its line above the rows.
        view.click(scene.named("account-issue-acknowledge-button", scene.named("account-issue-i2")));
        // The click's call has to be drained before it can be found and failed.
        scene.h.drain();
        const auto acknowledged = scene.h.call(SecondLookSectionModel::kAcknowledge);
        ASSERT_TRUE(acknowledged) << warnings.text();
        acknowledged->fail(realtime::ClientError::serverError("Uncaught Error: You can only view this household"));
        scene.h.drain();
        QuickViewWindow::settle();
        // Only the message after the "Uncaught Error: " prefix is shown.
        EXPECT_EQ(scene.named("second-look-error")->property("text").toString(), "You can only view this household");

        QQuickItem *changed = scene.named("account-issue-i1");
        EXPECT_TRUE(view.find("account-issue-confirm", changed));
        EXPECT_EQ(scene.named("account-issue-comparison-second", changed)->property("text").toString(), "Final: $6.25");
        // This check is acknowledged, so it has a note in place of the button, and it has no
        // amounts to compare.
        QQuickItem *reconnect = scene.named("account-issue-i3");
        EXPECT_TRUE(view.find("account-issue-note", reconnect)) << "acknowledged";
        EXPECT_FALSE(view.find("account-issue-acknowledge", reconnect));
        EXPECT_FALSE(view.find("account-issue-comparison-first", reconnect));
        // A charge offers no refund, unlike the income series, and its -642.4 is shown in
        // parentheses.
        QQuickItem *charge = scene.named("second-look-item-charge:t1");
        EXPECT_FALSE(view.find("second-look-refund", charge));
        EXPECT_EQ(scene.named("second-look-row-amount", charge)->property("text").toString(), "($642.40)");
        EXPECT_TRUE(view.save(QStringLiteral("second-look-section-%1.png").arg(QLatin1String(theme))));

        QSignalSpy kept(&scene.model, &SecondLookSectionModel::keep);
        view.click(scene.named("second-look-keep-button", charge));
        EXPECT_EQ(kept.count(), 1);

        view.click(scene.named("second-look-refund-button", scene.named("second-look-item-series:s1")));
        QuickViewWindow::settle();
        ASSERT_TRUE(scene.model.refundDialog()->isOpen());
        EXPECT_TRUE(scene.named("recurringDialogTitle"));
        EXPECT_EQ(scene.named("recurringDialogTitle")->property("text").toString(), "Mark Acme Corp payroll as a refund?");
        EXPECT_TRUE(view.save(QStringLiteral("second-look-refund-dialog-%1.png").arg(QLatin1String(theme))));
        // Button 1 confirms and button 0 is Cancel. Nothing answers the refund here, so the run
        // stays busy under the item's key for the checks that follow.
        view.click(scene.named("recurringDialogButton-1"));
        QuickViewWindow::settle();
        scene.h.drain();
        EXPECT_EQ(scene.model.values().busyId, "series:s1");
        EXPECT_TRUE(view.save(QStringLiteral("second-look-refund-busy-%1.png").arg(QLatin1String(theme))));
        view.click(scene.named("recurringDialogButton-0"));
        QuickViewWindow::settle();
        EXPECT_TRUE(scene.model.refundDialog()->isOpen()) << "no Cancel while it runs";
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::inbox
