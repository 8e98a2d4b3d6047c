// The rules editor in a window over the facade on a fake client, light and dark, at a wide and a
// narrow window: empty, with a preview, with a save whose run goes on, and with the household's
// rules (PNGs left in the build folder to be looked at); then driven by keys and clicks, and its
// controls on their own.
#include "../InboxFixtures.h"
#include "RulesEditorFixtures.h"

#include "../../../backend/facade/StoreHarness.h"
#include "support/ViewWarnings.h"

#include "features/inbox/ruleseditor/page/InboxRulesModel.h"
#include "features/inbox/store/RefileRunWatcher.h"
#include "shell/PageSubScreen.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

namespace fenlark::inbox::testing {
namespace {

using backend::testing::FakeTimers;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The window has to supply a "model" property when it loads this scene, as show() does, because
// the root declares it as required. The rectangle paints the theme's page colour, so the saved
// pictures show the view on that background.
const QByteArray kRulesScene = R"qml(
import QtQuick
import Fenlark.Ui
import Fenlark.Inbox
Rectangle {
    id: scene
    required property InboxRulesModel model
    color: Theme.pageBackground
    InboxRulesView {
        anchors.fill: parent
        model: scene.model
    }
}
)qml";

// The scene holds the state that the controls test reads. "selection" starts at "b" and changes
// when the first segmented control reports a choice. The second one is given "z", which is none of
// its options, and has no handler for a choice.
const QByteArray kRulesControls = R"qml(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Inbox
Rectangle {
    id: scene
    color: Theme.pageBackground
    property string selection: "b"
    property int backs: 0
    Column {
        x: 24
        y: 24
        spacing: 16
        Row {
            spacing: 16
            HeaderBackButton { objectName: "back"; label: "Back to Inbox"; onClicked: scene.backs++ }
            InboxStepNumber { n: 2 }
            InboxRuleSwitch { label: "Off switch" }
            InboxRuleSwitch { label: "On switch"; checked: true }
            InboxDeleteRuleButton { label: "Delete"; isDeleting: false }
            InboxDeleteRuleButton { label: "Deleting"; isDeleting: true }
        }
        InboxWideSegmented {
            objectName: "segmented"
            width: 420
            options: [{value: "a", label: "Merchant"}, {value: "b", label: "Keyword"}, {value: "c", label: "Amount"}]
            selection: scene.selection
            accessibilityLabel: "Match by"
            onChosen: (value) => { scene.selection = value; }
        }
        InboxWideSegmented {
            objectName: "unselected"
            width: 420
            options: [{value: "a", label: "One"}, {value: "b", label: "Two"}]
            selection: "z"
            accessibilityLabel: "None chosen"
        }
        InboxSaveRuleButton { width: 420; isSaving: false; isDisabled: false }
        InboxSaveRuleButton { width: 420; isSaving: true; isDisabled: false }
        InboxSaveRuleButton { width: 420; isSaving: false; isDisabled: true }
    }
}
)qml";

class InboxRulesViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The model is a member with an initialiser, so it already exists when this body signs in and
    // sends the categories. Dining is given a colour, Groceries an icon and Salary the income
    // type, so the editor has different kinds to draw.
    InboxRulesViewTest()
    {
        h.signInAndArm();
        auto groceries = householdCategory("groceries", "Groceries", "Expense");
        groceries.icon = "🥦";
        auto dining = householdCategory("dining", "Dining", "Expense");
        dining.color = "#F97316";
        h.send("categories:getCategories", std::vector{dining, groceries, householdCategory("salary", "Salary", "Income")});
    }

    // The window gets a bare pointer to the fixture's model, so a returned view has to be
    // destroyed before the model is replaced.
    std::unique_ptr<QuickViewWindow> show(QSize size)
    {
        auto view = std::make_unique<QuickViewWindow>(kRulesScene, QVariantMap{{QStringLiteral("model"), QVariant::fromValue(model.get())}},
                                                      size, QStringLiteral(INBOX_RENDER_DIR));
        QuickViewWindow::settle();
        return view;
    }

    void showPreview()
    {
        model->selectCategory("dining");
        model->setMatchValue("Green Leaf");
        // Both edits come before the delay has passed, and one firing is expected for the two
        // together. A failed ASSERT leaves this helper but not the calling test, which then goes
        // on without a preview.
        ASSERT_EQ(timers->fire(InboxRulesModel::kPreviewDelay), 1);
        pump();
        std::string samples = "[" + sampleJson("t1", -42.18) + "," + sampleJson("t2", 12.5) + ",";
        // t3 is written by hand because sampleJson fixes the category to Groceries and the outcome
        // to "refile", while this row is already filed under Dining.
        samples += R"({"_id":"t3","date":"2024-11-02","amount":-8,"type":"Expense","displayName":"Green Leaf Deli",)"
                   R"("categoryId":"dining","categoryName":"Dining","outcome":"same"},)" + sampleJson("t4", -3) + "]";
        std::string json = previewJson(12, samples);
        // The fourteen characters replaced are the whole of "capped":false. If previewJson wrote
        // that pair differently, find would return npos and replace would throw, so the two must
        // stay in step.
        json.replace(json.find(R"("capped":false)"), 14, R"("capped":true)");
        h.answer(InboxRulesModel::kPreviewQuery, json);
    }

    // listedRule sets the category action, so the refund and the transfer overwrite it. The five
    // rules cover merchant, keyword and amount matches, and one of them is bound to an account.
    void listRules()
    {
        auto bound = listedRule("m_bound", "merchant", "Green Leaf Market", 5, 14);
        bound.accountId = "acc_1";
        auto refund = listedRule("a1", "amount", "86.4", 1, 2);
        refund.action = "refund";
        auto transfer = listedRule("k2", "keyword", "ZELLE TO SAM", 2, 1);
        transfer.action = "transfer";
        h.send("review:listRules", std::vector{bound, listedRule("m_all", "merchant", "Blue Bottle", 1, 3),
                                               listedRule("k1", "keyword", "PAYROLL DEP", 1, 22), transfer, refund});
    }

    // Shared with the model so that a test decides when the preview delay ends. The toaster has
    // timers of its own, so firing this one leaves the toasts alone.
    std::shared_ptr<FakeTimers> timers = std::make_shared<FakeTimers>();
    shell::SettingsToaster toaster{std::make_shared<FakeTimers>()};
    shell::PageSubScreen rulesScreen;
    // Declared last because it holds pointers to the toaster and the sub-screen: members are
    // destroyed in reverse order, so the model goes first. The fixed day keeps text that depends
    // on today from changing with the clock.
    std::unique_ptr<InboxRulesModel> model = std::make_unique<InboxRulesModel>(InboxRulesModel::Dependencies{
        h.facade.get(), &toaster, &rulesScreen, timers, [] { return QDate(2025, 3, 15); }});
};

TEST_F(InboxRulesViewTest, TheEditorRendersEachStateQuietly)
{
    const fenlark::testing::ViewWarnings warnings;
    struct Step
    {
        const char *name;
        std::function<void()> apply;
        const char *shown;
    };
    // The order matters, since each step starts from the state the last one left: "running" saves
    // the form that "preview" filled in. The lambdas reach the model through the fixture, so they
    // act on the one rebuilt for each pass.
    const std::vector<Step> steps = {
        {"empty", [] {}, "inbox-rules-empty"},
        {"preview", [this] { showPreview(); }, "inbox-rule-preview-results"},
        {"running",
         [this] {
             model->save();
             reply(InboxRulesModel::kCreateRule, createJson(false, "running", 12));
             send(RefileRunWatcher::kQuery, runJson("running", 40));
         },
         "inbox-rule-saved-run"},
        {"list", [this] { listRules(); }, "inbox-delete-rule-k1"},
    };
    for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
        for (const char *theme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            // A new model drops the form and the followed run of the pass before. The old view is
            // gone by then, since it lived inside the loop body.
            model = std::make_unique<InboxRulesModel>(InboxRulesModel::Dependencies{
                h.facade.get(), &toaster, &rulesScreen, timers, [] { return QDate(2025, 3, 15); }});
            // The facade outlives the model and still holds the five rules of the previous pass,
            // so without an empty list the "empty" step would start with rules in place.
            h.send("review:listRules", std::vector<records::ReviewRule>{});
            auto view = show(size);
            for (const auto &step : steps) {
                SCOPED_TRACE(std::string(step.name) + "-" + theme + "-" + std::to_string(size.width()));
                step.apply();
                QuickViewWindow::settle();
                EXPECT_TRUE(view->find(QString::fromLatin1(step.shown))) << step.shown;
                EXPECT_TRUE(view->save(QStringLiteral("inbox-rules-%1-%2-%3.png")
                                           .arg(QLatin1String(step.name), QLatin1String(theme))
                                           .arg(size.width())));
            }
            // The whole page at once, in a window as tall as its content.
            auto *flick = view->find(QStringLiteral("review-rules"));
            ASSERT_TRUE(flick);
            // Rounded up so that a fractional height does not cut off the last row of pixels:
            // 1200.4 becomes 1201.
            const int height = int(std::ceil(flick->property("contentHeight").toDouble()));
            view->window.resize(size.width(), height);
            // The view is anchored to the scene root and takes its height from there, so the root
            // is sized along with the window.
            view->root()->setSize(QSizeF(size.width(), height));
            QuickViewWindow::settle();
            EXPECT_TRUE(view->save(QStringLiteral("inbox-rules-whole-%1-%2.png").arg(QLatin1String(theme)).arg(size.width())));
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Takes one form from match type to save with key and mouse events, then deletes a listed rule.
// Neither request is answered, and no preview is either, so saving cannot depend on a preview
// having arrived.
TEST_F(InboxRulesViewTest, TheFormIsDrivenByKeysAndClicks)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    listRules();
    auto view = show(QSize(1440, 900));
    QQuickItem *matchType = view->find(QStringLiteral("inbox-rule-match-type"));
    ASSERT_TRUE(matchType);
    matchType->forceActiveFocus();
    QTest::keyClick(&view->window, Qt::Key_Left);
    EXPECT_EQ(model->matchType(), "amount") << "Left on the first option wraps to the last";
    QTest::keyClick(&view->window, Qt::Key_Right);
    EXPECT_EQ(model->matchType(), "merchant");
    view->click(view->find(QStringLiteral("inbox-segment-keyword")));
    EXPECT_EQ(model->matchType(), "keyword");

    QQuickItem *value = view->find(QStringLiteral("inbox-rule-value"));
    ASSERT_TRUE(value);
    value->forceActiveFocus();
    for (const char c : std::string("PAYROLL"))
        QTest::keyClick(&view->window, c);
    EXPECT_EQ(model->matchValue(), "PAYROLL");
    // The action is still to file under a category and none is picked, so the form cannot save.
    // Choosing transfer below removes the need for one.
    QTest::keyClick(&view->window, Qt::Key_Return);
    EXPECT_EQ(h.calls(InboxRulesModel::kCreateRule), 0u) << "Return does nothing until the form is complete";
    view->click(view->find(QStringLiteral("inbox-segment-transfer")));
    view->click(view->find(QStringLiteral("inbox-rule-apply-switch")));
    EXPECT_TRUE(model->applyToHistory());
    // The clicks in between may have moved the focus, and Return has to arrive at the text field.
    value->forceActiveFocus();
    QTest::keyClick(&view->window, Qt::Key_Return);
    ASSERT_EQ(h.calls(InboxRulesModel::kCreateRule), 1u);
    EXPECT_EQ(h.call(InboxRulesModel::kCreateRule)->args,
              R"({"matchType":"keyword","matchValue":"PAYROLL","action":"transfer","applyToHistory":true})");

    view->click(view->find(QStringLiteral("inbox-delete-rule-k1")));
    EXPECT_EQ(h.call("review:deleteRule")->args, R"({"ruleId":"k1"})");
    QuickViewWindow::settle();
    EXPECT_TRUE(view->find(QStringLiteral("inbox-delete-rule-spinner")));
}

TEST_F(InboxRulesViewTest, TheControlsOnTheirOwn)
{
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        QuickViewWindow view(kRulesControls, {}, QSize(520, 400), QStringLiteral(INBOX_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("inbox-rules-controls-%1.png").arg(QLatin1String(theme))));
    }
    QuickViewWindow view(kRulesControls, {}, QSize(520, 400), QStringLiteral(INBOX_RENDER_DIR));
    QQuickItem *segmented = view.find(QStringLiteral("segmented"));
    segmented->forceActiveFocus();
    // From "b" the first Right goes to "c" and the second to "a". That works because the scene
    // writes each reported choice back into its selection.
    QTest::keyClick(&view.window, Qt::Key_Right);
    QTest::keyClick(&view.window, Qt::Key_Right);
    EXPECT_EQ(view.root()->property("selection").toString(), "a") << "Right on the last option wraps to the first";
    view.find(QStringLiteral("unselected"))->forceActiveFocus();
    QTest::keyClick(&view.window, Qt::Key_Right);
    // The control reports a choice without writing its own selection: with no handler in the
    // scene, "z" is still there after the key.
    EXPECT_EQ(view.find(QStringLiteral("unselected"))->property("selection").toString(), "z");
    view.find(QStringLiteral("back"))->forceActiveFocus();
    QTest::keySequence(&view.window, QKeySequence(QStringLiteral("Ctrl+[")));
    view.click(view.find(QStringLiteral("back")));
    EXPECT_EQ(view.root()->property("backs").toInt(), 2) << "Ctrl+[ and a click";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::inbox::testing
