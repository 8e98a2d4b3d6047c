/*
 * Turns the rule form, the category list and the server's preview answer into what the editor
 * shows and sends. These are free functions that keep no state: the caller passes in the form, key
 * and preview state each time, so answers change only with their inputs. A form is first judged
 * valid, then reduced to a preview key. That key becomes the query's arguments and is later
 * compared with the key stored beside an answer, which decides what the preview block shows.
 * Saving takes its arguments from the form itself, through the same trimming and category lookup,
 * so preview and save describe the same rule. The remaining functions word samples, rule groups,
 * rule rows and toasts.
 */
#include "features/inbox/ruleseditor/rules/RuleEditorRules.h"

#include "backend/records/QtText.h"
#include "features/inbox/rules/RefileRunTexts.h"
#include "ui/DateText.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::inbox {

namespace {

// Gives the free functions below a tr() whose translation context is InboxRulesView. Translations
// are looked up under that context, so renaming it would leave these texts untranslated until the
// catalogues follow.
struct EditorTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxRulesView)
};

std::string editorUtf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

// Any type other than keyword and amount gets the merchant texts, so a new match type needs its
// own branch here.
MatchTypeTexts matchTypeTexts(std::string_view matchType)
{
    if (matchType == "keyword")
        return {EditorTr::tr("Keyword"), EditorTr::tr("Description keyword"), EditorTr::tr("Matches any bank description containing this"), EditorTr::tr("e.g. PAYROLL DEP")};
    if (matchType == "amount")
        return {EditorTr::tr("Amount"), EditorTr::tr("Exact amount"), EditorTr::tr("Matches charges and deposits of exactly this amount, to the cent"),
                EditorTr::tr("$0.00")};
    return {EditorTr::tr("Merchant"), EditorTr::tr("Merchant name"), EditorTr::tr("Matches transactions from this merchant, in any capitalization"),
            EditorTr::tr("e.g. Green Leaf Market")};
}

QString actionHelpText(std::string_view action)
{
    if (action == "transfer")
        return EditorTr::tr("Money moving between your own accounts or people. It won’t count as spending or income.");
    if (action == "refund")
        return EditorTr::tr("Money coming back from a purchase. It nets against the spending category you choose instead of counting as "
                  "income. Charges are left alone.");
    return EditorTr::tr("Always file it under the category you choose.");
}

// The first part of each option is the identifier that the form holds and that this code compares;
// it must stay untranslated. Only the second part is for display.
std::vector<SegmentOption> matchTypeOptions()
{
    return {{QStringLiteral("merchant"), EditorTr::tr("Merchant")}, {QStringLiteral("keyword"), EditorTr::tr("Keyword")},
            {QStringLiteral("amount"), EditorTr::tr("Amount")}};
}

std::vector<SegmentOption> actionOptions()
{
    return {{QStringLiteral("category"), EditorTr::tr("Category")}, {QStringLiteral("transfer"), EditorTr::tr("Transfer")},
            {QStringLiteral("refund"), EditorTr::tr("Refund")}};
}

// The test for a category must stay the same as in selectedCategory. If this list were wider, a
// user could pick a category that then doesn't count as chosen, and the rule could not be saved.
std::vector<records::BudgetCategory> pickableCategories(const std::vector<records::BudgetCategory> &categories,
                                                        std::string_view action)
{
    std::vector<records::BudgetCategory> out;
    for (const auto &category : categories)
        if (category.isActive && (action != "refund" || category.type == "Expense"))
            out.push_back(category);
    return out;
}

// Resolves the form's id against the current list at each call, so a category that was switched
// off, has vanished or is not an expense under a refund counts as not chosen, even though the form
// still holds its id. The result is a copy, independent of the list.
std::optional<records::BudgetCategory> selectedCategory(const RuleForm &form, const std::vector<records::BudgetCategory> &categories)
{
    for (const auto &category : categories)
        if (category.id == form.categoryId && category.isActive && (form.action != "refund" || category.type == "Expense"))
            return category;
    return std::nullopt;
}

// Switching to refund clears an id only when the list proves its type wrong. With an empty list,
// or an id not in it, the choice is kept and selectedCategory decides later. For example, an
// Income category becomes an empty id under refund, while under the other actions it is returned
// unchanged.
std::string categoryIdAfterAction(std::string_view action, const std::string &categoryId,
                                  const std::vector<records::BudgetCategory> &categories)
{
    if (action != "refund")
        return categoryId;
    // Among every category, active or not: only a known non-expense one is let go.
    const auto found = std::find_if(categories.begin(), categories.end(), [&](const auto &c) { return c.id == categoryId; });
    return found != categories.end() && found->type != "Expense" ? std::string() : categoryId;
}

// Validity, the preview key and the saved value all go through this, so they agree on what the
// value is. Spaces inside the text are kept.
QString trimmedValue(const QString &value)
{
    return value.trimmed();
}

// An amount must parse; a merchant or keyword needs at least one character that isn't white space,
// so a value of three spaces is invalid.
bool isValueValid(const RuleForm &form)
{
    const QString value = trimmedValue(form.matchValue);
    if (form.matchType == "amount")
        return parseRuleAmount(value).has_value();
    return !value.isEmpty();
}

// A transfer needs no category; the other actions need one that selectedCategory accepts. A save
// under way blocks a second one.
bool canSave(const RuleForm &form, const std::vector<records::BudgetCategory> &categories, bool isSaving)
{
    return isValueValid(form) && (form.action == "transfer" || selectedCategory(form, categories)) && !isSaving;
}

// The name the rule would file under, used as the target of a sample's arrow. Nothing is returned
// only when the action is neither transfer nor refund and no category is chosen; a refund without
// a category still has its bare label.
std::optional<QString> targetLabel(const RuleForm &form, const std::vector<records::BudgetCategory> &categories)
{
    if (form.action == "transfer")
        return EditorTr::tr("Transfer · not spending");
    const auto category = selectedCategory(form, categories);
    if (form.action == "refund")
        return category ? EditorTr::tr("Refund · %1").arg(records::qstr(category->name.view())) : EditorTr::tr("Refund");
    if (category)
        return records::qstr(category->name.view());
    return std::nullopt;
}

// Holds just what the preview query depends on. The value is trimmed, so typing a space after
// "PAYROLL" gives the same key. applyToHistory is left out on purpose of the query: it changes the
// wording of an answer already received, not the answer asked for. A category still missing
// doesn't prevent a preview.
std::optional<PreviewKey> previewKey(const RuleForm &form, const std::vector<records::BudgetCategory> &categories)
{
    if (!isValueValid(form))
        return std::nullopt;
    PreviewKey key{form.matchType, trimmedValue(form.matchValue), form.action, std::nullopt};
    if (form.action != "transfer")
        if (const auto category = selectedCategory(form, categories))
            key.categoryId = category->id.str();
    return key;
}

backend::BackendArgs previewArgs(const PreviewKey &key)
{
    backend::BackendArgs args;
    args.set("matchType", key.matchType).set("matchValue", editorUtf8(key.matchValue)).set("action", key.action);
    // Without a category the argument is left out entirely, not sent as an empty string.
    if (key.categoryId)
        args.set("categoryId", *key.categoryId);
    return args;
}

// Does not check the form. Call it only when canSave holds, since an unresolved category would
// simply be missing from the arguments.
backend::BackendArgs saveArgs(const RuleForm &form, const std::vector<records::BudgetCategory> &categories)
{
    backend::BackendArgs args;
    args.set("matchType", form.matchType)
        .set("matchValue", editorUtf8(trimmedValue(form.matchValue)))
        .set("action", form.action)
        .set("applyToHistory", form.applyToHistory);
    if (form.action != "transfer")
        if (const auto category = selectedCategory(form, categories))
            args.set("categoryId", category->id.str());
    return args;
}

// A valid form always has a key, so this asks whether the stored state belongs to another key or
// doesn't exist yet. An invalid form is never pending, because there is nothing to ask.
bool isPreviewPending(const RuleForm &form, const std::optional<PreviewKey> &key, const std::optional<PreviewState> &state)
{
    return isValueValid(form) && (!state || state->key != key);
}

// The order of the tests matters. An invalid form hides any older answer, and an error counts only
// for the current key, so a failure for an earlier value disappears once the value changes.
PreviewCase previewCase(const RuleForm &form, const std::optional<PreviewKey> &key, const std::optional<PreviewState> &state)
{
    if (!isValueValid(form))
        return PreviewCase::Prompt;
    if (state && state->key == key && state->error)
        return PreviewCase::Failure;
    const bool pending = isPreviewPending(form, key, state);
    // Older data stays on show while a new answer is awaited. If the state holds 5 matches for
    // "PAY" and the key is now "PAYR", the form is pending, yet the case is Results, not Checking.
    if (pending && !(state && state->data))
        return PreviewCase::Checking;
    if (state && state->data)
        return state->data->matches > 0 ? PreviewCase::Results : PreviewCase::Empty;
    // Reached only when the state belongs to the current key and carries neither an error nor
    // data.
    return PreviewCase::Nothing;
}

// Meant for the Prompt case, where the form is invalid: a non-empty amount there is one that did
// not parse, so the hint shows the expected form.
QString previewPrompt(const RuleForm &form)
{
    if (form.matchType == "amount" && !trimmedValue(form.matchValue).isEmpty())
        return EditorTr::tr("Enter an amount like 86.40.");
    return EditorTr::tr("Type what to match and the transactions it would catch show up here.");
}

QString previewFailureText(const QString &error)
{
    return EditorTr::tr("Couldn’t preview this rule. %1").arg(error);
}

// For an answer with no matches. Incomplete is tested before capped, so a preview that is both
// gets the stronger text, the only one whose warning flag is set.
EmptyPreviewTexts emptyPreviewTexts(const RulePreview &preview)
{
    if (preview.incomplete)
        return {EditorTr::tr("Couldn’t check everything"),
                EditorTr::tr("The preview stopped early to stay within limits and found no matches in what it checked. Saving still checks "
                   "the remaining transactions, so the rule may change some of them."),
                true};
    if (preview.capped)
        return {EditorTr::tr("No matches in your recent transactions"),
                EditorTr::tr("The preview only checks your most recent transactions. Older ones are checked when you save, so the rule may "
                   "still change some of them."),
                false};
    return {EditorTr::tr("No matches yet"), EditorTr::tr("Nothing in your history matches. The rule still applies to new transactions."), false};
}

std::int64_t previewMatchCount(const RulePreview &preview)
{
    return wholeCount(preview.matches);
}

// When true, the match count is a lower bound, and the texts say so.
bool previewHasMore(const RulePreview &preview)
{
    return preview.capped || preview.incomplete;
}

// With 12 matches and 5 shown the line reads "+ 7 more", or "+ 7+ more" when the count is a lower
// bound. Once all counted matches are shown it is empty, even if more is set.
QString previewMoreLine(std::int64_t matches, std::int64_t shown, bool more)
{
    if (shown >= matches)
        return {};
    const QString count = countText(matches - shown);
    return more ? EditorTr::tr("+ %1+ more").arg(count) : EditorTr::tr("+ %1 more").arg(count);
}

QString previewOutcomeSentence(const RulePreview &preview, const RuleForm &form,
                               const std::vector<records::BudgetCategory> &categories)
{
    const auto category = selectedCategory(form, categories);
    std::optional<std::string_view> type;
    // The view points into the local copy of the category, which therefore has to live until the
    // sentence has been built.
    if (category)
        type = category->type.view();
    QString sentence = rulePreviewOutcomeText(preview.outcomes, form.action, form.applyToHistory, type, previewHasMore(preview));
    // The outcome counts can be told without a category, but not where the transactions would go,
    // so the sentence ends by asking for one.
    if (form.action != "transfer" && !category)
        sentence = EditorTr::tr("%1 Choose a category to see exactly what changes.").arg(sentence);
    return sentence;
}

LimitsNote previewLimitsNote(const RulePreview &preview)
{
    if (preview.incomplete)
        return {EditorTr::tr("This preview is incomplete: it stopped early to stay within limits, so these are partial counts. Saving still "
                   "checks every transaction."),
                true};
    if (preview.capped)
        return {EditorTr::tr("These counts cover your most recent transactions. Saving checks all of them."), false};
    return {};
}

// The warning begins at four merchants; three or fewer give an empty text, as does any other match
// type.
QString amountRuleWarning(std::string_view matchType, const RulePreview &preview)
{
    if (matchType != "amount" || !(preview.merchantCount > 3))
        return {};
    return EditorTr::tr("This amount matches %1 different merchants. A merchant or keyword rule is safer.")
        .arg(QString::number(wholeCount(preview.merchantCount)));
}

// Words one sample from the outcome the server gave it. Only a move to a different name fills the
// second and third parts, the names on either side of the arrow; the other cases leave them empty.
SampleOutcomeLabel sampleOutcomeLabel(const RulePreview::Sample &sample, std::string_view action, bool applyToHistory,
                                      const std::optional<QString> &target)
{
    const QString name = records::qstr(sample.categoryName.view());
    std::string_view outcome = sample.outcome.view();
    // A confirmed transaction stays put unless the rule also applies to history. With that switch
    // on it is treated as a refile, so the label can change without a new query.
    if (outcome == "confirmed" && applyToHistory)
        outcome = "refile";
    const auto plain = [](QString text) { return SampleOutcomeLabel{std::move(text), {}, {}}; };
    if (outcome == "same")
        return plain(EditorTr::tr("%1 · already there").arg(name));
    if (outcome == "confirmed")
        return plain(EditorTr::tr("%1 · confirmed, stays").arg(name));
    if (outcome == "split")
        return plain(EditorTr::tr("Split · rules skip splits"));
    if (outcome == "sealed")
        return plain(EditorTr::tr("%1 · sealed month, stays").arg(name));
    if (outcome == "transfer")
        return plain(EditorTr::tr("%1 · transfer, left alone").arg(name));
    if (outcome == "outranked")
        return plain(EditorTr::tr("%1 · another rule wins").arg(name));
    if (outcome == "direction") {
        const QString flow = action == "refund" ? EditorTr::tr("a charge") : sample.type == "Income" ? EditorTr::tr("income") : EditorTr::tr("spending");
        // Both values go in with one arg() call, so a category name that itself contains "%2" is
        // not replaced by the flow.
        return plain(EditorTr::tr("%1 · %2, the rule skips it").arg(name, flow));
    }
    // "Dining" with the target "Groceries" reads "Dining → Groceries". With no target yet, with
    // the same name on both sides, or with an outcome not handled above, the label is the current
    // name alone.
    if (outcome == "refile" && target && *target != name)
        return {EditorTr::tr("%1 → %2").arg(name, *target), name, *target};
    return plain(name);
}

// A key that doesn't parse as a day is shown as it came, so the row is not left blank.
QString dayLabel(const QString &dayKey, const QDate &today)
{
    const QDate date = ui::DateText::dayOfKey(dayKey);
    return date.isValid() ? ui::DateText::dayInYear(date, today) : dayKey;
}

QString rulesHeaderText(std::size_t count)
{
    return EditorTr::tr("YOUR RULES · %1").arg(QString::number(count));
}

QString rulesHeaderAccessibleName(std::size_t count)
{
    return EditorTr::tr("Your rules · %1").arg(QString::number(count));
}

QString ruleGroupTitle(std::string_view groupKey)
{
    if (groupKey == "merchant")
        return EditorTr::tr("Merchant rules");
    if (groupKey == "keyword")
        return EditorTr::tr("Keyword rules");
    if (groupKey == "amount")
        return EditorTr::tr("Amount rules");
    if (groupKey == "plaid_category")
        return EditorTr::tr("Bank category rules");
    return EditorTr::tr("Other rules");
}

// The position is the group's place in the order, counted from zero. It decides only between
// "first" and "next": a keyword group at position 0 says "checked first", and at 1 or later
// "checked next".
QString ruleGroupOrderNote(std::string_view groupKey, std::size_t position)
{
    const bool first = position == 0;
    if (groupKey == "merchant")
        return first ? EditorTr::tr("checked first. For the same merchant, a rule limited to one account wins over an all-accounts rule.")
                     : EditorTr::tr("checked next. For the same merchant, a rule limited to one account wins over an all-accounts rule.");
    if (groupKey == "keyword")
        return first ? EditorTr::tr("checked first, top to bottom. The first keyword found in the description wins.")
                     : EditorTr::tr("checked next, top to bottom. The first keyword found in the description wins.");
    if (groupKey == "amount")
        return first ? EditorTr::tr("checked first, after merchant and keyword rules, since one amount can belong to different merchants.")
                     : EditorTr::tr("checked next, after merchant and keyword rules, since one amount can belong to different merchants.");
    if (groupKey == "plaid_category")
        return first ? EditorTr::tr("checked first, after merchant, keyword and amount rules.")
                     : EditorTr::tr("checked next, after merchant, keyword and amount rules.");
    return first ? EditorTr::tr("checked first") : EditorTr::tr("checked next");
}

// Unknown groups share the icon of the bank category rules.
QString ruleGroupIcon(std::string_view groupKey)
{
    if (groupKey == "keyword")
        return {};
    if (groupKey == "merchant")
        return QStringLiteral("store");
    if (groupKey == "amount")
        return QStringLiteral("circle-dollar-sign");
    return QStringLiteral("landmark");
}

// An account missing from the list still yields a text saying that the rule is limited, so it
// can't be mistaken for one that covers all accounts.
QString ruleAccountScope(std::string_view accountId, const std::vector<records::BudgetAccount> &accounts)
{
    for (const auto &account : accounts)
        if (account.id == accountId)
            return EditorTr::tr("Only %1").arg(records::qstr(account.name.view()));
    return EditorTr::tr("Only one account");
}

// A rule without an account id covers all accounts. The effect on deposits is inserted only when
// it has a text, which avoids an empty part between two dots. The use count goes to tr() as a
// number, so that each language can choose its plural form.
QString ruleMetaLine(const records::ReviewRule &rule, const std::vector<records::BudgetAccount> &accounts)
{
    const QString scope = rule.accountId ? ruleAccountScope(rule.accountId->view(), accounts) : EditorTr::tr("All accounts");
    const QString kind = records::qstr(rule.depositEffectText());
    // The backend's count as a whole number; the clamp keeps a stray value out of %n.
    const auto uses = int(wholeCount(rule.hitCount));
    if (kind.isEmpty())
        //: The rule's accounts and how often it was used: "All accounts · used 3 times".
        return EditorTr::tr("%1 · used %n time(s)", nullptr, uses).arg(scope);
    //: The rule's accounts, its effect on deposits and how often it was used: "All accounts · deposits only · used 3 times".
    return EditorTr::tr("%1 · %2 · used %n time(s)", nullptr, uses).arg(scope, kind);
}

QString deleteRuleLabel(const records::ReviewRule &rule)
{
    return EditorTr::tr("Delete rule “%1”").arg(ruleValueText(rule));
}

QString savedRuleToastText(const RefileRun &initial, bool done)
{
    // Only a run that still goes on is worded as work in progress; a run that has already
    // ended, early or not, is worded from its status as the line under the button is.
    if (!done && initial.isRunning())
        return EditorTr::tr("Updating matching transactions now. New ones will follow the rule.");
    return savedRuleRunDetail(initial);
}

QString deletedRuleToastText(const records::ReviewRule &rule)
{
    return EditorTr::tr("“%1” is back to automatic categorization.").arg(ruleValueText(rule));
}

ui::PageTone savedRunPageTone(SavedRunTone tone)
{
    // There is no default branch, so a compiler that warns about unhandled enum values points here
    // when a tone is added. Running leaves the switch and takes the muted tone below.
    switch (tone) {
    case SavedRunTone::Done:
        return ui::PageTone::Positive;
    case SavedRunTone::Failed:
        return ui::PageTone::Negative;
    case SavedRunTone::Stopped:
        return ui::PageTone::Warning;
    case SavedRunTone::Running:
        break;
    }
    return ui::PageTone::Muted;
}

} // namespace fenlark::inbox
