// The category panel's spending summary and budget card drawn at the panel's content width over
// the panel's model on fake services, light and dark: loading, idle with and without a budget,
// the editor with the carry-over settings, the carry-over figures, the month it starts and its
// failed load (PNGs left in the build folder to be looked at); and the editor driven by mouse and
// keys: what Save and Cancel send. No QML warning.
#include "support/ViewWarnings.h"
#include "../detail/FakeCategoryDetailServices.h"

#include "features/categories/detail/page/CategoryDetailModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>

namespace fenlark::categories::detail {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using testing::FakeCategoryDetailServices;
using BudgetViewCalls = std::vector<std::string>;

// The two blocks as the panel stacks them: 24 in from the panel's edges, the budget section in
// its card (16 in).
const QByteArray kBudgetViewScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Categories

Rectangle {
    id: scene

    required property CategoryDetailModel model

    color: Theme.panelBackground

    Item {
        id: content

        objectName: "budget-view-content"
        x: 24
        y: 24
        width: 502
        height: blocks.implicitHeight

        Column {
            id: blocks

            width: parent.width
            spacing: 16

            CategorySpendingSummary {
                width: parent.width
                model: scene.model
            }

            Rectangle {
                width: parent.width
                height: section.implicitHeight + 32
                radius: 16
                color: Theme.surface
                border.width: 1
                border.color: Theme.hairline

                CategoryBudgetSection {
                    id: section

                    x: 16
                    y: 16
                    width: parent.width - 32
                    model: scene.model
                }
            }
        }
    }
}
)";

// The width is the content's 502 plus 24 on either side, which gives 550. If the scene's inset or
// width changes, this has to change with it.
const QSize kBudgetViewWindow(550, 520);

// A single month of trends. The budget given here is also what the editor starts from: 150 appears
// in its field as 150.00.
std::vector<records::CategoryMonthlyTrend> budgetViewTrends(double spent, double budget)
{
    records::CategoryMonthlyTrend march;
    march.month = "2025-03";
    march.monthName = "March";
    march.spent = spent;
    march.budget = budget;
    return {march};
}

records::BudgetRolloverMonthlySummary budgetViewSummary(bool effective, const char *effectiveMonth)
{
    records::BudgetRolloverMonthlySummary s;
    s.categoryId = "c1";
    s.month = "2025-03";
    s.scope = "joint";
    s.policyEnabled = true;
    s.isEffective = effective;
    s.effectiveMonth = effectiveMonth;
    s.openingBalance = -25;
    s.baseBudget = 400;
    s.carryIn = 35.5;
    s.available = 435.5;
    s.actualExpense = 462.75;
    s.closingBalance = -27.25;
    return s;
}

// A panel on c1 over the fake, shown in the scene; `answer` replies to the first loads.
struct BudgetViewPanel
{
    // Takes the model through its first loads before any window exists, so the scene is first
    // drawn in the state under test. `then` is for a step that needs the loaded model, such as
    // opening the editor.
    explicit BudgetViewPanel(const std::function<void(FakeCategoryDetailServices &)> &answer,
                             const std::function<void(CategoryDetailModel &)> &then = {})
    {
        // The software renderer is chosen before the first window exists.
        QuickViewEnvironment::get();
        services.categoryList = {testing::groceries()};
        model = std::make_unique<CategoryDetailModel>(services, testing::groceries());
        // Starts the loads that `answer` replies to. It has to come first, because the answers use
        // the last pending request of each list, and back() on an empty list is undefined.
        model->appear();
        answer(services);
        // Most scenes leave this empty, and calling an empty std::function throws.
        if (then)
            then(*model);
        view = std::make_unique<QuickViewWindow>(kBudgetViewScene,
                                                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}},
                                                 kBudgetViewWindow, QStringLiteral(CATEGORIES_RENDER_DIR));
        view->settle();
        // The first window of the program makes the application active, which loads a missing
        // summary again; the tests look only at what they do themselves.
        services.takeCalls();
    }

    QQuickItem *find(const char *name) const { return view->find(QString::fromLatin1(name)); }
    // Replaces what the focused field holds with `text`, one key at a time.
    void type(const char *text) const
    {
        // Selecting everything first makes the first typed key replace the old content: typing 90
        // over 150.00 leaves 90. The keys go to whatever has focus, so the caller must have
        // focused the right field.
        QTest::keyClick(&view->window, Qt::Key_A, Qt::ControlModifier);
        for (const char *c = text; *c; ++c)
            QTest::keyClick(&view->window, *c);
    }
    // Finds the field by name and then searches for the input inside it alone. Gives null while
    // the editor is closed, so callers check it before use.
    QQuickItem *budgetInput() const
    {
        QQuickItem *field = find("category-budget-field");
        return field ? view->find(QStringLiteral("amountInput"), field) : nullptr;
    }

    // The model refers to the services and the window shows the model. Members are destroyed in
    // reverse, so the window goes first and the services last.
    FakeCategoryDetailServices services;
    std::unique_ptr<CategoryDetailModel> model;
    std::unique_ptr<QuickViewWindow> view;
};

// Answers the newest request of each kind with success, the transactions page with an empty one.
// The panel must have appeared already, or there is no request to answer.
void budgetViewAnswer(FakeCategoryDetailServices &s, std::vector<records::CategoryMonthlyTrend> trends,
                      std::optional<records::BudgetRolloverMonthlySummary> summary)
{
    s.trends.back().succeed(std::move(trends));
    s.pages.back().succeed({});
    s.summaries.back().succeed(std::move(summary));
}

TEST(CategoryBudgetSectionView, RendersEachStateQuietly)
{
    // A scene is judged by one item that must be found and one that must not, so a state that
    // draws its own part on top of another's fails too.
    struct Scene
    {
        const char *name;
        std::function<void(FakeCategoryDetailServices &)> answer;
        std::function<void(CategoryDetailModel &)> then;
        const char *shown;
        const char *hidden;
    };
    // The loading scene gets a function that does nothing, which leaves the requests pending. In
    // the editing scene the summary's policy is already on, so the opening balance field is there
    // without touching the switch. The last scene fails the summary alone and lets the other two
    // loads succeed, so the error belongs to the carry-over part.
    const Scene scenes[] = {
        {"loading", [](FakeCategoryDetailServices &) {}, {}, "category-summary-placeholder", "category-rollover-summary"},
        {"budget", [](auto &s) { budgetViewAnswer(s, budgetViewTrends(112.4, 150), std::nullopt); }, {}, "category-budget-editor",
         "category-summary-placeholder"},
        {"no-budget", [](auto &s) { budgetViewAnswer(s, {}, std::nullopt); }, {}, "category-budget-editor", "category-budget-field"},
        {"editing",
         [](auto &s) { budgetViewAnswer(s, budgetViewTrends(112.4, 150), budgetViewSummary(true, "2025-01")); },
         [](CategoryDetailModel &m) { m.beginBudgetEdit(); }, "category-rollover-opening-balance", "category-budget-editor"},
        {"effective", [](auto &s) { budgetViewAnswer(s, budgetViewTrends(462.75, 400), budgetViewSummary(true, "2025-01")); }, {},
         "category-rollover-summary", "category-rollover-starts"},
        {"starts", [](auto &s) { budgetViewAnswer(s, budgetViewTrends(80, 400), budgetViewSummary(false, "2025-07")); }, {},
         "category-rollover-starts", "category-rollover-summary"},
        {"error",
         [](auto &s) {
             s.trends.back().succeed(budgetViewTrends(80, 150));
             s.pages.back().succeed({});
             s.summaries.back().fail(realtime::ClientError::serverError("The summary is not available right now."));
         },
         {}, "category-rollover-error", "category-rollover-summary"},
    };
    for (const Scene &scene : scenes) {
        // Seven scenes in two themes make fourteen panels. The trace names the scene and theme,
        // since the checks below are shared by them all.
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(scene.name) + "-" + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            // Declared before the panel, so that warnings raised while the scene is being built
            // are collected as well.
            const fenlark::testing::ViewWarnings warnings;
            BudgetViewPanel panel(scene.answer, scene.then);
            EXPECT_TRUE(panel.find(scene.shown));
            EXPECT_FALSE(panel.find(scene.hidden));
            EXPECT_TRUE(panel.view->save(QStringLiteral("category-budget-%1-%2.png").arg(QString::fromLatin1(scene.name),
                                                                                         QString::fromLatin1(theme))));
            EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
        }
    }
    // The theme lives in the shared environment and would otherwise stay dark for the tests that
    // run after this one.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
}

TEST(CategoryBudgetSectionView, EditorOpensFocusedOnTheBudgetAndSaveSendsWhatWasTyped)
{
    const fenlark::testing::ViewWarnings warnings;
    BudgetViewPanel panel([](auto &s) { budgetViewAnswer(s, budgetViewTrends(112.4, 150), std::nullopt); });
    panel.view->click(panel.find("category-budget-editor"));
    QuickViewWindow::settle();
    // Fatal, because everything below needs the editor open; so is the check on the input, which
    // is dereferenced next.
    ASSERT_TRUE(panel.model->isEditingBudget());
    QQuickItem *input = panel.budgetInput();
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->hasActiveFocus());
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("150.00"));
    EXPECT_TRUE(panel.find("category-rollover-switch"));
    EXPECT_FALSE(panel.find("category-rollover-month")) << "carry-over is off";

    // No click is needed first: the checks above showed that the budget field took focus when the
    // editor opened.
    panel.type("275.5");
    QTest::keyClick(&panel.view->window, Qt::Key_Return);
    EXPECT_TRUE(panel.services.takeCalls().empty()) << "Return does not save";
    EXPECT_TRUE(panel.model->isEditingBudget());

    // Turning carry-over on creates the month and the opening balance field, which were absent a
    // moment ago. The settle lets them appear before they are looked up.
    panel.view->click(panel.find("category-rollover-switch"));
    QuickViewWindow::settle();
    QQuickItem *opening = panel.find("category-rollover-opening-balance");
    ASSERT_TRUE(opening);
    EXPECT_TRUE(panel.find("category-rollover-month"));
    // Moves the focus; without this click the -40 would not go to the opening balance.
    panel.view->click(opening);
    panel.type("-40");

    panel.view->click(panel.find("category-budget-save"));
    QuickViewWindow::settle();
    // One string holds the whole request: the typed 275.5 printed with six decimals, the policy
    // on, the month left at the 2025-03 offered by the editor, and the negative opening balance.
    // Comparing the full list also shows that Save sent one call and nothing else.
    EXPECT_EQ(panel.services.takeCalls(), BudgetViewCalls{"setBudget c1 2025-03 275.500000 policy on 2025-03 -40.000000"});
    EXPECT_FALSE(panel.model->isEditingBudget());
    EXPECT_TRUE(panel.find("category-budget-editor"));
    // The fake has not answered the save, so the model is still saving here. The button to edit is
    // back in view but cannot be used until the answer comes.
    EXPECT_FALSE(panel.find("category-budget-editor")->isEnabled()) << "disabled while saving";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Leaves a draft of 90 behind and opens the editor a second time, to show that the draft is not
// kept between the two.
TEST(CategoryBudgetSectionView, CancelSendsNothingAndTheEditorStartsAgainFromTheBudgetShown)
{
    const fenlark::testing::ViewWarnings warnings;
    BudgetViewPanel panel([](auto &s) { budgetViewAnswer(s, budgetViewTrends(112.4, 150), std::nullopt); });
    panel.view->click(panel.find("category-budget-editor"));
    QuickViewWindow::settle();
    panel.type("90");
    panel.view->click(panel.find("category-budget-cancel"));
    QuickViewWindow::settle();
    EXPECT_FALSE(panel.model->isEditingBudget());
    EXPECT_TRUE(panel.services.takeCalls().empty());

    panel.view->click(panel.find("category-budget-editor"));
    QuickViewWindow::settle();
    ASSERT_TRUE(panel.budgetInput());
    // Back to the loaded budget of 150, not the abandoned 90.
    EXPECT_EQ(panel.budgetInput()->property("text").toString(), QStringLiteral("150.00"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Only the failed part is asked for again: the list holds one summary request for the month and
// category, with no reload of trends or transactions. The panel cleared its earlier calls when it
// was built, so this one comes from the click.
TEST(CategoryBudgetSectionView, AFailedSummaryRetriesFromItsRow)
{
    BudgetViewPanel panel([](auto &s) {
        s.trends.back().succeed(budgetViewTrends(80, 150));
        s.pages.back().succeed({});
        s.summaries.back().fail(realtime::ClientError::serverError("down"));
    });
    panel.view->click(panel.find("category-rollover-error"));
    EXPECT_EQ(panel.services.takeCalls(), BudgetViewCalls{"summary 2025-03 c1"});
}

} // namespace
} // namespace fenlark::categories::detail
