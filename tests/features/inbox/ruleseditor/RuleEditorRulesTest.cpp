// The rules editor's decisions without a window: the preview key of a form, which preview case
// shows, the sample labels and result lines, and the rules list's lines.
#include "features/inbox/ruleseditor/rules/RuleEditorRules.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using records::BudgetCategory;

BudgetCategory editorCategory(const char *id, const char *name, const char *type, bool active = true)
{
    BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = type;
    c.isActive = active;
    return c;
}

// One category for each case of eligibility: an active expense, an active income and an expense
// that is switched off. The tests refer to them by id.
const std::vector<BudgetCategory> kEditorCategories = {editorCategory("dining", "Dining", "Expense"), editorCategory("salary", "Salary", "Income"),
                                                 editorCategory("old", "Old gym", "Expense", false)};

// By default the form files under a category and has none chosen, with "" standing for no choice.
// The history switch keeps the form's own default, which the save JSON below shows as false.
RuleForm ruleForm(const char *matchType, const char *value, const char *action = "category", const char *categoryId = "")
{
    RuleForm f;
    f.matchType = matchType;
    f.matchValue = QString::fromUtf8(value);
    f.action = action;
    f.categoryId = categoryId;
    return f;
}

TEST(RuleEditorRules, PreviewKeyAndSaveMapOfAForm)
{
    struct Case
    {
        const char *name;
        RuleForm form;
        // No key means that there is nothing to preview. A key without a category is still a key,
        // so a preview can be asked for before one is chosen.
        std::optional<PreviewKey> key;
        const char *saveMap; // when the form can save
    };
    // An amount keeps its sign and comma, but a third decimal makes it invalid: "86.4" passes,
    // while "12.345" gives neither a key nor a save. A transfer drops the chosen "dining" from
    // both. A refund against income and an inactive category count as no category, which still
    // allows a preview but not a save.
    const std::vector<Case> cases = {
        {"blank value", ruleForm("merchant", "   "), std::nullopt, nullptr},
        {"spaces around the value are not part of it", ruleForm("merchant", "  Green Leaf \n", "category", "dining"),
         PreviewKey{"merchant", "Green Leaf", "category", "dining"},
         R"({"matchType":"merchant","matchValue":"Green Leaf","action":"category","applyToHistory":false,"categoryId":"dining"})"},
        {"no category yet", ruleForm("keyword", "PAYROLL"), PreviewKey{"keyword", "PAYROLL", "category", std::nullopt}, nullptr},
        {"an amount is sent as typed", ruleForm("amount", " $1,234.50 ", "transfer", "dining"),
         PreviewKey{"amount", "$1,234.50", "transfer", std::nullopt},
         R"({"matchType":"amount","matchValue":"$1,234.50","action":"transfer","applyToHistory":false})"},
        {"one decimal", ruleForm("amount", "86.4", "category", "dining"), PreviewKey{"amount", "86.4", "category", "dining"},
         R"({"matchType":"amount","matchValue":"86.4","action":"category","applyToHistory":false,"categoryId":"dining"})"},
        {"three decimals", ruleForm("amount", "12.345", "category", "dining"), std::nullopt, nullptr},
        {"letters for an amount", ruleForm("amount", "abc", "transfer"), std::nullopt, nullptr},
        {"a refund nets only against an expense", ruleForm("merchant", "Shop", "refund", "salary"),
         PreviewKey{"merchant", "Shop", "refund", std::nullopt}, nullptr},
        {"an inactive category counts as none", ruleForm("merchant", "Gym", "category", "old"),
         PreviewKey{"merchant", "Gym", "category", std::nullopt}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(previewKey(c.form, kEditorCategories), c.key);
        EXPECT_EQ(canSave(c.form, kEditorCategories, false), c.saveMap != nullptr);
        EXPECT_FALSE(canSave(c.form, kEditorCategories, true)) << "never while saving";
        if (c.saveMap) {
            EXPECT_EQ(saveArgs(c.form, kEditorCategories).toJson(), c.saveMap);
        }
        if (c.key) {
            // The history switch is no part of the key or of the preview's arguments, so turning
            // it does not call for a new preview.
            EXPECT_EQ(previewArgs(*c.key).toJson().find("applyToHistory"), std::string::npos);
        }
    }
}

TEST(RuleEditorRules, SwitchingToRefundLetsGoOnlyOfAKnownNonExpenseCategory)
{
    // The choice is cleared when the category is found in the list and is not an expense. "gone"
    // is not found, so its type is unknown and the id stays.
    EXPECT_EQ(categoryIdAfterAction("refund", "salary", kEditorCategories), "");
    EXPECT_EQ(categoryIdAfterAction("refund", "dining", kEditorCategories), "dining");
    EXPECT_EQ(categoryIdAfterAction("refund", "gone", kEditorCategories), "gone");
    EXPECT_EQ(categoryIdAfterAction("transfer", "salary", kEditorCategories), "salary") << "kept for switching back";
    // Dining alone is both active and an expense. Without the refund limit Salary joins it, and
    // the inactive gym is offered in neither case.
    EXPECT_EQ(pickableCategories(kEditorCategories, "refund").size(), 1u);
    EXPECT_EQ(pickableCategories(kEditorCategories, "category").size(), 2u);
}

TEST(RuleEditorRules, ThePreviewBlockShowsTheFirstCaseThatApplies)
{
    const RuleForm typed = ruleForm("merchant", "Shop");
    // This has to equal what previewKey makes of the typed form, or the answers below would count
    // as belonging to another form. The older key is the same form one letter earlier.
    const PreviewKey key{"merchant", "Shop", "category", std::nullopt};
    const PreviewKey older{"merchant", "Sho", "category", std::nullopt};
    RulePreview some;
    some.matches = 4;
    RulePreview none;
    struct Case
    {
        const char *name;
        RuleForm form;
        // A state is the last answer received: the key it belongs to, its data and its error. Data
        // and error can both be present, and no state means that nothing has come back yet.
        std::optional<PreviewState> state;
        PreviewCase shows;
        bool pending;
    };
    // A failure is shown when its key is the form's own. If "Sho" failed and "Shop" is typed, the
    // four matches already held stay up as pending results, and without such data the block falls
    // back to Checking. An older key's answer may be shown, but it counts as pending.
    const std::vector<Case> cases = {
        {"nothing typed", ruleForm("merchant", ""), std::nullopt, PreviewCase::Prompt, false},
        {"waiting for the first answer", typed, std::nullopt, PreviewCase::Checking, true},
        {"the answer", typed, PreviewState{key, some, std::nullopt}, PreviewCase::Results, false},
        {"no match", typed, PreviewState{key, none, std::nullopt}, PreviewCase::Empty, false},
        {"a failure of this key", typed, PreviewState{key, some, QString("Boom")}, PreviewCase::Failure, false},
        {"a failure of an older key shows its data", typed, PreviewState{older, some, QString("Boom")}, PreviewCase::Results, true},
        {"an older failure without data", typed, PreviewState{older, std::nullopt, QString("Boom")}, PreviewCase::Checking, true},
        {"an empty answer of an older key", typed, PreviewState{older, none, std::nullopt}, PreviewCase::Empty, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto k = previewKey(c.form, {});
        EXPECT_EQ(previewCase(c.form, k, c.state), c.shows);
        EXPECT_EQ(isPreviewPending(c.form, k, c.state), c.pending);
    }
    // An amount that cannot be read gets a hint about its format, while a blank one gets the
    // general prompt.
    EXPECT_EQ(previewPrompt(ruleForm("amount", "12.345")), "Enter an amount like 86.40.");
    EXPECT_EQ(previewPrompt(ruleForm("amount", " ")), "Type what to match and the transactions it would catch show up here.");
}

TEST(RuleEditorRules, SampleLabels)
{
    const auto sample = [](const char *outcome, const char *type = "Expense") {
        RulePreview::Sample s;
        s.categoryName = "Groceries";
        s.outcome = outcome;
        s.type = type;
        return s;
    };
    struct Case
    {
        const char *name;
        RulePreview::Sample sample;
        const char *action;
        bool applyToHistory;
        std::optional<QString> target;
        // The text, then the two names its arrow joins. Those two stay empty unless the label
        // describes a move.
        SampleOutcomeLabel label;
    };
    const QString dining = "Dining";
    // The outcome code picks the wording. "refile" shows an arrow if there is a target named
    // differently from the present category, and "confirmed" becomes such a move once the rule
    // applies to history. For "direction", a refund rule speaks of a charge, while a category rule
    // goes by the sample's type. An unknown code leaves just the category name.
    const std::vector<Case> cases = {
        {"refile", sample("refile"), "category", false, dining, {"Groceries → Dining", "Groceries", "Dining"}},
        {"refile to where it is", sample("refile"), "category", false, QString("Groceries"), {"Groceries", {}, {}}},
        {"refile without a target", sample("refile"), "category", false, std::nullopt, {"Groceries", {}, {}}},
        {"confirmed, switch off", sample("confirmed"), "category", false, dining, {"Groceries · confirmed, stays", {}, {}}},
        {"confirmed, switch on", sample("confirmed"), "category", true, dining, {"Groceries → Dining", "Groceries", "Dining"}},
        {"same", sample("same"), "category", false, dining, {"Groceries · already there", {}, {}}},
        {"split", sample("split"), "category", false, dining, {"Split · rules skip splits", {}, {}}},
        {"sealed", sample("sealed"), "category", false, dining, {"Groceries · sealed month, stays", {}, {}}},
        {"transfer", sample("transfer"), "category", false, dining, {"Groceries · transfer, left alone", {}, {}}},
        {"outranked", sample("outranked"), "category", false, dining, {"Groceries · another rule wins", {}, {}}},
        {"direction of a refund rule", sample("direction"), "refund", false, dining, {"Groceries · a charge, the rule skips it", {}, {}}},
        {"direction of income", sample("direction", "Income"), "category", false, dining, {"Groceries · income, the rule skips it", {}, {}}},
        {"direction of spending", sample("direction"), "category", false, dining, {"Groceries · spending, the rule skips it", {}, {}}},
        {"unknown code", sample("mystery"), "category", false, dining, {"Groceries", {}, {}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sampleOutcomeLabel(c.sample, c.action, c.applyToHistory, c.target), c.label);
    }
    // The year is left out when it is the current one, and text that is not a date comes back as
    // it stands.
    EXPECT_EQ(dayLabel("2025-03-04", QDate(2025, 6, 1)), "Mar 4");
    EXPECT_EQ(dayLabel("2024-12-31", QDate(2025, 6, 1)), "Dec 31, 2024");
    EXPECT_EQ(dayLabel("soon", QDate(2025, 6, 1)), "soon");
}

TEST(RuleEditorRules, ResultLines)
{
    // Matches less the samples shown: 12 - 3 = 9. A capped count is a lower bound, so 250 - 3 =
    // 247 gets a plus sign. With 2 of 2 shown nothing is left over and the line is empty.
    EXPECT_EQ(previewMoreLine(12, 3, false), "+ 9 more");
    EXPECT_EQ(previewMoreLine(250, 3, true), "+ 247+ more");
    EXPECT_EQ(previewMoreLine(2, 2, false), "");
    EXPECT_EQ(previewMoreLine(1500, 3, false), "+ 1,497 more");

    RulePreview preview;
    preview.matches = 5;
    preview.outcomes.refile = 2;
    // The number is the refile outcome, 2, and not the 5 matches. The second sentence appears
    // because this form needs a category and has none; a transfer needs none.
    EXPECT_EQ(previewOutcomeSentence(preview, ruleForm("merchant", "Shop"), kEditorCategories),
              "Saving changes 2 of these now. Choose a category to see exactly what changes.");
    EXPECT_EQ(previewOutcomeSentence(preview, ruleForm("merchant", "Shop", "transfer"), kEditorCategories), "Saving changes 2 of these now.");

    // Both flags are set at first to test which note ranks higher. Clearing them one at a time
    // then brings out the capped note, and finally none.
    preview.capped = preview.incomplete = true;
    EXPECT_TRUE(previewLimitsNote(preview).warns) << "the incomplete note wins";
    EXPECT_TRUE(previewLimitsNote(preview).text.startsWith("This preview is incomplete"));
    preview.incomplete = false;
    EXPECT_EQ(previewLimitsNote(preview).text, "These counts cover your most recent transactions. Saving checks all of them.");
    preview.capped = false;
    EXPECT_EQ(previewLimitsNote(preview).text, "");

    // Three merchants are still accepted and the fourth brings the warning. It concerns amount
    // rules, so the same preview gives nothing for a merchant rule.
    preview.merchantCount = 3;
    EXPECT_EQ(amountRuleWarning("amount", preview), "");
    preview.merchantCount = 4;
    EXPECT_EQ(amountRuleWarning("amount", preview), "This amount matches 4 different merchants. A merchant or keyword rule is safer.");
    EXPECT_EQ(amountRuleWarning("merchant", preview), "");

    // The titles rank as the limits note does: incomplete before capped, capped before plain.
    RulePreview empty;
    EXPECT_EQ(emptyPreviewTexts(empty).title, "No matches yet");
    empty.capped = true;
    EXPECT_EQ(emptyPreviewTexts(empty).title, "No matches in your recent transactions");
    empty.incomplete = true;
    EXPECT_EQ(emptyPreviewTexts(empty).title, "Couldn’t check everything");
    EXPECT_TRUE(emptyPreviewTexts(empty).warns);
}

TEST(RuleEditorRules, RulesListLines)
{
    records::BudgetAccount checking;
    checking.id = "acc_1";
    checking.name = "Checking";
    const std::vector accounts{checking};
    // An empty optional leaves the record's field untouched, so the cases can include rules that
    // have no action, inflow kind or account.
    const auto rule = [](std::optional<const char *> action, std::optional<const char *> inflow, std::optional<const char *> account,
                         double hits) {
        records::ReviewRule r;
        r.matchType = "merchant";
        r.matchValue = "Shop";
        if (action)
            r.action = *action;
        if (inflow)
            r.inflowKind = *inflow;
        if (account)
            r.accountId = *account;
        r.hitCount = hits;
        return r;
    };
    struct Case
    {
        const char *name;
        records::ReviewRule rule;
        const char *meta;
    };
    // Hits are cut down, not rounded, so 2.9 reads as 2. The inflow kind speaks for a rule without
    // an action and is ignored for a category rule, while a refund action gives "deposits only" by
    // itself. An account id missing from the list reads as "one account" and does not show the id.
    const std::vector<Case> cases = {
        {"all accounts, used once", rule("category", std::nullopt, std::nullopt, 1), "All accounts · used 1 time"},
        {"a refund rule of one account", rule("refund", std::nullopt, "acc_1", 0), "Only Checking · deposits only · used 0 times"},
        {"no action, deposits as income", rule(std::nullopt, "income", std::nullopt, 2.9), "All accounts · deposits as income · used 2 times"},
        {"a category rule ignores its inflow kind", rule("category", "refund", std::nullopt, 3), "All accounts · used 3 times"},
        {"an account not listed", rule("transfer", std::nullopt, "acc_9", 12), "Only one account · used 12 times"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ruleMetaLine(c.rule, accounts), c.meta);
    }

    // The second argument is the group's place: 0 reads "first", and the later places tried here
    // read "next". A group type without an explanation of its own gets just that phrase.
    EXPECT_EQ(ruleGroupOrderNote("keyword", 0), "checked first, top to bottom. The first keyword found in the description wins.");
    EXPECT_EQ(ruleGroupOrderNote("amount", 1),
              "checked next, after merchant and keyword rules, since one amount can belong to different merchants.");
    EXPECT_EQ(ruleGroupOrderNote("other", 0), "checked first");
    EXPECT_EQ(ruleGroupOrderNote("other", 2), "checked next");
    EXPECT_EQ(ruleGroupTitle("plaid_category"), "Bank category rules");
    EXPECT_EQ(ruleGroupIcon("plaid_category"), "landmark");
    EXPECT_EQ(ruleGroupIcon("other"), "landmark");
    EXPECT_EQ(rulesHeaderText(0), "YOUR RULES · 0");

    records::ReviewRule amount;
    amount.matchType = "amount";
    // Stored with one decimal, but both texts show it as money with two.
    amount.matchValue = "86.4";
    EXPECT_EQ(deleteRuleLabel(amount), "Delete rule “$86.40”");
    EXPECT_EQ(deletedRuleToastText(amount), "“$86.40” is back to automatic categorization.");
}

} // namespace
} // namespace fenlark::inbox::testing
