// The category edit form drawn in a window at the side panel's width, light and dark: as opened,
// for a protected category, while the groups load, and after a failed save. No QML warning; the
// PNGs stay in the build folder to be looked at.
#include "../../backend/facade/FacadeHarness.h"
#include "support/ViewWarnings.h"

#include "features/categories/store/CategoryCalls.h"
#include "features/categories/edit/page/EditCategoryForm.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace fenlark::categories {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

const QSize kPanel(520, 900);

// Type and active flag fit the Expense category drawn below, so neither group is filtered out of
// the offer.
records::BudgetCategoryGroup editViewGroup(const char *id, const char *name, double sortOrder)
{
    records::BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = "Expense";
    g.sortOrder = sortOrder;
    g.isActive = true;
    return g;
}

TEST(EditCategoryView, RendersQuietly)
{
    // Created before the first window so that it covers all of them. It is read once after the
    // loops, so a warning's own text, not the scene trace, has to tell where it came from.
    const fenlark::testing::ViewWarnings warnings;
    struct Scene
    {
        const char *name;
        bool isProtected;
        // False means setGroups is never called, which is the loading state.
        bool groupsLoaded;
        bool failsSave;
        // Name of the item that marks the state, looked up in the drawn view at the end of each
        // round.
        const char *expected;
    };
    const Scene scenes[] = {
        {"opened", false, true, false, "edit-category-group"},
        {"protected", true, true, false, "edit-category-group-name"},
        {"loading", false, false, false, "edit-category-groups-loading"},
        {"failed", false, true, true, "edit-category-error"},
    };
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(scene.name) + "-" + theme);
            // The theme belongs to an environment shared by all rounds, so it is set before the
            // window is built.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            // A new harness, form and window for each picture. Declaration order matters: the
            // window holds a pointer to the form and the form's callback refers to h, so they must
            // be destroyed window first, harness last.
            backend::testing::FacadeHarness h;
            h.facade->setConnectionState(records::BackendConnectionState::connected());
            records::BudgetCategory category;
            category.id = "c";
            category.name = "Groceries";
            category.type = "Expense";
            category.isActive = true;
            category.categoryGroupId = records::Text("g1");
            category.color = "22C55E";
            category.icon = "🛒";
            if (scene.isProtected)
                category.isDefault = true;
            EditCategoryForm form([&h](const CategoryUpdate &update) { return CategoryCalls(*h.facade, {}).updateCategory(update); },
                                  category);
            if (scene.groupsLoaded)
                form.setGroups({editViewGroup("g1", "Everyday", 0), editViewGroup("g2", "Home", 1)});
            QuickViewWindow view("import QtQuick\nimport Fenlark.Categories\nEditCategoryView {\n  focus: true\n}\n",
                                 {{QStringLiteral("form"), QVariant::fromValue<QObject *>(&form)}}, kPanel,
                                 QStringLiteral(CATEGORIES_RENDER_DIR));
            // The save fails with the window already open, so the view has to pick up the error as
            // a change. The groups are loaded in this scene, without which the form could not
            // save.
            if (scene.failsSave) {
                form.setName(QStringLiteral("Food"));
                form.save();
                h.call("categories:updateCategory")
                    ->fail(realtime::ClientError::functionError("refused", "\"A category by that name exists.\""));
                h.deliver();
            }
            // Layout has to finish before contentHeight is read below, or the newly shown error
            // line might not be counted.
            QuickViewWindow::settle();
            if (scene.failsSave) {
                // The error is the form's last line.
                QQuickItem *scroller = view.find(QStringLiteral("edit-category-scroller"));
                ASSERT_TRUE(scroller);
                // Scrolls to the end: content 1100 high in a view of 860 gives 240. Content
                // shorter than the view would give a negative offset, so it is held at 0.
                scroller->setProperty("contentY", std::max<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height()));
                // The move needs its own settling before the picture is taken.
                QuickViewWindow::settle();
            }
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.expected))) << scene.expected;
            // Scene and theme together keep the eight pictures apart, for example
            // edit-category-failed-dark.png.
            const QString stem = QStringLiteral("edit-category-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme));
            EXPECT_TRUE(view.save(stem)) << stem.toStdString();
        }
    }
    // The dark round runs last, and the shared theme would otherwise stay dark for later tests in
    // the same process.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::categories
