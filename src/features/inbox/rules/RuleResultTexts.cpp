#include "features/inbox/rules/RuleResultTexts.h"

#include "backend/records/QtText.h"
#include "features/inbox/records/RefileRun.h"
#include "features/inbox/rules/RefileRunTexts.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace fenlark::inbox {

namespace {

QString ruleTr(const char *text)
{
    return QCoreApplication::translate("RuleResultTexts", text);
}

// The first sentence: what saving changes now.
QString changeSentence(std::int64_t changing, bool more)
{
    if (changing < 1)
        return more ? ruleTr("None of the transactions checked would change, but saving also checks the rest and may change some "
                         "of them.")
                    : ruleTr("Saving doesn’t change any of these now.");
    const QString these = countedNoun(changing, ruleTr("of these"), ruleTr("of these"));
    return (more ? ruleTr("Saving changes %1 now, and possibly others it didn’t check.") : ruleTr("Saving changes %1 now.")).arg(these);
}

QString directionSentence(std::int64_t direction, std::string_view action, const std::optional<std::string_view> &categoryType)
{
    if (action == "refund")
        return ruleTr("%1, and a refund rule only changes money coming in.")
            .arg(countedNoun(direction, ruleTr("is a charge"), ruleTr("are charges")));
    const QString type = categoryType ? records::qstr(*categoryType).toLower() : ruleTr("expense");
    const QString count = countedNoun(direction, ruleTr("is"), ruleTr("are"));
    return (categoryType == "Income" ? ruleTr("%1 spending, so this %2 category doesn’t apply.")
                                     : ruleTr("%1 income, so this %2 category doesn’t apply."))
        .arg(count, type);
}

bool readsAsNumber(std::string_view text, double &value)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

} // namespace

QString rulePreviewMatchesText(double count, bool more)
{
    const std::int64_t n = wholeCount(count);
    const QString digits = countText(n);
    if (more)
        return ruleTr("Matches %1+ transactions").arg(digits);
    return (n == 1 ? ruleTr("Matches %1 transaction") : ruleTr("Matches %1 transactions")).arg(digits);
}

QString rulePreviewOutcomeText(const RulePreview::Outcomes &outcomes, std::string_view action, bool includeConfirmed,
                               const std::optional<std::string_view> &categoryType, bool more)
{
    const std::int64_t confirmed = wholeCount(outcomes.confirmed);
    const std::int64_t changing = wholeCount(outcomes.refile) + (includeConfirmed ? confirmed : 0);
    QStringList sentences{changeSentence(changing, more)};
    if (!includeConfirmed && confirmed >= 1)
        sentences << (confirmed == 1 ? ruleTr("%1 confirmed by someone and stays as is unless you also update confirmed transactions.")
                                     : ruleTr("%1 confirmed by someone and stay as is unless you also update confirmed transactions."))
                         .arg(countedNoun(confirmed, ruleTr("was"), ruleTr("were")));
    if (const std::int64_t same = wholeCount(outcomes.same); same >= 1)
        sentences << ruleTr("%1 already filed this way.").arg(countedNoun(same, ruleTr("is"), ruleTr("are")));
    if (const std::int64_t direction = wholeCount(outcomes.direction); direction >= 1)
        sentences << directionSentence(direction, action, categoryType);
    if (const std::int64_t outranked = wholeCount(outcomes.outranked); outranked >= 1)
        sentences << ruleTr("%1 caught by another of your rules first.").arg(countedNoun(outranked, ruleTr("is"), ruleTr("are")));
    if (const std::int64_t sealed = wholeCount(outcomes.sealed); sealed >= 1)
        sentences << ruleTr("%1 and won’t change.").arg(countedNoun(sealed, ruleTr("is in a sealed month"), ruleTr("are in sealed months")));
    if (const std::int64_t split = wholeCount(outcomes.split); split >= 1)
        sentences << ruleTr("%1 left alone.").arg(countedNoun(split, ruleTr("split transaction is"), ruleTr("split transactions are")));
    if (const std::int64_t transfer = wholeCount(outcomes.transfer); transfer >= 1)
        sentences << ruleTr("%1 left alone.").arg(countedNoun(transfer, ruleTr("transfer is"), ruleTr("transfers are")));
    return sentences.join(QLatin1Char(' '));
}

SavedRunMessage savedRuleRunMessage(const RefileRun &run)
{
    const QString changed = countedNoun(wholeCount(run.refiled), ruleTr("transaction"), ruleTr("transactions"));
    if (run.status == "done")
        return {SavedRunTone::Done, ruleTr("Rule saved. %1").arg(refileSummaryText(run))};
    if (run.status == "running")
        return {SavedRunTone::Running, ruleTr("Rule saved. Changed %1 so far; still checking older transactions…").arg(changed)};
    if (run.status == "stopped") {
        const std::optional<std::string_view> reason =
            run.stopReason ? std::optional<std::string_view>(run.stopReason->view()) : std::nullopt;
        return {SavedRunTone::Stopped, ruleTr("Rule saved, but updating existing transactions stopped after %1 because %2. New "
                                          "transactions follow the rule.")
                                           .arg(changed, refileStopReasonText(reason))};
    }
    return {SavedRunTone::Failed, ruleTr("Rule saved, but updating existing transactions failed after %1. New transactions follow "
                                     "the rule; save it again to retry.")
                                      .arg(changed)};
}

QString refileSummaryText(const RefileRun &run)
{
    const std::int64_t refiled = wholeCount(run.refiled);
    const std::int64_t sealed = wholeCount(run.skippedSealed);
    const std::int64_t other = wholeCount(run.skippedOther);
    const QString first = refiled < 1 ? ruleTr("No existing transactions needed changing.")
                                      : ruleTr("Changed %1.").arg(countedNoun(refiled, ruleTr("transaction"), ruleTr("transactions")));
    QStringList parts;
    if (sealed >= 1)
        parts << (sealed == 1 ? ruleTr("%1 in a sealed month") : ruleTr("%1 in sealed months")).arg(countText(sealed));
    if (other >= 1)
        parts << (sealed >= 1 ? countedNoun(other, ruleTr("other"), ruleTr("others")) : countedNoun(other, ruleTr("match"), ruleTr("matches")));
    if (parts.isEmpty())
        return first;
    const QString left = parts.size() == 1 ? parts.front() : ruleTr("%1 and %2").arg(parts[0], parts[1]);
    return (sealed + other == 1 ? ruleTr("%1 %2 stayed as it was.") : ruleTr("%1 %2 stayed as they were.")).arg(first, left);
}

std::optional<double> parseRuleAmount(const QString &typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == u'$' || c == u',' || c == u'(' || c == u')' || c.isSpace())
            continue;
        kept.append(c);
    }
    if (kept.startsWith(u'-'))
        kept.remove(0, 1);
    // ASCII digits only: the amount is read with "." in every locale.
    static const QRegularExpression amount(QStringLiteral("\\A[0-9]*(\\.[0-9]{0,2})?\\z"));
    if (kept.isEmpty() || !amount.match(kept).hasMatch())
        return std::nullopt;
    const QByteArray digits = kept.toLatin1();
    double value = 0;
    if (!readsAsNumber(std::string_view(digits.constData(), std::size_t(digits.size())), value))
        return std::nullopt;
    if (!std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

QString ruleActionLabel(const std::optional<std::string_view> &action, const QString &categoryName)
{
    if (action == "transfer")
        return ruleTr("Transfer · not spending");
    if (action == "refund")
        return ruleTr("Refund · %1").arg(categoryName);
    return categoryName;
}

QString ruleValueText(const records::ReviewRule &rule)
{
    double value = 0;
    if (rule.matchType == "amount" && readsAsNumber(rule.matchValue.view(), value) && std::isfinite(value))
        return ui::MoneyText::full(value);
    return records::qstr(rule.matchValue.view());
}

std::vector<RuleGroup> groupRulesByMatchType(const std::vector<records::ReviewRule> &rules)
{
    static constexpr std::array<std::string_view, 5> order{"merchant", "keyword", "amount", "plaid_category", "other"};
    std::array<std::vector<records::ReviewRule>, order.size()> grouped;
    for (const auto &rule : rules) {
        const auto found = std::find(order.begin(), order.end(), rule.matchType.view());
        grouped[found == order.end() ? order.size() - 1 : std::size_t(found - order.begin())].push_back(rule);
    }
    std::vector<RuleGroup> groups;
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto &group = grouped[i];
        if (group.empty())
            continue;
        const bool boundFirst = order[i] != "keyword" && order[i] != "other";
        std::stable_sort(group.begin(), group.end(), [boundFirst](const records::ReviewRule &a, const records::ReviewRule &b) {
            if (boundFirst && a.accountId.has_value() != b.accountId.has_value())
                return a.accountId.has_value();
            if (a.priority != b.priority)
                return a.priority < b.priority;
            return a.hitCount > b.hitCount;
        });
        groups.push_back({std::string(order[i]), std::move(group)});
    }
    return groups;
}

} // namespace fenlark::inbox
