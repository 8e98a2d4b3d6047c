// The rules editor's model over the facade on a fake client: the preview asked once the form
// has rested, an answer for an older form dropped, the save with its toast and run line, and the
// rules list with deletion.
#include "../InboxFixtures.h"
#include "RulesEditorFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/inbox/ruleseditor/page/InboxRulesModel.h"
#include "features/inbox/store/RefileRunWatcher.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "shell/PageSubScreen.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using backend::testing::FakeTimers;
using records::BudgetCategory;
using records::ReviewRule;
using RulePreviewShows = InboxRulesModel::PreviewShows;

constexpr const char *kRulePreview = InboxRulesModel::kPreviewQuery;
constexpr const char *kRuleCreate = InboxRulesModel::kCreateRule;
// The fake timers are fired by their length, so the tests take the wait from the model and keep
// working if it is changed.
constexpr std::chrono::milliseconds kRulePreviewWait = InboxRulesModel::kPreviewDelay;

class InboxRulesModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Member initialisers run before this body, so the model already exists when the sign-in and
    // the categories arrive and has to pick them up as updates. One expense and one income
    // category are enough to tell which of them an action accepts.
    InboxRulesModelTest()
    {
        h.signInAndArm();
        h.send("categories:getCategories",
               std::vector{householdCategory("dining", "Dining", "Expense"), householdCategory("salary", "Salary", "Income")});
    }

    // Counts the preview requests sent so far, answered or not, whereas h.live finds one that is
    // still open.
    std::size_t previews() const { return queries(kRulePreview); }
    void type(const char *text) { model->setMatchValue(QString::fromUtf8(text)); }
    // Lets the wait end and answers the request it sent.
    void previewAnswered(const std::string &json)
    {
        // Exactly one wait may be pending; two would mean that a keystroke failed to replace the
        // earlier one. A failed ASSERT leaves only this helper, and the calling test goes on. The
        // pump comes before the answer so that the request is out by then.
        ASSERT_EQ(timers->fire(kRulePreviewWait), 1);
        pump();
        h.answer(kRulePreview, json);
    }
    // A complete merchant rule for Dining.
    void fillForm(const char *value = "Green Leaf")
    {
        // Neither call undoes the other, unlike setMatchType, which would empty the value if it
        // came last.
        model->selectCategory("dining");
        type(value);
    }
    void refuseLatestPreview(const std::string &message)
    {
        // Fails the open request, so the wait must have been fired and pumped before this is
        // called.
        const auto request = h.live(kRulePreview);
        ASSERT_TRUE(request);
        request->fail(realtime::ClientError::serverError(message));
        pump();
    }
    QString toastDescription() const { return toaster.description(); }

    std::shared_ptr<FakeTimers> timers = std::make_shared<FakeTimers>();
    // The toaster has fake timers of its own. With shared ones, its waits would show up in
    // timers->pending() and upset the checks that expect one preview wait or none.
    shell::SettingsToaster toaster{std::make_shared<FakeTimers>()};
    shell::PageSubScreen rulesScreen;
    // The model holds plain pointers to the toaster and the screen, so it is declared after them
    // and destroyed before them. The fixed date keeps day texts the same whenever the tests run.
    std::unique_ptr<InboxRulesModel> model = std::make_unique<InboxRulesModel>(InboxRulesModel::Dependencies{
        h.facade.get(), &toaster, &rulesScreen, timers, [] { return QDate(2025, 3, 15); }});
    // Both testers look into the model's lists and therefore come after it. They watch every row
    // change in the tests and stop the run at the first breach of the model contract.
    QAbstractItemModelTester samplesTester{qobject_cast<QAbstractItemModel *>(model->samples()),
                                           QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester rulesTester{qobject_cast<QAbstractItemModel *>(model->rules()),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(InboxRulesModelTest, ThePreviewIsAskedOnceTheKeyHasRestedAndOnlyWhenItChanges)
{
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Prompt);
    EXPECT_EQ(model->previewMessage(), "Type what to match and the transactions it would catch show up here.");
    // Three edits without a pause stand for fast typing. Nothing is sent until the wait is fired
    // by hand.
    type("G");
    type("Gr");
    type("Green");
    EXPECT_EQ(timers->pending(), std::vector{kRulePreviewWait}) << "each keystroke restarts the one wait";
    EXPECT_EQ(previews(), 0u);
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Checking);
    EXPECT_EQ(model->previewMessage(), "Checking your transactions…");

    previewAnswered(previewJson(0));
    EXPECT_EQ(h.live(kRulePreview), std::nullopt) << "one-shot";
    ASSERT_EQ(previews(), 1u);
    // With no category chosen, the key categoryId is left out altogether and not sent empty.
    EXPECT_EQ(h.client->requests().back().args, R"({"matchType":"merchant","matchValue":"Green","action":"category"})");
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Empty);
    EXPECT_EQ(model->emptyTitle(), "No matches yet");

    // The value is trimmed before the key is compared: "  Green " gives the same key as "Green",
    // which has its answer already, so no wait starts.
    type("  Green ");
    EXPECT_TRUE(timers->pending().empty()) << "spaces around the value keep the key";
    // The category belongs to the key although the match itself is unchanged, so choosing one
    // starts a new wait and a second request.
    model->selectCategory("dining");
    ASSERT_EQ(timers->fire(kRulePreviewWait), 1);
    pump();
    EXPECT_EQ(h.live(kRulePreview)->args, R"({"matchType":"merchant","matchValue":"Green","action":"category","categoryId":"dining"})");

    // The request for Dining is still unanswered here. Emptying the value leaves nothing to ask,
    // so the model goes back to the prompt and drops that request along with any wait.
    model->setMatchType("merchant");
    EXPECT_EQ(model->matchValue(), "") << "choosing a type, even the same one, empties the value";
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Prompt);
    EXPECT_TRUE(timers->pending().empty());
    EXPECT_FALSE(h.live(kRulePreview)) << "the request of the old key is cancelled";
}

TEST_F(InboxRulesModelTest, AnAnswerForAnOlderKeyIsDroppedAndAFailureKeepsTheEarlierData)
{
    type("Green");
    // The answer counts 12 matches and brings four samples. Three are shown, so the line below
    // them reads 12 - 3 = 9 more, counted from the total and not from the samples received.
    previewAnswered(previewJson(12, "[" + sampleJson("t1", -40) + "," + sampleJson("t2", 12.5) + "," + sampleJson("t3", -3) + ","
                                   + sampleJson("t4", -1) + "]"));
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Results);
    EXPECT_EQ(model->resultsHeader(), "Matches 12 transactions");
    ASSERT_EQ(model->sampleRows().size(), 3u);
    EXPECT_EQ(model->moreLine(), "+ 9 more");
    EXPECT_EQ(model->sampleRows()[0].dayText, "Mar 4");
    EXPECT_EQ(model->sampleRows()[0].label.text, "Groceries") << "no target before a category is chosen";
    // 12.5 is above zero and so counts as money in. The divider separates rows, which is why the
    // third and last one has none.
    EXPECT_TRUE(model->sampleRows()[1].isMoneyIn);
    EXPECT_TRUE(model->sampleRows()[1].showsDivider);
    EXPECT_FALSE(model->sampleRows()[2].showsDivider);
    EXPECT_FALSE(model->resultsDimmed());

    type("Green Leaf");
    ASSERT_EQ(timers->fire(kRulePreviewWait), 1);
    pump();
    // The handle is kept so that the request can still be answered after the form has moved on, as
    // a slow server would do.
    const auto older = h.live(kRulePreview);
    ASSERT_TRUE(older);
    type("Green Leaf Market");
    EXPECT_TRUE(model->resultsDimmed()) << "the earlier results stay, dimmed, while the new key waits";
    // Had this answer been taken, the header would count 1 match instead of 12.
    older->answer(previewJson(1));
    pump();
    EXPECT_EQ(model->resultsHeader(), "Matches 12 transactions") << "the older key's answer never lands";

    ASSERT_EQ(timers->fire(kRulePreviewWait), 1);
    pump();
    // Only the sentence meant for the user is shown: the leading "Uncaught Error:" and the stack
    // line after the line break are cut off.
    refuseLatestPreview("Uncaught Error: The preview is busy\n    at handler");
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Failure);
    EXPECT_EQ(model->previewMessage(), "Couldn’t preview this rule. The preview is busy");

    // The failure belongs to the key it was reported for. The data from the first answer was never
    // thrown away, so it can return at once, dimmed because it does not match the current form.
    type("Green Leaf Mark");
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Results) << "another key hides the error and shows the earlier data";
    EXPECT_TRUE(model->resultsDimmed());
    // The arrow to the new category is added to the rows already shown, without waiting for
    // another answer.
    model->selectCategory("dining");
    EXPECT_EQ(model->sampleRows()[0].label.text, "Groceries → Dining");
}

TEST_F(InboxRulesModelTest, TheSaveToastAndRunLineAreWordedFromTheRunsStatus)
{
    // One save and what it must show. The flag done and the text status come from the reply and
    // may disagree, which several cases use on purpose.
    struct Case
    {
        const char *name;
        bool done;
        const char *status;
        int refiled;
        const char *toast;
        const char *line;
        ui::PageTone tone;
        // Whether the run is still followed after the reply, seen both in the model and as an open
        // query on the client.
        bool watched;
    };
    // The status decides the wording, the tone and the watch. With "running" the run is followed
    // even if done is true, and with "failed" or "done" it is not, even if done is false. The flag
    // matters only for the toast of a running run: true gives the count so far, false the general
    // notice. Counts are worded too: 1 transaction, 2 transactions.
    const std::vector<Case> cases = {
        {"finished within the call", true, "done", 3, "Changed 3 transactions.", "Rule saved. Changed 3 transactions.",
         ui::PageTone::Positive, false},
        {"finished the call while the run goes on", true, "running", 4,
         "Changed 4 transactions so far; still checking older transactions…",
         "Rule saved. Changed 4 transactions so far; still checking older transactions…", ui::PageTone::Muted, true},
        {"still running", false, "running", 0, "Updating matching transactions now. New ones will follow the rule.",
         "Rule saved. Changed 0 transactions so far; still checking older transactions…", ui::PageTone::Muted, true},
        {"stopped within the call", true, "stopped", 1,
         "Rule saved, but updating existing transactions stopped after 1 transaction because the rule was changed again and "
         "the newer version took over. New transactions follow the rule.",
         "Rule saved, but updating existing transactions stopped after 1 transaction because the rule was changed again and "
         "the newer version took over. New transactions follow the rule.",
         ui::PageTone::Warning, false},
        // Not done yet, but not running either: the run has already ended, so the toast does
        // not promise an update under way.
        {"not done and failed", false, "failed", 2,
         "Rule saved, but updating existing transactions failed after 2 transactions. New transactions follow the rule; save it "
         "again to retry.",
         "Rule saved, but updating existing transactions failed after 2 transactions. New transactions follow the rule; save it "
         "again to retry.",
         ui::PageTone::Negative, false},
        {"not done but finished", false, "done", 0, "No existing transactions needed changing.",
         "Rule saved. No existing transactions needed changing.", ui::PageTone::Positive, false},
    };
    // All cases share one model. A successful save empties the form, so each round fills it again,
    // and that edit also clears the run line of the round before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fillForm();
        model->save();
        EXPECT_TRUE(model->isSaving());
        reply(kRuleCreate, createJson(c.done, c.status, c.refiled));
        EXPECT_FALSE(model->isSaving());
        EXPECT_EQ(toaster.title(), "Rule saved");
        EXPECT_EQ(toastDescription(), c.toast);
        // The rule itself was saved in each of these cases, so even a failed or stopped run does
        // not turn the toast into an error.
        EXPECT_FALSE(toaster.destructive());
        EXPECT_TRUE(model->showsSavedRun());
        EXPECT_EQ(model->savedRunText(), c.line);
        EXPECT_EQ(model->savedRunTone(), c.tone);
        EXPECT_EQ(model->savedRun()->isWatching(), c.watched);
        EXPECT_EQ(bool(h.live(RefileRunWatcher::kQuery)), c.watched);
    }
}

TEST_F(InboxRulesModelTest, ASaveEmptiesTheFormFollowsItsRunAndAnEditForgetsIt)
{
    // The type is set first because choosing it empties the value. At this point both the value
    // and the category are missing, so the save below sends nothing.
    model->setMatchType("amount");
    model->setAction("refund");
    model->setApplyToHistory(true);
    model->save();
    EXPECT_EQ(h.calls(kRuleCreate), 0u) << "an incomplete form does not save";
    model->selectCategory("dining");
    // The spaces are trimmed from the saved value, but the dollar sign is sent as typed.
    type(" $86.40 ");
    model->save();
    model->save();
    EXPECT_EQ(h.calls(kRuleCreate), 1u) << "one save at a time";
    EXPECT_EQ(h.call(kRuleCreate)->args,
              R"({"matchType":"amount","matchValue":"$86.40","action":"refund","applyToHistory":true,"categoryId":"dining"})");
    // This edit falls between the save and its reply. It neither survives the reply nor stops the
    // new run from being followed, since the run is known only once the reply is in.
    type("12");
    reply(kRuleCreate, createJson(false, "running", 40));
    EXPECT_EQ(model->matchValue(), "") << "what was typed meanwhile is emptied too";
    EXPECT_FALSE(model->hasCategory());
    EXPECT_FALSE(model->applyToHistory());
    // The match type and the action outlive the save, so a second rule of the same kind needs only
    // a value and a category.
    EXPECT_EQ(model->matchType(), "amount");
    EXPECT_EQ(model->action(), "refund");
    EXPECT_EQ(model->previewShows(), RulePreviewShows::Prompt);

    // From here on the counts come from the watched run and not from the save's reply, which said
    // 40. The line moves to 41, then to 44 with the final wording once the status is done.
    send(RefileRunWatcher::kQuery, runJson("running", 41));
    EXPECT_EQ(model->savedRunText(), "Rule saved. Changed 41 transactions so far; still checking older transactions…");
    send(RefileRunWatcher::kQuery, runJson("done", 44));
    EXPECT_EQ(model->savedRunText(), "Rule saved. Changed 44 transactions.");
    EXPECT_EQ(model->savedRunTone(), ui::PageTone::Positive);

    // The form still stands on amount and refund, so 5 is a complete value for it, and Dining is
    // an expense that a refund accepts.
    fillForm("5");
    model->save();
    // The second save is followed under its own run id, so the watch no longer asks about the
    // first run.
    reply(kRuleCreate, createJson(false, "running", 0, "run_2"));
    EXPECT_EQ(h.live(RefileRunWatcher::kQuery)->args, R"({"runId":"run_2"})");
    type("1");
    EXPECT_FALSE(model->showsSavedRun());
    EXPECT_FALSE(h.live(RefileRunWatcher::kQuery)) << "the watch stops with the edit";
}

TEST_F(InboxRulesModelTest, AFailedSaveKeepsTheFormAndToastsTheReason)
{
    // History is switched on as well, so the test can tell a form that was kept from one reset to
    // its defaults.
    fillForm();
    model->setApplyToHistory(true);
    model->save();
    refuse(kRuleCreate, "Uncaught Error: You can only view this household");
    EXPECT_EQ(toaster.title(), "Couldn't save the rule");
    EXPECT_EQ(toastDescription(), "You can only view this household");
    EXPECT_TRUE(toaster.destructive());
    EXPECT_EQ(model->matchValue(), "Green Leaf");
    EXPECT_TRUE(model->hasCategory());
    EXPECT_TRUE(model->applyToHistory());
    EXPECT_FALSE(model->isSaving());
    EXPECT_TRUE(model->canSave());

    // The same form can be saved again without being filled in, because the failure left it
    // complete.
    model->save();
    // A validator message means nothing to the user, so the toast falls back to a general text
    // instead of quoting it.
    refuse(kRuleCreate, "ArgumentValidationError: Value does not match validator");
    EXPECT_EQ(toastDescription(), "Please try again.");
}

TEST_F(InboxRulesModelTest, RulesAreListedByGroupAndDeletedWithoutAsking)
{
    EXPECT_FALSE(model->hasRules());
    EXPECT_EQ(model->rulesHeader(), "YOUR RULES · 0");
    // Limiting this rule to one account must put it ahead of m_all, although its number is 5 and
    // the other's is 1.
    ReviewRule bound = listedRule("m_bound", "merchant", "Shop", 5);
    bound.accountId = "acc_1";
    // The rules arrive mixed, and the model has to sort them: merchant rules first, then keywords,
    // then amounts. Among the keywords k1 with 1 goes before k2 with 2, though it was sent later.
    h.send("review:listRules", std::vector{listedRule("k2", "keyword", "PAYROLL", 2), listedRule("m_all", "merchant", "Cafe", 1), bound,
                                           listedRule("k1", "keyword", "RENT", 1, 3), listedRule("a1", "amount", "86.4", 1)});
    ASSERT_EQ(model->ruleRows().size(), 5u);
    EXPECT_EQ(model->rulesHeader(), "YOUR RULES · 5");
    std::vector<QString> order;
    for (const auto &row : model->ruleRows())
        order.push_back(row.id);
    EXPECT_EQ(order, (std::vector<QString>{"m_bound", "m_all", "k1", "k2", "a1"}));
    const auto &rows = model->ruleRows();
    EXPECT_TRUE(rows[0].startsGroup);
    EXPECT_EQ(rows[0].groupNote,
              "checked first. For the same merchant, a rule limited to one account wins over an all-accounts rule.");
    EXPECT_EQ(rows[0].metaLine, "Only one account · used 0 times");
    EXPECT_TRUE(rows[0].showsDivider);
    EXPECT_FALSE(rows[1].showsDivider) << "the last of its group";
    // Positions are counted within the group, so the third row of the whole list is number 1 of
    // the keywords.
    EXPECT_EQ(rows[2].positionText, "1");
    EXPECT_EQ(rows[3].positionText, "2");
    EXPECT_TRUE(rows[2].groupNote.startsWith("checked next"));
    // The stored text 86.4 is shown as money with two decimals, and the toast for its deletion
    // uses the same form.
    EXPECT_EQ(rows[4].valueText, "$86.40");
    EXPECT_EQ(rows[4].icon, "circle-dollar-sign");

    model->deleteRule("k1");
    EXPECT_EQ(h.call("review:deleteRule")->args, R"({"ruleId":"k1"})") << "sent at once, nothing asked";
    EXPECT_TRUE(model->ruleRows()[2].isDeleting);
    // The first deletion has not been answered yet. The model remembers a single id as being
    // deleted, so the second one takes its place.
    model->deleteRule("a1");
    EXPECT_TRUE(model->ruleRows()[4].isDeleting) << "the mark moves to the second rule";
    EXPECT_FALSE(model->ruleRows()[2].isDeleting);
    // This answers the call for a1, as the amount in the toast shows, and clears the mark.
    reply("review:deleteRule", "null");
    EXPECT_EQ(toaster.title(), "Rule deleted");
    EXPECT_EQ(toastDescription(), "“$86.40” is back to automatic categorization.");
    EXPECT_FALSE(model->deletingRuleId());
    EXPECT_EQ(model->ruleRows().size(), 5u) << "the rule leaves only with the next list";

    // After a refusal the mark is cleared as well, so the row does not stay in its deleting state.
    model->deleteRule("m_all");
    refuse("review:deleteRule", "Uncaught Error: Rule not found");
    EXPECT_EQ(toaster.title(), "Couldn't delete the rule");
    EXPECT_EQ(toastDescription(), "Rule not found");
    EXPECT_TRUE(toaster.destructive());
    EXPECT_FALSE(model->deletingRuleId());
}

TEST_F(InboxRulesModelTest, SwitchingActionsKeepsOrDropsTheCategoryAndThePickerOffersWhatFits)
{
    // Salary is an income category, which suits the plain category action but not a refund, so the
    // switch below has to drop it.
    model->selectCategory("salary");
    EXPECT_EQ(model->categoryAccessibleName(), "Category: Salary");
    model->setAction("refund");
    EXPECT_FALSE(model->hasCategory()) << "a refund nets only against spending";
    EXPECT_EQ(model->categoryPlaceholder(), "Choose the spending it nets against");
    auto *picker = model->makePicker();
    EXPECT_EQ(picker->rowCount(), 2) << "one group header and Dining";
    // Row 0 is the group header, so the first real choice is row 1. Salary is missing because the
    // picker offers only spending for a refund.
    picker->choose(1);
    EXPECT_EQ(model->categoryAccessibleName(), "Nets against: Dining");
    // A transfer needs no category, so the chooser is hidden, but Dining is remembered and is back
    // as soon as the action takes a category again.
    model->setAction("transfer");
    EXPECT_FALSE(model->showsCategoryChooser());
    model->setAction("category");
    EXPECT_EQ(model->categoryName(), "Dining") << "kept across transfer";
}

TEST_F(InboxRulesModelTest, TheBackButtonLeavesTheRulesAndTheLayoutFollowsTheWindow)
{
    rulesScreen.open("Rules", "Back to Inbox");
    model->back();
    EXPECT_FALSE(rulesScreen.isOpen());

    struct Case
    {
        double width;
        bool formBeside;
        bool listBeside;
    };
    EXPECT_TRUE(model->formBesidePreview() && model->listBesideExplainer()) << "1440 until the window reports";
    // The two layouts switch at different widths: the form moves beside the preview somewhere
    // between 900 and 1100, the list beside its explainer between 1100 and 1280. Going from 900 up
    // to 1280 also shows that a narrow window leaves nothing behind when it grows.
    for (const auto &c : {Case{1100, true, false}, Case{900, false, false}, Case{1280, true, true}}) {
        model->setWindowWidth(c.width);
        EXPECT_EQ(model->formBesidePreview(), c.formBeside) << c.width;
        EXPECT_EQ(model->listBesideExplainer(), c.listBeside) << c.width;
    }
}

} // namespace
} // namespace fenlark::inbox::testing
