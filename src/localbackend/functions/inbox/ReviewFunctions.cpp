/*
 * Serves the review inbox's queries, reports how ready a month is to close, and confirms waiting
 * rows. Rows are picked by review status through one shared query, so confirming a row, which sets
 * its status to "reviewed", takes it out of the pending queue and lowers the pending count that
 * blocks a close. The two confirm mutations share the same ownership checks, edit check and field
 * builder, but differ on a row that can't be confirmed: the single one refuses with a reason, the
 * bulk one skips it. Nothing is kept between calls; each reads and writes through the call's
 * context, and the registration at the end binds names and argument shapes to the functions.
 */
#include "localbackend/functions/inbox/ReviewFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/ReviewCount.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionEditFunctions.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/functions/inbox/SecondLook.h"
#include "localbackend/functions/inbox/TransferMatchFunctions.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/functions/Wording.h"

#include <QDate>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {


// Adds a first day to the key so that it parses as a date: "2024-03" becomes 2024-03-01 and is
// worded as a month and year. A key that makes no valid date comes back unchanged, so the label
// still shows something.
QString monthLabel(const QString &key)
{
    const QDate d = QDate::fromString(key + u"-01"_s, u"yyyy-MM-dd"_s);
    return d.isValid() ? wording::date(d, u"MMMM yyyy"_s) : key;
}

// The queue and the close check both build on this query, so a change to its filter changes the
// rows listed and the number that blocks a close together.
DocumentQuery reviewItems(const CallContext &ctx, const QString &status)
{
    return ctx.inHousehold(u"transactions"_s).where(DocumentKey::Status, status);
}

FunctionResult getReviewCounts(CallContext &ctx, const QJsonObject &)
{
    const figures::ReviewCount c = figures::reviewCount(ctx);
    return QJsonValue(QJsonObject{{u"pending"_s, double(c.pending)}, {u"flagged"_s, double(c.flagged)},
                                  {u"transferSuggestions"_s, double(c.transferSuggestions)},
                                  {u"recurringSuggestions"_s, double(c.recurringSuggestions)},
                                  {u"setAsideSuggestions"_s, double(c.setAsideSuggestions)}, {u"total"_s, double(c.total())}});
}

// Written as text: fifty rows built as objects cost the inbox more than reading them does.
TextResult getReviewQueue(CallContext &ctx, const QJsonObject &args)
{
    // A page names few accounts and categories: each is read by its id when a row first names it,
    // and its summary written once; reading every account of the household cost more.
    const LedgerRecords ledger(ctx);
    QHash<QString, std::string> accounts, categories;
    // Returns a reference into the hash, which a later insert into the same hash may invalidate;
    // callers append the text at once and don't hold on to it. `make` runs only on the first
    // request for an id.
    const auto summary = [](QHash<QString, std::string> &made, const QString &id, const auto &make) -> const std::string & {
        auto it = made.constFind(id);
        if (it == made.constEnd())
            it = made.insert(id, jsonText(QJsonValue(make(id))));
        return *it;
    };
    return newestFirstPageText(ctx, reviewItems(ctx, args.value(u"status"_s).toString()), args, [&](std::string &out, const QJsonObject &t) {
        JsonObjectText item(out);
        // The keys in the order a QJsonObject keeps them; an absent field stays absent.
        const auto copy = [&](const char *key) {
            // Undefined means the key is absent. A key stored as null is not undefined, so it is
            // still written, as null.
            const QJsonValue value = t.value(QLatin1StringView(key));
            if (!value.isUndefined())
                appendJsonText(item.field(key), value);
        };
        copy("_id");
        // The summary's place matters: "account" sorts just before "accountId", as "category" does
        // before "categoryId" below. Moving either out of turn breaks the key order.
        item.field("account") += summary(accounts, t.value(u"accountId"_s).toString(), [&](const QString &id) { return ledger.accountSummary(id); });
        for (const char *key : {"accountId", "amount", "categorizationDecision"})
            copy(key);
        item.field("category") += summary(categories, t.value(u"categoryId"_s).toString(), [&](const QString &id) { return ledger.categorySummary(id); });
        for (const char *key : {"categoryId", "categoryLines", "date", "description", "displayName", "flags", "isCategorySplit",
                                "isPending", "merchantName", "month", "reviewStatus", "type"})
            copy(key);
    });
}

// Builds the close checklist from the pending count and the sealed months. Only the review step
// can block; reconciling is advice that is never marked done here, which is why "allDone" stays
// false even when "allBlockingDone" is true.
FunctionResult getCloseReadiness(CallContext &ctx, const QJsonObject &args)
{
    // The day comes from the caller, so the current and target months follow the date sent and not
    // this process's clock. A day that does not exist, such as 2024-02-30, parses as invalid and
    // is refused.
    const QDate today = QDate::fromString(args.value(u"today"_s).toString(), u"yyyy-MM-dd"_s);
    if (!today.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_DATE"_s, u"today must be a yyyy-MM-dd date"_s));
    const QString current = monthKey(today);
    // The month to close is the one before today's. Qt moves a day the shorter month lacks back to
    // that month's last day, so 2024-03-31 gives 2024-02-29 and still lands in February; a January
    // day gives December of the year before.
    const QString target = monthKey(today.addMonths(-1));
    // No month is filtered here: a pending row dated in the current month holds up the target
    // month's close as well.
    const double pending = double(ctx.db.count(reviewItems(ctx, u"pending"_s)));
    const QJsonArray steps{
        QJsonObject{{u"key"_s, u"review"_s}, {u"label"_s, u"Review new transactions"_s},
                    {u"detail"_s, pending > 0 ? u"%1 waiting"_s.arg(pending) : u"All reviewed"_s},
                    {u"count"_s, pending}, {u"done"_s, pending == 0}, {u"blocking"_s, true}},
        QJsonObject{{u"key"_s, u"reconcile"_s}, {u"label"_s, u"Reconcile accounts"_s},
                    {u"detail"_s, u"Compare balances with statements"_s}, {u"count"_s, 0.0}, {u"done"_s, false},
                    {u"blocking"_s, false}}};
    const SealedMonths sealed = ctx.sealedMonths();
    QJsonArray drifted;
    for (const auto &drift : SealedMonths::drifted(ctx))
        drifted.append(QJsonObject{{u"month"_s, drift.month}, {u"monthLabel"_s, monthLabel(drift.month)},
                                   {u"driftedAt"_s, double(drift.at)}, {u"driftReason"_s, drift.reasons.join(u' ')}});
    QJsonObject out{{u"currentMonth"_s, current}, {u"firstCloseableMonth"_s, target},
                    {u"targetMonth"_s, target}, {u"targetMonthLabel"_s, monthLabel(target)},
                    {u"sealedStreak"_s, double(sealed.sealedStreak())}, {u"historyComplete"_s, true},
                    {u"driftedMonths"_s, drifted}, {u"steps"_s, steps},
                    {u"allBlockingDone"_s, pending == 0}, {u"allDone"_s, false},
                    {u"requireSignoffs"_s, false}, {u"missingSignoffMemberIds"_s, QJsonArray()},
                    {u"viewerHasSignedOff"_s, false}, {u"catchUpCandidates"_s, QJsonArray()},
                    {u"catchUpTruncated"_s, false}};
    // The key is left out when no month is given, so a reader has to test for its presence.
    if (const QString through = sealed.sealedThrough(); !through.isEmpty())
        out.insert(u"sealedThrough"_s, through);
    return QJsonValue(out);
}

// Each rule goes out with its category's summary in place of the bare category id. The id is
// therefore looked up on the stored document `r`, since the public copy has already lost it.
FunctionResult listRules(CallContext &ctx, const QJsonObject &)
{
    LedgerRecords ledger(ctx);
    QJsonArray out;
    for (const auto &r : ctx.householdDocs(u"reviewRules"_s)) {
        QJsonObject rule = publicDoc(r);
        rule.remove(u"categoryId"_s);
        rule.insert(u"category"_s, ledger.categorySummary(r.value(u"categoryId"_s).toString()));
        out.append(rule);
    }
    return QJsonValue(out);
}
namespace reviewconfirm {

// The refusal text in confirmTransactions spells this number out, so the two have to change
// together.
constexpr qsizetype kBulkLimit = 100;
// The types a reviewer may set while confirming. Others, such as "Transfer", are refused, though a
// call that sends no type skips this check.
const QStringList kConfirmTypes{u"Income"_s, u"Expense"_s, u"Refund/Return"_s};

bool isPending(const QJsonObject &t) { return t.value(u"reviewStatus"_s).toString() == u"pending"_s; }

FunctionFailure categoryNotFound() { return FunctionFailure::notFound(u"This category does not exist."_s); }

// The row reviewed with the category; one other than the row had is the person's own choice, no
// longer the rule's or the history's.
QJsonObject confirmedFields(const QJsonObject &row, const QString &categoryId)
{
    QJsonObject fields{{u"categoryId"_s, categoryId}, {u"reviewStatus"_s, u"reviewed"_s}};
    // A row filed under A and confirmed as A keeps its decision, so it still shows how it was
    // filed; confirmed as B, the decision is set to null.
    if (row.value(u"categoryId"_s).toString() != categoryId)
        fields.insert(u"categorizationDecision"_s, QJsonValue::Null);
    return fields;
}

// Every check comes before the single patch at the end, so a refusal leaves the row untouched. The
// order of the checks also settles which failure the caller sees: a missing row or category is
// reported before a row that can't be edited or was already reviewed.
FunctionResult confirmTransaction(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"transactionId"_s).toString();
    const QString categoryId = args.value(u"categoryId"_s).toString();
    if (!ctx.owned(kTransactions, id))
        return Unexpected(FunctionFailure::notFound(u"This transaction no longer exists."_s));
    if (!ctx.owned(u"categories"_s, categoryId))
        return Unexpected(categoryNotFound());
    const QJsonArray lines = args.value(u"categoryLines"_s).toArray();
    // One line that is no object, or that names a category the household does not own, refuses the
    // whole call. An empty list passes.
    for (const auto &line : lines)
        if (!line.isObject() || !ctx.owned(u"categories"_s, line.toObject().value(u"categoryId"_s).toString()))
            return Unexpected(categoryNotFound());
    const auto row = ctx.editableTransaction(id);
    if (!row)
        return Unexpected(row.error());
    if (!isPending(*row))
        return Unexpected(FunctionFailure::refusal(u"ALREADY_REVIEWED"_s, u"This transaction has already been reviewed."_s));
    if (args.contains(u"type"_s) && !kConfirmTypes.contains(args.value(u"type"_s).toString()))
        return Unexpected(FunctionFailure::refusal(u"INVALID_ARGUMENT"_s, u"A review confirms an income, an expense or a refund."_s));
    // The edit holds only what the caller sent, so the check below judges the proposed change
    // against the stored row and does not mistake an absent type or split for a new one.
    QJsonObject edit{{u"categoryId"_s, categoryId}};
    for (const auto &key : {u"type"_s, u"categoryLines"_s})
        if (args.contains(key))
            edit.insert(key, args.value(key));
    // The amounts (finite, within the cap, adding up), the type's sign and a refund's category.
    if (const auto refused = checkTransactionEdit(ctx, *row, edit))
        return Unexpected(*refused);
    QJsonObject fields = confirmedFields(*row, categoryId);
    // Sending the type the row already has changes nothing and keeps its decision; only a
    // different type counts as the person's own choice.
    if (args.contains(u"type"_s) && args.value(u"type"_s).toString() != row->value(u"type"_s).toString()) {
        fields.insert(u"type"_s, args.value(u"type"_s));
        fields.insert(u"categorizationDecision"_s, QJsonValue::Null);
    }
    // Lines that are sent replace the stored ones and clear the decision, even when the category
    // stays the same. Two lines mark the row as split; one line or none is stored with the mark
    // off.
    if (args.contains(u"categoryLines"_s)) {
        fields.insert(u"categoryLines"_s, lines);
        fields.insert(u"isCategorySplit"_s, lines.size() > 1);
        fields.insert(u"categorizationDecision"_s, QJsonValue::Null);
    }
    ctx.db.patch(kTransactions, id, fields);
    return QJsonValue(QJsonValue::Null);
}

// Answers how many it confirmed: every id is checked before anything is written; a row already
// reviewed (by someone else, or earlier in the list), in a closed month or of a type its
// category does not fit is left as it is and missing from the count.
FunctionResult confirmTransactions(CallContext &ctx, const QJsonObject &args)
{
    const QJsonArray items = args.value(u"items"_s).toArray();
    if (items.size() > kBulkLimit)
        return Unexpected(FunctionFailure::refusal(u"TOO_MANY_ITEMS"_s, u"Approve at most 100 transactions at a time."_s));
    struct Item {
        QJsonObject row;
        QString categoryId;
    };
    // Rows that passed the first loop wait here. Writing starts only in the second loop, so a bad
    // item at the end of the list can't leave the earlier ones confirmed.
    std::vector<Item> checked;
    QSet<QString> seen;
    for (const auto &value : items) {
        const QJsonObject item = value.toObject();
        if (!value.isObject() || !item.value(u"transactionId"_s).isString() || !item.value(u"categoryId"_s).isString())
            return Unexpected(FunctionFailure::invalidArguments(
                u"Value does not match validator.\nPath: .items\n"
                "Validator: v.array(v.object({transactionId: v.id(\"transactions\"), categoryId: v.id(\"categories\")}))"_s));
        const QString categoryId = item.value(u"categoryId"_s).toString();
        auto row = ctx.owned(kTransactions, item.value(u"transactionId"_s).toString());
        if (!row)
            return Unexpected(FunctionFailure::notFound(u"This transaction no longer exists."_s));
        if (!ctx.owned(u"categories"_s, categoryId))
            return Unexpected(categoryNotFound());
        // The first mention of a row wins: a list of t1 with A and then t1 with B confirms t1 with
        // A and counts 1. The repeat's category must still exist, as it is checked before this
        // point.
        if (seen.contains(row->value(u"_id"_s).toString()))
            continue;
        seen.insert(row->value(u"_id"_s).toString());
        // The row is moved out here, so its id has to be read before this line.
        checked.push_back({std::move(*row), categoryId});
    }
    const SealedMonths sealed = ctx.sealedMonths();
    double confirmed = 0;
    for (const auto &[row, categoryId] : checked) {
        // checkTransactionEdit yields a failure when it refuses, so a true result here means skip.
        // Its reason is dropped, and the caller learns of the skip only from a count lower than
        // the number of items sent.
        if (!isPending(row) || sealed.contains(row)
            || checkTransactionEdit(ctx, row, {{u"categoryId"_s, categoryId}}))
            continue;
        ctx.db.patch(kTransactions, row.value(u"_id"_s).toString(), confirmedFields(row, categoryId));
        ++confirmed;
    }
    return QJsonValue(confirmed);
}

} // namespace reviewconfirm

} // namespace

void registerReviewFunctions(FunctionTable &t)
{
    t.add(u"review:getReviewCounts"_s, query({}, getReviewCounts));
    t.add(u"review:getReviewQueue"_s, textQuery({{u"status"_s, ArgKind::String}, paginationArg()}, getReviewQueue));
    t.add(u"review:listRules"_s, query({}, listRules));
    t.add(u"review:getSecondLook"_s, query({{u"month"_s, ArgKind::String}}, getSecondLook));
    t.add(u"monthlyClose:getCloseReadiness"_s, query({{u"today"_s, ArgKind::String}}, getCloseReadiness));
    // Both confirm mutations use these two specs, so a single confirm and an item of the bulk list
    // name their row and category alike.
    const ArgSpec transactionId{u"transactionId"_s, ArgKind::String};
    const ArgSpec categoryId{u"categoryId"_s, ArgKind::String};
    // The trailing `true` lets an argument be left out, which is why confirmTransaction asks
    // whether the split and the type were sent before it uses them.
    t.add(u"review:confirmTransaction"_s,
          writeMutation({transactionId, categoryId, ArgSpec{u"categoryLines"_s, ArgKind::Array, true}.of(splitLineShape()), {u"type"_s, ArgKind::String, true}},
                        reviewconfirm::confirmTransaction));
    t.add(u"review:confirmTransactions"_s, writeMutation({ArgSpec{u"items"_s, ArgKind::Array}.of(objectShape({transactionId, categoryId}))}, reviewconfirm::confirmTransactions));
}

} // namespace fenlark::localbackend
