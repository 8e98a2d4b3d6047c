#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/ReviewRule.h"
#include "features/inbox/records/RefileRun.h"
#include "features/inbox/records/RulePreview.h"
#include "features/inbox/rules/RuleResultTexts.h"
#include "ui/page/PageTone.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::inbox {

// What the rules editor decides from its form, its preview and the household's rules: the
// texts of the form, which preview case shows, the labels of the samples and the rows of the
// rules list. Pure functions; the editor's model calls them.

// The new rule as typed. `matchType` and `action` always hold one of their values.
struct RuleForm
{
    std::string matchType = "merchant"; // "merchant", "keyword", "amount"
    QString matchValue;
    std::string action = "category"; // "category", "transfer", "refund"
    std::string categoryId;          // empty: none chosen
    bool applyToHistory = false;

    bool operator==(const RuleForm &) const = default;
};

// The texts of the value step for a match type; an unknown type reads as merchant.
struct MatchTypeTexts
{
    QString segment;
    QString fieldLabel;
    QString help;
    QString placeholder;
};
MatchTypeTexts matchTypeTexts(std::string_view matchType);
// The help under "Then always"; an unknown action reads as category.
QString actionHelpText(std::string_view action);
// The segment labels, in their order ("Merchant", "Keyword", "Amount"; "Category", "Transfer",
// "Refund").
struct SegmentOption
{
    QString value;
    QString label;
};
std::vector<SegmentOption> matchTypeOptions();
std::vector<SegmentOption> actionOptions();

// The active categories, and of those only the expense ones for a refund rule.
std::vector<records::BudgetCategory> pickableCategories(const std::vector<records::BudgetCategory> &categories,
                                                        std::string_view action);
// The chosen category while it is still pickable; an inactive one, or a non-expense one for a
// refund rule, counts as none.
std::optional<records::BudgetCategory> selectedCategory(const RuleForm &form, const std::vector<records::BudgetCategory> &categories);
// The category kept when the action changes: a refund rule drops a chosen category that is not
// an expense category; other actions keep whatever was chosen.
std::string categoryIdAfterAction(std::string_view action, const std::string &categoryId,
                                  const std::vector<records::BudgetCategory> &categories);

QString trimmedValue(const QString &value);
// A non-blank value; for an amount rule one that reads as an amount.
bool isValueValid(const RuleForm &form);
bool canSave(const RuleForm &form, const std::vector<records::BudgetCategory> &categories, bool isSaving);
// "Transfer · not spending", "Refund" or "Refund · Dining", the chosen category's name, or none.
std::optional<QString> targetLabel(const RuleForm &form, const std::vector<records::BudgetCategory> &categories);

// The identity of one preview request.
struct PreviewKey
{
    std::string matchType;
    QString matchValue; // trimmed
    std::string action;
    std::optional<std::string> categoryId;

    bool operator==(const PreviewKey &) const = default;
};
std::optional<PreviewKey> previewKey(const RuleForm &form, const std::vector<records::BudgetCategory> &categories);
// "review:previewRule"'s map: the key's fields, "categoryId" only when it has one.
backend::BackendArgs previewArgs(const PreviewKey &key);
// "review:createRule"'s map: the value trimmed but otherwise as typed (an amount keeps its
// currency sign), "categoryId" only for a rule that files under a chosen category.
backend::BackendArgs saveArgs(const RuleForm &form, const std::vector<records::BudgetCategory> &categories);

// The outcome of one preview request.
struct PreviewState
{
    PreviewKey key;
    std::optional<RulePreview> data;
    std::optional<QString> error;

    bool operator==(const PreviewState &) const = default;
};

// What the preview block shows, in the order the cases are tried.
enum class PreviewCase { Prompt, Failure, Checking, Results, Empty, Nothing };
PreviewCase previewCase(const RuleForm &form, const std::optional<PreviewKey> &key, const std::optional<PreviewState> &state);
// An outcome stored for another key than the form's: a newer request is on its way.
bool isPreviewPending(const RuleForm &form, const std::optional<PreviewKey> &key, const std::optional<PreviewState> &state);
// The prompt while there is nothing valid to preview.
QString previewPrompt(const RuleForm &form);
QString previewFailureText(const QString &error);

struct EmptyPreviewTexts
{
    QString title;
    QString message;
    bool warns = false; // the check stopped early
};
EmptyPreviewTexts emptyPreviewTexts(const RulePreview &preview);

// The whole match count, and whether it is a lower bound.
std::int64_t previewMatchCount(const RulePreview &preview);
bool previewHasMore(const RulePreview &preview);
// "+ 9 more", "+ 247+ more"; empty when every match is shown.
QString previewMoreLine(std::int64_t matches, std::int64_t shown, bool more);
// The outcome sentences, with the nudge to choose a category when one is missing.
QString previewOutcomeSentence(const RulePreview &preview, const RuleForm &form,
                               const std::vector<records::BudgetCategory> &categories);
struct LimitsNote
{
    QString text; // empty: no note
    bool warns = false;
};
LimitsNote previewLimitsNote(const RulePreview &preview);
// The warning of an amount rule that covers four or more merchants; empty otherwise.
QString amountRuleWarning(std::string_view matchType, const RulePreview &preview);

// What saving does to one sample. A refile to another target reads as the old category struck
// through, an arrow and the target.
struct SampleOutcomeLabel
{
    QString text;                // the whole label, also for accessibility
    QString struck;              // a refile: the category it leaves
    QString target;              // a refile: where it goes
    bool isMove() const { return !target.isEmpty(); }

    bool operator==(const SampleOutcomeLabel &) const = default;
};
SampleOutcomeLabel sampleOutcomeLabel(const RulePreview::Sample &sample, std::string_view action, bool applyToHistory,
                                      const std::optional<QString> &target);
// "Mar 4" in `today`'s year, else "Mar 4, 2024"; a text that is no date as it is.
QString dayLabel(const QString &dayKey, const QDate &today);

// The rules list.
QString rulesHeaderText(std::size_t count);
QString rulesHeaderAccessibleName(std::size_t count);
QString ruleGroupTitle(std::string_view groupKey);
// "checked first" for the first group shown, "checked next" after it, then the group's clause.
QString ruleGroupOrderNote(std::string_view groupKey, std::size_t position);
// The Lucide icon of a group's rows; none for keyword rules, which show their position.
QString ruleGroupIcon(std::string_view groupKey);
QString ruleAccountScope(std::string_view accountId, const std::vector<records::BudgetAccount> &accounts);
// "All accounts · used 3 times", "Only Checking · deposits only · used 0 times".
QString ruleMetaLine(const records::ReviewRule &rule, const std::vector<records::BudgetAccount> &accounts);
QString deleteRuleLabel(const records::ReviewRule &rule);

// The toasts of saving and deleting.
QString savedRuleToastText(const RefileRun &initial, bool done);
QString deletedRuleToastText(const records::ReviewRule &rule);

// The colour of the line after a save.
ui::PageTone savedRunPageTone(SavedRunTone tone);

} // namespace fenlark::inbox
