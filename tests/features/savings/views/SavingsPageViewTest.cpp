// The savings page in a window over the store on a fake client, with its toast: loading, failure,
// an empty household, the envelopes, the recent contributions, the archived list and the delete
// confirmation, light and dark, wide and narrow (PNGs left in the build folder to be looked at),
// each with a quiet log; and, driven, the pills reaching the model.
#include "../SavingsPageFixtures.h"

#include "shell/AuthenticatedShell.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"
#include "support/SceneRenders.h"
#include "support/WriteControls.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::savings::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using fenlark::testing::SceneRenders;

class SavingsPageViewTest : public ::testing::Test
{
protected:
    SavingsPageViewTest()
    {
        // The views' environment first: setting it up may log before any view is made.
        QuickViewEnvironment::get();
        page->setShown(true);
        b.s.pump();
    }

    std::unique_ptr<QuickViewWindow> showPage(QSize size)
    {
        auto view = std::make_unique<QuickViewWindow>(
            "import QtQuick\nimport Fenlark.Shell\nimport Fenlark.Savings\n"
            "Item {\n"
            "    id: root\n"
            "    required property SavingsPageModel model\n"
            "    required property AuthenticatedShell shell\n"
            "    SavingsPage { anchors.fill: parent; model: root.model }\n"
            "    SettingsToastView { anchors.fill: parent; toaster: root.model.toaster; activity: root.shell.toasts }\n"
            "}\n",
            QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(page.get())},
                        {QStringLiteral("shell"), QVariant::fromValue<QObject *>(&shell)}},
            size, QStringLiteral(SAVINGS_RENDER_DIR));
        QuickViewWindow::settle();
        return view;
    }

    void renderAll(const char *scene, const char *objectName, const SceneRenders::Drive &drive = {})
    {
        renders.render(scene, objectName, drive);
    }

    SavingsPageBench b;
    std::unique_ptr<SavingsPageModel> page = b.makePage();
    shell::AuthenticatedShell shell{shell::AuthenticatedShell::Dependencies{}};
    SceneRenders renders{QStringLiteral("savings"), [this](QSize size) { return showPage(size); }};
};

TEST_F(SavingsPageViewTest, Loading)
{
    renderAll("loading", "page-skeleton");
}

TEST_F(SavingsPageViewTest, Failure)
{
    b.s.fail(kSummary, "Couldn't load savings data.");
    renderAll("failure", "savings-retry");
}

TEST_F(SavingsPageViewTest, EmptyHousehold)
{
    b.s.send(kGoals, "[]");
    b.s.send(kSummary, R"({"totalGoals":0,"activeGoals":0,"totalSaved":0,"totalTarget":0,"goalsReached":0})");
    b.s.send(kContributions, "[]");
    renderAll("empty", "savings-empty");
}

TEST_F(SavingsPageViewTest, Envelopes)
{
    b.loadHousehold();
    records::UpcomingRecurringItem pay;
    pay.seriesId = "pay";
    pay.displayName = "Acme payroll";
    pay.direction = "inflow";
    pay.dueDate = "2026-03-15";
    b.upcoming.items = records::UpcomingRecurringPage{};
    b.upcoming.items->items = {pay};
    page->servicesChanged();
    renderAll("envelopes", "savings-envelope-Trip");
}

TEST_F(SavingsPageViewTest, RecentContributions)
{
    b.loadHousehold();
    page->selectListMode(SavingsPageModel::ListMode::Activity);
    renderAll("activity", "savings-contribution-row");
}

// Each control that writes, found by its name in the list that shows it: a member who writes is
// offered each, a viewer none; an archived goal takes no money from anyone. The viewer's archived
// envelopes are drawn last.
TEST_F(SavingsPageViewTest, AViewerIsOfferedNoWrite)
{
    b.loadHousehold();
    auto view = showPage(QSize(1440, 900));
    const struct
    {
        const char *objectName;
        SavingsPageModel::ListMode list;
        bool offeredToWriters;
    } controls[] = {
        {"savings-envelope-add-Trip", SavingsPageModel::ListMode::Active, true},
        {"savings-envelope-add-Old laptop", SavingsPageModel::ListMode::Archived, false},
        {"savings-contribution-edit-c1", SavingsPageModel::ListMode::Activity, true},
        {"savings-contribution-delete-c1", SavingsPageModel::ListMode::Activity, true},
        {"savings-contribution-delete-c3", SavingsPageModel::ListMode::Activity, true},
    };
    for (const bool readOnly : {false, true}) {
        b.services.editable = !readOnly;
        page->servicesChanged();
        for (const auto &control : controls) {
            page->selectListMode(control.list);
            QuickViewWindow::settle();
            const bool offered = fenlark::testing::offersWrite(view->find(QString::fromUtf8(control.objectName)));
            EXPECT_EQ(offered, control.offeredToWriters && !readOnly)
                << control.objectName << (readOnly ? " for a viewer" : " for a member who writes");
        }
    }
    page->selectListMode(SavingsPageModel::ListMode::Archived);
    renderAll("archived", "savings-envelope-Old laptop");
}

TEST_F(SavingsPageViewTest, TheDeleteConfirmation)
{
    b.loadHousehold();
    page->selectListMode(SavingsPageModel::ListMode::Activity);
    page->askToDeleteContribution(QStringLiteral("c1"));
    renderAll("delete", "savings-delete-dialog-host");
}

TEST_F(SavingsPageViewTest, ThePillsSwitchTheList)
{
    b.loadHousehold();
    const fenlark::testing::ViewWarnings warnings;
    auto view = showPage(QSize(1440, 900));
    view->click(view->find(QStringLiteral("savings-pill-activity")));
    view->settle();
    EXPECT_EQ(page->listMode(), SavingsPageModel::ListMode::Activity);
    EXPECT_TRUE(view->find(QStringLiteral("savings-contribution-row")));
    view->click(view->find(QStringLiteral("savings-pill-archived")));
    view->settle();
    EXPECT_TRUE(view->find(QStringLiteral("savings-envelope-Old laptop")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::savings::testing
