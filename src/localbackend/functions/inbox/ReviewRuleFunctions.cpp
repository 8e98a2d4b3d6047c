#include "localbackend/functions/inbox/ReviewRuleFunctions.h"

#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/inbox/RefileRuns.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/RuleScan.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace rules {

std::optional<qint64> amountCents(const QString &typed)
{
    QString kept;
    for (const QChar c : typed)
        if (c != u'$' && c != u',' && c != u'(' && c != u')' && !c.isSpace())
            kept.append(c);
    if (kept.startsWith(u'-'))
        kept.remove(0, 1);
    const qsizetype point = kept.indexOf(u'.');
    const QString whole = point < 0 ? kept : kept.left(point);
    const QString cents = point < 0 ? QString() : kept.mid(point + 1);
    const auto digits = [](const QString &text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Digits, then at most one point with at most two digits after it; a lone point is no amount.
    if (!digits(whole) || !digits(cents) || cents.size() > 2 || whole.size() + cents.size() == 0)
        return std::nullopt;
    // Read exactly, in cents: a trillion has thirteen digits, so a longer whole part is past it.
    qsizetype zeros = 0;
    while (zeros < whole.size() && whole.at(zeros) == u'0')
        ++zeros;
    const QString significant = whole.mid(zeros);
    if (significant.size() > 13)
        return std::nullopt;
    const qint64 value = significant.toLongLong() * 100 + QString(cents).leftJustified(2, u'0').toLongLong();
    if (value <= 0 || value > qint64(1'000'000'000'000) * 100)
        return std::nullopt;
    return value;
}

} // namespace rules

namespace {

namespace rulefns {

using Match = RuleMatch;

const QString kRunKind = u"rule"_s;
// Why a rule's run stopped when the rule was saved again (the app words any reason it does not
// name as the newer version having taken over).
const QString kRuleReplaced = u"rule_replaced"_s;
const QString kCategoryGone = u"category_deleted"_s;
constexpr qsizetype kValueLimit = 120;
// Rows a run's batch reads at a time, small enough that a read begun just before the batch's
// time is up does not outlast it by much.
constexpr int kScanChunk = 200;
constexpr int kMatchChunk = 20;

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

// ---- what a rule is ----

// The order the rules are checked in: by match type, then (merchant, amount and bank-category
// rules) one limited to an account first, then priority, then the most used.
int groupOf(const QString &matchType)
{
    static const QStringList order{u"merchant"_s, u"keyword"_s, u"amount"_s, u"plaid_category"_s};
    const qsizetype at = order.indexOf(matchType);
    return at < 0 ? int(order.size()) : int(at);
}

struct Rule {
    QString id; // empty: a rule not saved yet
    QString matchType, matchValue, action;
    Match match;
    std::optional<QJsonObject> category;
    QString accountId;
    double priority = 0, hits = 0;
    QString categoryIdOf; // a saved rule's category, as saved

    bool checkedBefore(const Rule &other) const
    {
        const int group = groupOf(matchType), otherGroup = groupOf(other.matchType);
        if (group != otherGroup)
            return group < otherGroup;
        const bool byAccount = matchType != u"keyword"_s && group != groupOf(u"other"_s);
        if (byAccount && accountId.isEmpty() != other.accountId.isEmpty())
            return !accountId.isEmpty();
        if (priority != other.priority)
            return priority < other.priority;
        if (hits != other.hits)
            return hits > other.hits;
        // A rule not saved yet comes after the saved ones it ties with.
        return !id.isEmpty() && (other.id.isEmpty() || id < other.id);
    }
    // The same match: saving one replaces the other.
    bool sameMatch(const Rule &other) const
    {
        return matchType == other.matchType && accountId == other.accountId && match.text == other.match.text
            && match.cents == other.match.cents;
    }
};

QString amountValueText(qint64 cents)
{
    QString text = QString::number(double(cents) / 100.0, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The match of a saved rule or of one the editor sends; none for a value it cannot match by.
std::optional<Match> matchOf(const QString &matchType, const QString &value)
{
    if (matchType == u"amount"_s) {
        const auto cents = rules::amountCents(value);
        return cents ? std::optional(Match{Match::Kind::Amount, {}, *cents}) : std::nullopt;
    }
    const QString text = ruleText(value);
    if (text.isEmpty())
        return std::nullopt;
    if (matchType == u"merchant"_s)
        return Match{Match::Kind::Merchant, text, 0};
    if (matchType == u"keyword"_s)
        return Match{Match::Kind::Keyword, text, 0};
    return std::nullopt;
}

// The household's saved rules that can be checked against a transaction (merchant, keyword and
// amount rules), in no particular order.
std::vector<Rule> savedRules(const QList<QJsonObject> &docs)
{
    std::vector<Rule> out;
    for (const auto &doc : docs) {
        const QString type = doc.value(u"matchType"_s).toString();
        const auto match = matchOf(type, doc.value(u"matchValue"_s).toString());
        if (!match)
            continue;
        out.push_back({idOf(doc), type, doc.value(u"matchValue"_s).toString(), doc.value(u"action"_s).toString(u"category"_s), *match,
                       std::nullopt, doc.value(u"accountId"_s).toString(), doc.value(u"priority"_s).toDouble(),
                       doc.value(u"hitCount"_s).toDouble(), doc.value(u"categoryId"_s).toString()});
    }
    return out;
}

std::vector<Rule> savedRules(const CallContext &ctx) { return savedRules(ctx.householdDocs(kReviewRules)); }

// The rule the editor sends: its match type, value (1 to 120 characters once trimmed; an amount
// as the app reads it), action and, unless it files as a transfer, its category when it names one.
Expected<Rule, FunctionFailure> ruleOf(const CallContext &ctx, const QJsonObject &args)
{
    Rule rule;
    rule.matchType = args.value(u"matchType"_s).toString();
    if (rule.matchType != u"merchant"_s && rule.matchType != u"keyword"_s && rule.matchType != u"amount"_s)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"A rule matches by merchant, keyword or amount."_s));
    const QString value = args.value(u"matchValue"_s).toString().trimmed();
    const qsizetype characters = value.toUcs4().size();
    if (characters < 1 || characters > kValueLimit)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"Type between 1 and 120 characters to match."_s));
    const auto match = matchOf(rule.matchType, value);
    if (!match)
        return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Enter an amount like 86.40, above 0 and at most a trillion."_s));
    rule.match = *match;
    rule.matchValue = rule.matchType == u"amount"_s ? amountValueText(match->cents) : value;
    rule.action = args.value(u"action"_s).toString();
    if (rule.action != u"category"_s && rule.action != u"transfer"_s && rule.action != u"refund"_s)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"A rule files as a category, a transfer or a refund."_s));
    if (args.contains(u"categoryId"_s)) {
        // A hidden category is a deleted one to the person.
        const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
        if (!category || !category->value(u"isActive"_s).toBool(true))
            return Unexpected(FunctionFailure::notFound(u"This category no longer exists."_s));
        if (rule.action == u"refund"_s && category->value(u"type"_s).toString() != u"Expense"_s)
            return Unexpected(refuse(u"REFUND_NEEDS_EXPENSE_CATEGORY"_s, u"Refunds can only be applied to an expense category."_s));
        if (rule.action != u"transfer"_s)
            rule.category = *category;
    }
    return rule;
}

// ---- what a rule does to a transaction ----

enum class Outcome { Refile, Confirmed, Same, Sealed, Direction, Split, Transfer, Outranked, Other };
constexpr std::array kOutcomeNames{"refile", "confirmed", "same", "sealed", "direction", "split", "transfer", "outranked", "other"};

QString merchantOf(const QJsonObject &t)
{
    const QString merchant = ruleText(t.value(u"merchantName"_s).toString());
    return merchant.isEmpty() ? ruleText(t.value(u"description"_s).toString()) : merchant;
}

bool matches(const Rule &rule, const QJsonObject &t)
{
    if (!rule.accountId.isEmpty() && t.value(u"accountId"_s).toString() != rule.accountId)
        return false;
    switch (rule.match.kind) {
    case Match::Kind::Merchant: return merchantOf(t) == rule.match.text;
    case Match::Kind::Keyword: return ruleText(t.value(u"description"_s).toString()).contains(rule.match.text);
    case Match::Kind::Amount: return centsOf(std::abs(t.value(u"amount"_s).toDouble())) == rule.match.cents;
    }
    return false;
}

bool isTransferRow(const QJsonObject &t)
{
    const QString type = t.value(u"type"_s).toString();
    return t.value(u"isTransfer"_s).toBool() || type == u"Transfer"_s || type == u"Credit Card Payment"_s || type == u"Loan Payment"_s;
}

// What saving `rule` does to each transaction it matches, the first reason that applies.
class Judge
{
public:
    Judge(const CallContext &ctx, Rule rule, bool includeConfirmed)
        : m_rule(std::move(rule))
        , m_sealed(ctx.sealedMonths())
        , m_includeConfirmed(includeConfirmed)
    {
        // The rules checked before it catch what they match first; one it replaces is gone.
        for (auto &other : savedRules(ctx))
            if (other.id != m_rule.id && !other.sameMatch(m_rule) && other.checkedBefore(m_rule))
                m_earlier.push_back(std::move(other));
    }

    // The rule alone, with none checked before it: what it does to a row that came in just now.
    Judge(Rule rule, SealedMonths sealed)
        : m_rule(std::move(rule))
        , m_sealed(std::move(sealed))
        , m_includeConfirmed(true)
    {
    }

    const Rule &rule() const { return m_rule; }

    Outcome of(const QJsonObject &t) const
    {
        const QString type = t.value(u"type"_s).toString();
        const double amount = t.value(u"amount"_s).toDouble();
        const QString categoryId = m_rule.category ? idOf(*m_rule.category) : QString();
        if (t.value(u"isCategorySplit"_s).toBool() && !t.value(u"categoryLines"_s).toArray().isEmpty())
            return Outcome::Split;
        if (isTransferRow(t))
            return m_rule.action == u"transfer"_s ? Outcome::Same : Outcome::Transfer;
        // Only a regular row takes a rule's category or type (not an investment's activity, say).
        if (type != u"Income"_s && type != u"Expense"_s && type != u"Refund/Return"_s)
            return Outcome::Other;
        if (m_rule.action == u"refund"_s) {
            if (amount <= 0)
                return Outcome::Direction;
            if (type == u"Refund/Return"_s && !categoryId.isEmpty() && t.value(u"categoryId"_s).toString() == categoryId)
                return Outcome::Same;
        } else if (m_rule.action == u"category"_s) {
            const bool income = m_rule.category && m_rule.category->value(u"type"_s).toString() == u"Income"_s;
            if (income ? amount < 0 : amount > 0 && type != u"Refund/Return"_s)
                return Outcome::Direction;
            if (!categoryId.isEmpty() && t.value(u"categoryId"_s).toString() == categoryId)
                return Outcome::Same;
        }
        if (m_sealed.contains(t.value(u"accountId"_s).toString(), t.value(u"date"_s).toString().left(7)))
            return Outcome::Sealed;
        if (std::any_of(m_earlier.begin(), m_earlier.end(), [&](const Rule &r) { return matches(r, t); }))
            return Outcome::Outranked;
        // Waiting in the inbox or filed automatically: nobody has confirmed it.
        const bool confirmed = t.value(u"reviewStatus"_s).toString() != u"pending"_s
            && t.value(u"categorizationDecision"_s).toObject().value(u"resolution"_s).toString() != u"automatic"_s;
        if (confirmed && !m_includeConfirmed)
            return Outcome::Confirmed;
        return Outcome::Refile;
    }

    // The transaction as refiling it leaves it: `refiled` patched in. They differ only by the
    // amount's sign, so each is made once.
    QJsonObject refiledDocument(const QJsonObject &t) const
    {
        const bool negative = t.value(u"amount"_s).toDouble() < 0;
        std::optional<QJsonObject> &fields = m_refiled[negative ? 1 : 0];
        if (!fields)
            fields = refiled(t);
        QJsonObject out = t;
        for (auto f = fields->begin(); f != fields->end(); ++f) {
            if (f.value().isNull())
                out.remove(f.key());
            else
                out.insert(f.key(), f.value());
        }
        return out;
    }

    // The fields a refiled transaction takes: the rule's category or type, filed by the rule.
    QJsonObject refiled(const QJsonObject &t) const
    {
        QJsonObject fields{{u"categorizationDecision"_s, QJsonObject{{u"version"_s, 1}, {u"source"_s, u"explicit_rule"_s},
                                                                     {u"resolution"_s, u"automatic"_s}}},
                           {u"reviewStatus"_s, u"reviewed"_s}};
        if (m_rule.action == u"transfer"_s) {
            fields.insert(u"type"_s, u"Transfer"_s);
            fields.insert(u"categoryLines"_s, QJsonArray());
            fields.insert(u"isCategorySplit"_s, false);
            return fields;
        }
        fields.insert(u"categoryId"_s, idOf(*m_rule.category));
        fields.insert(u"categoryLines"_s, QJsonValue::Null);
        fields.insert(u"isCategorySplit"_s, QJsonValue::Null);
        if (m_rule.action == u"refund"_s)
            fields.insert(u"type"_s, u"Refund/Return"_s);
        else if (m_rule.category->value(u"type"_s).toString() == u"Income"_s)
            fields.insert(u"type"_s, u"Income"_s);
        else if (t.value(u"amount"_s).toDouble() < 0)
            fields.insert(u"type"_s, u"Expense"_s);
        return fields;
    }

private:
    Rule m_rule;
    SealedMonths m_sealed;
    bool m_includeConfirmed;
    std::vector<Rule> m_earlier;
    mutable std::optional<QJsonObject> m_refiled[2]; // by whether the amount is below zero
};

// ---- preview ----

QString shownName(const QJsonObject &t)
{
    for (const auto &key : {u"displayNameOverride"_s, u"displayName"_s, u"merchantName"_s})
        if (const QString name = t.value(key).toString().trimmed(); !name.isEmpty())
            return name;
    return t.value(u"description"_s).toString();
}

// The rule as saving it now would make it: a new one after every saved rule, or the saved rule
// of the same match it would replace.
Rule asSaved(const CallContext &ctx, Rule rule)
{
    double last = 0;
    for (const auto &saved : savedRules(ctx)) {
        last = std::max(last, saved.priority);
        if (saved.sameMatch(rule)) {
            rule.id = saved.id;
            rule.priority = saved.priority;
            rule.hits = saved.hits;
            return rule;
        }
    }
    rule.priority = last + 1;
    return rule;
}

FunctionResult previewRule(CallContext &ctx, const QJsonObject &args)
{
    const auto rule = ruleOf(ctx, args);
    if (!rule)
        return Unexpected(rule.error());
    const bool valid = rule->action == u"transfer"_s || rule->category.has_value();
    // Confirmed ones are told apart even where they would change too: the editor's switch decides.
    const Judge judge(ctx, asSaved(ctx, *rule), false);
    const auto scan = scanRuleMatches(ctx.db, ctx.inHousehold(kTransactions), rule->match, rules::kPreviewRows, rules::kPreviewMatches);
    const LedgerRecords ledger(ctx);
    std::array<double, kOutcomeNames.size()> outcomes{};
    QSet<QString> merchants;
    QJsonArray samples;
    for (const auto &t : scan.matches) {
        const Outcome outcome = judge.of(t);
        ++outcomes[std::size_t(outcome)];
        merchants.insert(merchantOf(t));
        if (samples.size() < rules::kPreviewSamples) {
            const QString categoryId = t.value(u"categoryId"_s).toString();
            samples.append(QJsonObject{{u"_id"_s, t.value(u"_id"_s)}, {u"date"_s, t.value(u"date"_s)}, {u"amount"_s, t.value(u"amount"_s).toDouble()},
                                       {u"type"_s, t.value(u"type"_s).toString()}, {u"displayName"_s, shownName(t)},
                                       {u"categoryId"_s, categoryId}, {u"categoryName"_s, ledger.category(categoryId).value(u"name"_s).toString()},
                                       {u"outcome"_s, QLatin1String(kOutcomeNames[std::size_t(outcome)])}});
        }
    }
    QJsonObject counts;
    for (std::size_t i = 0; i < kOutcomeNames.size(); ++i)
        counts.insert(QLatin1String(kOutcomeNames[i]), outcomes[i]);
    // Stopped at its limit of matches before the newest rows ran out: what it counted is partial.
    const bool incomplete = int(scan.matches.size()) == rules::kPreviewMatches && scan.more && scan.scanned < rules::kPreviewRows;
    return QJsonValue(QJsonObject{{u"valid"_s, valid},
                                  {u"matches"_s, double(scan.matches.size())},
                                  {u"capped"_s, scan.more},
                                  {u"incomplete"_s, incomplete},
                                  {u"merchantCount"_s, double(merchants.size())},
                                  {u"outcomes"_s, counts},
                                  {u"samples"_s, samples}});
}

// ---- saving, deleting, and the refile run ----

// What a run keeps of its rule: a rule saved again with another match or target is another rule.
QJsonObject ruleTerms(const QJsonObject &rule)
{
    QJsonObject terms;
    for (const auto &key : {u"matchType"_s, u"matchValue"_s, u"action"_s, u"categoryId"_s, u"accountId"_s})
        terms.insert(key, rule.value(key).toString());
    return terms;
}

void stopRunOf(CallContext &ctx, const QString &ruleId, const QString &reason)
{
    if (auto run = refile::runningRunOf(ctx, kRunKind, ruleId)) {
        refile::finish(*run, refile::kStopped, reason);
        ctx.db.replace(kRefileRuns, idOf(*run), *run);
    }
}

// One batch of a rule's run: the household's transactions newest first from where the last
// batch ended, each match refiled or counted as it stays; the rule's hit count grows by what
// it changed.
void stepRuleRun(CallContext &ctx, QJsonObject &run, refile::Batch &batch)
{
    const QString ruleId = run.value(u"subjectId"_s).toString();
    const auto doc = ctx.owned(kReviewRules, ruleId);
    if (!doc) {
        refile::finish(run, refile::kStopped, refile::kRuleDeleted);
        return;
    }
    if (ruleTerms(*doc) != run.value(u"rule"_s).toObject()) {
        refile::finish(run, refile::kStopped, kRuleReplaced);
        return;
    }
    Rule rule;
    rule.id = ruleId;
    rule.matchType = doc->value(u"matchType"_s).toString();
    rule.action = doc->value(u"action"_s).toString(u"category"_s);
    rule.accountId = doc->value(u"accountId"_s).toString();
    rule.priority = doc->value(u"priority"_s).toDouble();
    rule.hits = doc->value(u"hitCount"_s).toDouble();
    const auto match = matchOf(rule.matchType, doc->value(u"matchValue"_s).toString());
    if (!match) {
        refile::finish(run, refile::kFailed);
        return;
    }
    rule.match = *match;
    if (rule.action != u"transfer"_s) {
        rule.category = ctx.owned(kCategories, doc->value(u"categoryId"_s).toString());
        if (!rule.category || !rule.category->value(u"isActive"_s).toBool(true)) {
            refile::finish(run, refile::kStopped, kCategoryGone);
            return;
        }
    }
    const Judge judge(ctx, rule, run.value(u"includeConfirmed"_s).toBool());
    const QJsonObject cursor = run.value(u"cursor"_s).toObject();
    std::optional<PagePosition> after;
    if (!cursor.isEmpty())
        after = PagePosition{cursor.value(u"day"_s).toString(), cursor.value(u"id"_s).toString()};
    double changed = 0;
    bool more = true;
    // Which accounts the household hides is read once a batch, not once a chunk.
    const DocumentQuery rows = ctx.inHousehold(kTransactions);
    // A chunk's refiles are written together, with the checks of a person's edit of each: the
    // row is the household's and not of a hidden account (the scan's query, and the write's
    // scope again), the caller may write and the row's month is not closed for its account.
    const bool mayWrite = ctx.canWrite();
    std::vector<LocalDocumentStore::Rewrite> refiles;
    const auto writeRefiles = [&] {
        const auto written = ctx.db.rewrite(rows, refiles);
        refile::count(run, "refiled", double(written.size()));
        refile::count(run, "skippedOther", double(refiles.size() - written.size()));
        changed += double(written.size());
        refiles.clear();
    };
    while (more && batch.hasRoom()) {
        const auto scan = scanRuleMatches(ctx.db, DocumentQuery(rows).continueAfter(after), rule.match, kScanChunk, kMatchChunk);
        const SealedMonths sealed = ctx.sealedMonths();
        // The batch's room is checked before each match, not each chunk: a chunk's refiles
        // alone can outlast the batch's time. They are written once it is looked through, which
        // takes the batch past its time by one chunk's writes at most.
        qsizetype handled = 0;
        for (; handled < scan.matches.size() && batch.hasRoom(); ++handled) {
            const QJsonObject &t = scan.matches.at(handled);
            batch.took();
            switch (judge.of(t)) {
            case Outcome::Refile:
                if (mayWrite && !sealed.contains(t.value(u"accountId"_s).toString(), monthOfTransaction(t)))
                    refiles.push_back({t, judge.refiledDocument(t)});
                else
                    refile::count(run, "skippedOther");
                break;
            case Outcome::Same: refile::count(run, "alreadyInTarget"); break;
            case Outcome::Sealed: refile::count(run, "skippedSealed"); break;
            default: refile::count(run, "skippedOther"); break;
            }
        }
        writeRefiles();
        if (handled < scan.matches.size()) {
            // Out of room mid-chunk: the next batch goes on after the last match handled.
            if (handled > 0)
                after = scan.matchedAt.at(handled - 1);
            more = true;
            break;
        }
        if (scan.last)
            after = scan.last;
        more = scan.more;
    }
    if (changed > 0)
        ctx.db.patch(kReviewRules, ruleId, {{u"hitCount"_s, rule.hits + changed}, {u"lastAppliedAt"_s, double(ctx.now())}});
    if (!more)
        refile::finish(run, refile::kDone);
    else if (after)
        run.insert(u"cursor"_s, QJsonObject{{u"day"_s, after->day}, {u"id"_s, after->id}});
}

FunctionResult createRule(CallContext &ctx, const QJsonObject &args)
{
    auto rule = ruleOf(ctx, args);
    if (!rule)
        return Unexpected(rule.error());
    if (rule->action != u"transfer"_s && !rule->category)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"Choose a category for this rule."_s));
    const Rule saved = asSaved(ctx, *rule);
    QJsonObject fields{{u"matchType"_s, saved.matchType}, {u"matchValue"_s, saved.matchValue}, {u"action"_s, saved.action},
                       {u"categoryId"_s, saved.category ? QJsonValue(idOf(*saved.category)) : QJsonValue(QJsonValue::Null)},
                       {u"inflowKind"_s, QJsonValue::Null}};
    QString ruleId = saved.id;
    if (!ruleId.isEmpty()) {
        // Saved again: the newer rule takes over from the older one and from its run.
        stopRunOf(ctx, ruleId, kRuleReplaced);
        ctx.db.patch(kReviewRules, ruleId, fields);
    } else {
        fields.insert(u"householdId"_s, ctx.householdId);
        fields.insert(u"priority"_s, saved.priority);
        fields.insert(u"source"_s, u"user"_s);
        fields.insert(u"hitCount"_s, 0.0);
        fields.insert(u"createdAt"_s, double(ctx.now()));
        if (!saved.category)
            fields.remove(u"categoryId"_s);
        fields.remove(u"inflowKind"_s);
        ruleId = ctx.db.insert(kReviewRules, fields);
    }
    const QJsonObject run = refile::startRun(ctx, kRunKind, ruleId, stepRuleRun,
                                             {{u"rule"_s, ruleTerms(*ctx.db.get(kReviewRules, ruleId))},
                                              {u"includeConfirmed"_s, args.value(u"applyToHistory"_s).toBool()}});
    const QString status = run.value(u"status"_s).toString();
    QJsonObject out{{u"ruleId"_s, ruleId}, {u"runId"_s, idOf(run)}, {u"done"_s, status != refile::kRunning}, {u"status"_s, status}};
    for (const auto &key : {u"refiled"_s, u"alreadyInTarget"_s, u"skippedSealed"_s, u"skippedOther"_s})
        out.insert(key, run.value(key).toDouble());
    return QJsonValue(out);
}

FunctionResult deleteRule(CallContext &ctx, const QJsonObject &args)
{
    const auto rule = ctx.ownedForWrite(kReviewRules, args.value(u"ruleId"_s).toString());
    if (!rule)
        return Unexpected(rule.error());
    // What the run changed stays changed; what it has not reached stays as it is.
    stopRunOf(ctx, idOf(*rule), refile::kRuleDeleted);
    ctx.db.remove(kReviewRules, idOf(*rule));
    return QJsonValue(QJsonValue::Null);
}

FunctionResult getRuleRefileRun(CallContext &ctx, const QJsonObject &args)
{
    const auto run = ctx.owned(kRefileRuns, args.value(u"runId"_s).toString());
    return run ? QJsonValue(refile::runRecord(*run)) : QJsonValue(QJsonValue::Null);
}

} // namespace rulefns

} // namespace

namespace rules {

struct NewRowRules::Checked {
    std::vector<rulefns::Judge> judges; // in the order the rules are checked
};

NewRowRules::NewRowRules(const LocalDocumentStore &db, const QString &household)
    : m_checked(std::make_unique<Checked>())
{
    // A closed month keeps the rows it had as they were; a row that comes into it is new, and
    // the rules file it as they would any other.
    const SealedMonths sealed;
    std::vector<rulefns::Rule> saved = rulefns::savedRules(db.select(DocumentQuery::from(kReviewRules).inHousehold(household)));
    std::sort(saved.begin(), saved.end(), [](const rulefns::Rule &a, const rulefns::Rule &b) { return a.checkedBefore(b); });
    for (auto &rule : saved) {
        // A rule that files under a category needs the category, still the household's and shown.
        if (rule.action != u"transfer"_s) {
            const auto category = db.get(kCategories, rule.categoryIdOf);
            if (!category || category->value(u"householdId"_s).toString() != household || !category->value(u"isActive"_s).toBool(true))
                continue;
            rule.category = *category;
        }
        m_checked->judges.emplace_back(std::move(rule), sealed);
    }
}

NewRowRules::~NewRowRules() = default;

std::optional<QJsonObject> NewRowRules::fieldsFor(const QJsonObject &row) const
{
    for (const auto &judge : m_checked->judges) {
        if (!rulefns::matches(judge.rule(), row))
            continue;
        if (judge.of(row) == rulefns::Outcome::Refile)
            return judge.refiled(row);
    }
    return std::nullopt;
}

} // namespace rules

void registerReviewRuleFunctions(FunctionTable &t)
{
    using namespace rulefns;
    const std::vector<ArgSpec> rule{{u"matchType"_s, ArgKind::String},
                                    {u"matchValue"_s, ArgKind::String},
                                    {u"action"_s, ArgKind::String},
                                    {u"categoryId"_s, ArgKind::String, true}};
    std::vector<ArgSpec> saved = rule;
    saved.push_back({u"applyToHistory"_s, ArgKind::Boolean, true});
    t.add(u"review:previewRule"_s, query(rule, previewRule));
    t.add(u"review:createRule"_s, writeMutation(saved, createRule));
    t.add(u"review:deleteRule"_s, writeMutation({{u"ruleId"_s, ArgKind::String}}, deleteRule));
    t.add(u"review:getRuleRefileRun"_s, query({{u"runId"_s, ArgKind::String}}, getRuleRefileRun));
    t.addRunKind(kRunKind, stepRuleRun);
}

} // namespace fenlark::localbackend
