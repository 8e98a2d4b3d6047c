/*
 * Answers the app's reads about transactions to review, review rules and the monthly close from
 * the caller's household documents. The counts, the queue and the close readiness all select
 * through reviewItems, so they agree on which transactions have a given status. LedgerRecords
 * turns account and category ids into the summaries that the queue and the rules carry.
 * registerReviewFunctions ties the handlers to their public names.
 */
#include "localbackend/ReviewFunctions.h"

#include "localbackend/FunctionTable.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/TransactionRecords.h"

#include <QDate>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

const ArgSpec kPagination{u"paginationOpts"_s, ArgKind::Object};

// Turns a month key into a title: "2024-11" gets "-01" appended, parses as a date and becomes
// "November 2024". The name is English whatever the system locale is. A key that does not parse is
// returned unchanged.
QString monthLabel(const QString &key)
{
    const QDate d = QDate::fromString(key + u"-01"_s, u"yyyy-MM-dd"_s);
    return d.isValid() ? QLocale(QLocale::English).toString(d, u"MMMM yyyy"_s) : key;
}

// Only builds the query; the callers decide whether to select, count or page it. Restricting it to
// the household here spares each of them from doing so.
DocumentQuery reviewItems(const CallContext &ctx, const QString &status)
{
    return ctx.inHousehold(u"transactions"_s).where(DocumentKey::Status, status);
}

FunctionResult getReviewCounts(CallContext &ctx, const QJsonObject &)
{
    const auto pending = ctx.db.select(reviewItems(ctx, u"pending"_s));
    // Flagged transactions are a subset of the pending ones, which is why the total below is not a
    // sum: 5 pending with 2 flagged gives a total of 5.
    const double flagged = double(std::count_if(pending.begin(), pending.end(), [](const QJsonObject &t) {
        return !t.value(u"flags"_s).toArray().isEmpty();
    }));
    return QJsonValue(QJsonObject{{u"pending"_s, double(pending.size())}, {u"flagged"_s, flagged},
                                  {u"transferSuggestions"_s, 0.0}, {u"total"_s, double(pending.size())}});
}

FunctionResult getReviewQueue(CallContext &ctx, const QJsonObject &args)
{
    // One instance serves the whole page, as the lambda below captures it by reference for each
    // transaction.
    const LedgerRecords ledger(ctx);
    return newestFirstPage(ctx, reviewItems(ctx, args.value(u"status"_s).toString()), args, [&](const QJsonObject &t) {
        QJsonObject item{{u"_id"_s, t.value(u"_id"_s)}, {u"accountId"_s, t.value(u"accountId"_s)},
                         {u"type"_s, t.value(u"type"_s)}, {u"amount"_s, t.value(u"amount"_s)},
                         {u"categoryId"_s, t.value(u"categoryId"_s)}, {u"description"_s, t.value(u"description"_s)},
                         {u"date"_s, t.value(u"date"_s)}, {u"month"_s, t.value(u"month"_s)},
                         {u"reviewStatus"_s, t.value(u"reviewStatus"_s)},
                         {u"account"_s, ledger.accountSummary(t.value(u"accountId"_s).toString())},
                         {u"category"_s, ledger.categorySummary(t.value(u"categoryId"_s).toString())}};
        // Optional fields are copied only where the transaction has them, so their absence reaches
        // the app as a missing key.
        for (const auto &key : {u"merchantName"_s, u"isPending"_s, u"categorizationDecision"_s, u"isCategorySplit"_s,
                                u"categoryLines"_s, u"flags"_s})
            if (t.contains(key))
                item.insert(key, t.value(key));
        if (t.contains(u"displayName"_s))
            item.insert(u"displayName"_s, t.value(u"displayName"_s));
        return item;
    });
}

FunctionResult getCloseReadiness(CallContext &ctx, const QJsonObject &args)
{
    // The date comes from the caller, so "current month" follows the user's calendar and not this
    // machine's clock.
    const QDate today = QDate::fromString(args.value(u"today"_s).toString(), u"yyyy-MM-dd"_s);
    if (!today.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_DATE"_s, u"today must be a yyyy-MM-dd date"_s));
    const QString current = today.toString(u"yyyy-MM"_s);
    // addMonths falls back to the last day of a shorter month, so 2024-03-31 gives 2024-02-29 and
    // the target "2024-02". In January the target is December of the year before.
    const QString target = today.addMonths(-1).toString(u"yyyy-MM"_s);
    const double pending = double(ctx.db.count(reviewItems(ctx, u"pending"_s)));
    // Only the review step blocks the close. With 3 pending transactions it says "3 waiting" and
    // is not done; with none it says "All reviewed" and is.
    const QJsonArray steps{
        QJsonObject{{u"key"_s, u"review"_s}, {u"label"_s, u"Review new transactions"_s},
                    {u"detail"_s, pending > 0 ? u"%1 waiting"_s.arg(pending) : u"All reviewed"_s},
                    {u"count"_s, pending}, {u"done"_s, pending == 0}, {u"blocking"_s, true}},
        QJsonObject{{u"key"_s, u"reconcile"_s}, {u"label"_s, u"Reconcile accounts"_s},
                    {u"detail"_s, u"Compare balances with statements"_s}, {u"count"_s, 0.0}, {u"done"_s, false},
                    {u"blocking"_s, false}}};
    // allBlockingDone repeats the test of the review step, and allDone is false because the
    // reconcile step is never done. A change to the steps has to be carried over to these two by
    // hand.
    return QJsonValue(QJsonObject{{u"currentMonth"_s, current}, {u"firstCloseableMonth"_s, target},
                                  {u"targetMonth"_s, target}, {u"targetMonthLabel"_s, monthLabel(target)},
                                  {u"sealedStreak"_s, 0.0}, {u"historyComplete"_s, true},
                                  {u"driftedMonths"_s, QJsonArray()}, {u"steps"_s, steps},
                                  {u"allBlockingDone"_s, pending == 0}, {u"allDone"_s, false},
                                  {u"requireSignoffs"_s, false}, {u"missingSignoffMemberIds"_s, QJsonArray()},
                                  {u"viewerHasSignedOff"_s, false}, {u"catchUpCandidates"_s, QJsonArray()},
                                  {u"catchUpTruncated"_s, false}});
}

// The empty list matches the transferSuggestions count of 0 in getReviewCounts.
FunctionResult getTransferSuggestions(CallContext &, const QJsonObject &) { return QJsonValue(QJsonArray()); }

FunctionResult listRules(CallContext &ctx, const QJsonObject &)
{
    LedgerRecords ledger(ctx);
    QJsonArray out;
    for (const auto &r : ctx.householdDocs(u"reviewRules"_s)) {
        QJsonObject rule = publicDoc(r);
        rule.remove(u"categoryId"_s);
        // The reply carries a category summary in place of the bare id. The id is read from the
        // stored document, because it has just been removed from the copy.
        rule.insert(u"category"_s, ledger.categorySummary(r.value(u"categoryId"_s).toString()));
        out.append(rule);
    }
    return QJsonValue(out);
}
} // namespace

void registerReviewFunctions(FunctionTable &t)
{
    t.add(u"review:getReviewCounts"_s, query({}, getReviewCounts));
    t.add(u"review:getReviewQueue"_s, query({{u"status"_s, ArgKind::String}, kPagination}, getReviewQueue));
    t.add(u"review:listRules"_s, query({}, listRules));
    t.add(u"transferMatch:getTransferSuggestions"_s, query({}, getTransferSuggestions));
    t.add(u"monthlyClose:getCloseReadiness"_s, query({{u"today"_s, ArgKind::String}}, getCloseReadiness));
}

} // namespace fenlark::localbackend
