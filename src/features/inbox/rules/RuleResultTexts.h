#pragma once

#include "backend/records/ReviewRule.h"
#include "features/inbox/records/RulePreview.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::inbox {

struct RefileRun;

// The rules editor's sentences about a rule's preview, its save and the run that applies it,
// how it reads a typed amount, and how it lists the saved rules.

// "Matches 1 transaction", "Matches 1,234 transactions", "Matches 5+ transactions" when the
// count is a lower bound.
QString rulePreviewMatchesText(double count, bool more);

// What saving would change now and why the other matches stay, one sentence per outcome that
// has any; `more` when not everything was checked.
QString rulePreviewOutcomeText(const RulePreview::Outcomes &outcomes, std::string_view action, bool includeConfirmed,
                               const std::optional<std::string_view> &categoryType, bool more);

// The state that goes with the line after a save; the line's colour follows it.
enum class SavedRunTone { Running, Done, Failed, Stopped };

struct SavedRunMessage
{
    SavedRunTone tone = SavedRunTone::Running;
    QString text;

    bool operator==(const SavedRunMessage &) const = default;
};

// The line after a save, by the status of the run that applies the rule.
SavedRunMessage savedRuleRunMessage(const RefileRun &run);
// The same line for a toast whose title already says the rule was saved: what the run has done.
QString savedRuleRunDetail(const RefileRun &run);
// What a finished run changed and what it left as it was.
QString refileSummaryText(const RefileRun &run);

// A typed amount as a rule's match value: "$", ",", "(", ")" and white space dropped, one
// leading "-" ignored, at most two decimals with "." in every locale; none unless greater than 0.
std::optional<double> parseRuleAmount(const QString &typed);

// "Transfer · not spending", "Refund · Dining", or the category's name.
QString ruleActionLabel(const std::optional<std::string_view> &action, const QString &categoryName);
// An amount rule's value as money when it reads as a number; any other value as stored.
QString ruleValueText(const records::ReviewRule &rule);

struct RuleGroup
{
    std::string matchType; // "merchant", "keyword", "amount", "plaid_category" or "other"
    std::vector<records::ReviewRule> rules;

    bool operator==(const RuleGroup &) const = default;
};

// The non-empty groups in a fixed order, unknown match types under "other"; account-bound rules
// first where the match type names a payee or an amount, then by priority, then by hits.
std::vector<RuleGroup> groupRulesByMatchType(const std::vector<records::ReviewRule> &rules);

} // namespace fenlark::inbox
