/*
 * Builds the sentences for a rule's preview, its save and the run behind it, reads a typed amount,
 * and sorts saved rules into groups. Backend counts arrive as doubles and pass through wholeCount
 * and then plural, so a negative or fractional count does not reach a plural form.
 * savedRuleRunMessage and savedRuleRunDetail share refileSummaryText for a finished run, and the
 * detail repeats the message for a stopped or failed one. readsAsNumber serves both the typed
 * amount and the stored one.
 */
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
#include <limits>

namespace fenlark::inbox {

namespace {

struct RuleTr
{
    Q_DECLARE_TR_FUNCTIONS(RuleResultTexts)
};

// A count as %n takes it.
int plural(std::int64_t count)
{
    // One wholeCount result fits an int, but a sum of two may not, so the value is clamped before
    // it is narrowed.
    return int(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// The first sentence: what saving changes now.
QString changeSentence(std::int64_t changing, bool more)
{
    // Zero has two wordings, because with unchecked transactions left "doesn't change any" would
    // claim too much.
    if (changing < 1)
        return more ? RuleTr::tr("None of the transactions checked would change, but saving also checks the rest and may change some "
                         "of them.")
                    : RuleTr::tr("Saving doesn’t change any of these now.");
    const int n = plural(changing);
    return more ? RuleTr::tr("Saving changes %Ln of these now, and possibly others it didn’t check.", nullptr, n)
                : RuleTr::tr("Saving changes %Ln of these now.", nullptr, n);
}

QString directionSentence(std::int64_t direction, std::string_view action, const std::optional<std::string_view> &categoryType)
{
    const int n = plural(direction);
    // A refund rule has no category type to speak of, so it is answered before categoryType is
    // looked at.
    if (action == "refund")
        return RuleTr::tr("%Ln is/are charge(s), and a refund rule only changes money coming in.", nullptr, n);
    const QString type = categoryType ? records::qstr(*categoryType).toLower() : RuleTr::tr("expense");
    // Only the exact text "Income" picks the spending sentence; another type, or none, reads as
    // the income one. The lower-cased type is for display and takes no part in the choice.
    return (categoryType == "Income" ? RuleTr::tr("%Ln is/are spending, so this %1 category doesn’t apply.", nullptr, n)
                                     : RuleTr::tr("%Ln is/are income, so this %1 category doesn’t apply.", nullptr, n))
        .arg(type);
}

bool readsAsNumber(std::string_view text, double &value)
{
    // from_chars ignores the locale and accepts neither leading white space nor a plus sign.
    // Requiring it to stop at the end refuses "12abc", and an empty text gives an error. It does
    // accept "inf" and "nan", which is why callers test std::isfinite themselves.
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

} // namespace

QString rulePreviewMatchesText(double count, bool more)
{
    const int n = plural(wholeCount(count));
    if (more)
        return RuleTr::tr("Matches %Ln+ transactions", nullptr, n);
    return RuleTr::tr("Matches %Ln transaction(s)", nullptr, n);
}

QString rulePreviewOutcomeText(const RulePreview::Outcomes &outcomes, std::string_view action, bool includeConfirmed,
                               const std::optional<std::string_view> &categoryType, bool more)
{
    const std::int64_t confirmed = wholeCount(outcomes.confirmed);
    // Confirmed matches count as changing only when the rule may touch them. With 4 to refile and
    // 3 confirmed, this is 7 when they are included; otherwise it is 4, and the next sentence
    // accounts for the 3.
    const std::int64_t changing = wholeCount(outcomes.refile) + (includeConfirmed ? confirmed : 0);
    QStringList sentences{changeSentence(changing, more)};
    if (!includeConfirmed && confirmed >= 1)
        sentences << RuleTr::tr("%Ln was/were confirmed by someone and stay(s) as is unless you also update confirmed "
                                "transactions.",
                                nullptr, plural(confirmed));
    // From here on, an outcome with a count below 1 adds no sentence, so the text grows only by
    // what there is to explain. The order of the checks is the order of the sentences.
    if (const std::int64_t same = wholeCount(outcomes.same); same >= 1)
        sentences << RuleTr::tr("%Ln is/are already filed this way.", nullptr, plural(same));
    if (const std::int64_t direction = wholeCount(outcomes.direction); direction >= 1)
        sentences << directionSentence(direction, action, categoryType);
    if (const std::int64_t outranked = wholeCount(outcomes.outranked); outranked >= 1)
        sentences << RuleTr::tr("%Ln is/are caught by another of your rules first.", nullptr, plural(outranked));
    if (const std::int64_t sealed = wholeCount(outcomes.sealed); sealed >= 1)
        sentences << RuleTr::tr("%Ln is/are in (a) sealed month(s) and won’t change.", nullptr, plural(sealed));
    if (const std::int64_t split = wholeCount(outcomes.split); split >= 1)
        sentences << RuleTr::tr("%Ln split transaction(s) is/are left alone.", nullptr, plural(split));
    if (const std::int64_t transfer = wholeCount(outcomes.transfer); transfer >= 1)
        sentences << RuleTr::tr("%Ln transfer(s) is/are left alone.", nullptr, plural(transfer));
    return sentences.join(QLatin1Char(' '));
}

SavedRunMessage savedRuleRunMessage(const RefileRun &run)
{
    const int changed = plural(wholeCount(run.refiled));
    if (run.status == "done")
        return {SavedRunTone::Done, RuleTr::tr("Rule saved. %1").arg(refileSummaryText(run))};
    if (run.status == "running")
        return {SavedRunTone::Running,
                RuleTr::tr("Rule saved. Changed %Ln transaction(s) so far; still checking older transactions…", nullptr, changed)};
    if (run.status == "stopped") {
        // The absent reason stays absent, so refileStopReasonText words it as a newer version of
        // the rule. refundRunMessage fills in a different reason for the same gap.
        const std::optional<std::string_view> reason =
            run.stopReason ? std::optional<std::string_view>(run.stopReason->view()) : std::nullopt;
        return {SavedRunTone::Stopped, RuleTr::tr("Rule saved, but updating existing transactions stopped after %Ln "
                                                  "transaction(s) because %1. New transactions follow the rule.",
                                                  nullptr, changed)
                                           .arg(refileStopReasonText(reason))};
    }
    // Reached by "failed" and by any status not named above, so an unknown status reads as a
    // failure here, while refundRunMessage reads it as finished.
    return {SavedRunTone::Failed, RuleTr::tr("Rule saved, but updating existing transactions failed after %Ln transaction(s). "
                                             "New transactions follow the rule; save it again to retry.",
                                             nullptr, changed)};
}

QString savedRuleRunDetail(const RefileRun &run)
{
    if (run.status == "done")
        return refileSummaryText(run);
    if (run.status == "running")
        return RuleTr::tr("Changed %Ln transaction(s) so far; still checking older transactions…", nullptr,
                          plural(wholeCount(run.refiled)));
    // Stopped and failed runs keep the full sentence, "Rule saved" included, because it goes on to
    // say what did not happen.
    return savedRuleRunMessage(run).text;
}

QString refileSummaryText(const RefileRun &run)
{
    const std::int64_t refiled = wholeCount(run.refiled);
    const std::int64_t sealed = wholeCount(run.skippedSealed);
    const std::int64_t other = wholeCount(run.skippedOther);
    const QString first = refiled < 1 ? RuleTr::tr("No existing transactions needed changing.")
                                      : RuleTr::tr("Changed %Ln transaction(s).", nullptr, plural(refiled));
    QStringList parts;
    if (sealed >= 1)
        parts << RuleTr::tr("%Ln in (a) sealed month(s)", nullptr, plural(sealed));
    // "others" needs something before it to differ from. With 1 sealed and 2 other the parts are
    // "1 in a sealed month" and "2 others"; without a sealed count the 2 are called matches.
    if (other >= 1)
        parts << (sealed >= 1 ? RuleTr::tr("%Ln other(s)", nullptr, plural(other)) : RuleTr::tr("%Ln match(es)", nullptr, plural(other)));
    if (parts.isEmpty())
        return first;
    // parts holds one or two entries at this point. The closing sentence takes its singular or
    // plural from sealed and other added up, so one of each already reads as plural.
    const QString left = parts.size() == 1 ? parts.front() : RuleTr::tr("%1 and %2").arg(parts[0], parts[1]);
    //: The first sentence, then what was left as it was: "Changed 3 transactions. 1 in a sealed month stayed as it was."
    return RuleTr::tr("%1 %2 stayed as it was/they were.", nullptr, plural(sealed + other)).arg(first, left);
}

std::optional<double> parseRuleAmount(const QString &typed)
{
    QString kept;
    kept.reserve(typed.size());
    // The marks are dropped wherever they stand, so "$1,234.50" becomes "1234.50" and "(45)"
    // becomes "45". The minus sign is left in for the step below.
    for (const QChar c : typed) {
        if (c == u'$' || c == u',' || c == u'(' || c == u')' || c.isSpace())
            continue;
        kept.append(c);
    }
    // Runs after the "$" is gone, so "-$12.30" and "$-12.30" both give 12.30. Only one sign is
    // taken off; a second one fails the pattern.
    if (kept.startsWith(u'-'))
        kept.remove(0, 1);
    // ASCII digits only: the amount is read with "." in every locale.
    static const QRegularExpression amount(QStringLiteral("\\A[0-9]*(\\.[0-9]{0,2})?\\z"));
    // The pattern lets a text without digits through: an empty one is caught by the first test,
    // and a lone "." by readsAsNumber further down. Three decimals, as in "1.234", are refused and
    // not rounded.
    if (kept.isEmpty() || !amount.match(kept).hasMatch())
        return std::nullopt;
    // Nothing is lost in Latin-1, because the pattern has left only ASCII digits and a point.
    const QByteArray digits = kept.toLatin1();
    double value = 0;
    if (!readsAsNumber(std::string_view(digits.constData(), std::size_t(digits.size())), value))
        return std::nullopt;
    // "0" and "0.00" match the pattern and read as numbers, and are turned away here.
    if (!std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

QString ruleActionLabel(const std::optional<std::string_view> &action, const QString &categoryName)
{
    // An absent action equals neither text and so reads as filing to the category.
    if (action == "transfer")
        return RuleTr::tr("Transfer · not spending");
    if (action == "refund")
        return RuleTr::tr("Refund · %1").arg(categoryName);
    return categoryName;
}

QString ruleValueText(const records::ReviewRule &rule)
{
    double value = 0;
    // The value is read only for amount rules, so a keyword such as "2024" is not shown as money.
    // std::isfinite keeps a stored "inf" or "nan" as plain text.
    if (rule.matchType == "amount" && readsAsNumber(rule.matchValue.view(), value) && std::isfinite(value))
        return ui::MoneyText::full(value);
    return records::qstr(rule.matchValue.view());
}

std::vector<RuleGroup> groupRulesByMatchType(const std::vector<records::ReviewRule> &rules)
{
    // The order in this list is the order of the groups on the page. "other" has to stay last,
    // because a match type not found here is filed under the last index.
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
        // For keywords, priority alone leads, and the rules page numbers its keyword rows in this
        // order; putting account-bound rules first would make those numbers disagree with the
        // priorities.
        const bool boundFirst = order[i] != "keyword" && order[i] != "other";
        // The sort is stable, so rules equal in every test keep the order they came in. In a
        // merchant group a bound rule of priority 9 comes before an unbound one of priority 1;
        // between two bound rules the lower priority number wins, then the higher hit count.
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
