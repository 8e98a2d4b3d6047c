/*
 * Answers two calls on a recurring series and carries the batched work behind the second.
 * Confirming is a single patch. Turning deposits into refunds stores a run document that
 * refundStep advances batch by batch, first inside the call, then from the runner, which finds the
 * step by the run's kind. Phase, cursor, counts and a fingerprint of the series live in that
 * document, so no batch relies on memory. The series' transactions are walked twice, to retype and
 * then to unlink them, with the series suppressed and the rule saved in between.
 */
#include "localbackend/functions/inbox/RecurringReviewFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/functions/inbox/RefileRuns.h"
#include "localbackend/store/projections/ChildCounts.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace recurring {

// Stored in each refund run as its kind, by which the runner finds the step again. With a changed
// value, stored runs still under way would have no step and end as failed.
const QString kRefundRunKind = u"seriesRefund"_s;

} // namespace recurring

namespace {

namespace seriesreviewfns {

const QString kRefund = u"Refund/Return"_s;
const QString kSuppressed = u"suppressed"_s;
// The phases of a refund run: its deposits become refunds, then leave the series.
const QString kRetype = u"retype"_s, kUnlink = u"unlink"_s;
// Rows read per page inside a batch.
constexpr int kPageRows = 64;

FunctionFailure seriesNotFound() { return FunctionFailure::notFound(u"This recurring series no longer exists."_s); }

QHash<QString, QJsonObject> categoriesById(const CallContext &ctx)
{
    QHash<QString, QJsonObject> out;
    for (const auto &c : ctx.householdDocs(u"categories"_s))
        out.insert(c.value(u"_id"_s).toString(), c);
    return out;
}

bool isExpenseCategory(const QHash<QString, QJsonObject> &categories, const QString &id)
{
    return categories.value(id).value(u"type"_s).toString() == u"Expense"_s;
}

// A series of the caller's household that has not been dismissed.
std::optional<QJsonObject> trackedSeries(const CallContext &ctx, const QString &id)
{
    auto series = ctx.owned(kRecurringSeries, id);
    if (!series || series->value(u"status"_s).toString() == kSuppressed)
        return std::nullopt;
    return series;
}

// What a run works from: when any of it changes, the run stops.
QString fingerprintOf(const QJsonObject &series)
{
    QJsonObject kept;
    // Name and category are left out, so editing them does not stop a run. A field the series
    // lacks adds no key, and QJsonObject sorts its keys itself, so the order of this list does not
    // affect the text.
    for (const char *key : {"status", "direction", "matchKind", "matchValue", "accountId", "lifecycle", "mergedIntoSeriesId"})
        kept.insert(QLatin1String(key), series.value(QLatin1String(key)));
    return QString::fromStdString(jsonText(kept));
}

FunctionResult confirmSeries(CallContext &ctx, const QJsonObject &args)
{
    const auto series = trackedSeries(ctx, args.value(u"seriesId"_s).toString());
    if (!series)
        return Unexpected(seriesNotFound());
    if (series->value(u"status"_s).toString() != u"confirmed"_s) {
        // The whole object is read and written back so that the sources noted for other fields
        // stay. A series already confirmed is not written at all.
        QJsonObject sources = series->value(u"fieldSources"_s).toObject();
        sources.insert(u"status"_s, u"user"_s);
        ctx.db.patch(kRecurringSeries, series->value(u"_id"_s).toString(), {{u"status"_s, u"confirmed"_s}, {u"fieldSources"_s, sources}});
    }
    return QJsonValue(QJsonValue::Null);
}

// The reply of a refund run: its id and where it stands.
QJsonObject refundReply(const QJsonObject &run)
{
    const QJsonObject record = refile::runRecord(run);
    // Done means no longer running, so it is true for a stopped or failed run as well; status
    // tells them apart.
    QJsonObject out{{u"runId"_s, run.value(u"_id"_s)},
                    {u"done"_s, record.value(u"status"_s).toString() != refile::kRunning},
                    {u"status"_s, record.value(u"status"_s)},
                    {u"retyped"_s, record.value(u"refiled"_s)},
                    {u"alreadyRefund"_s, record.value(u"alreadyInTarget"_s)},
                    {u"skippedSealed"_s, record.value(u"skippedSealed"_s)},
                    {u"skippedOther"_s, record.value(u"skippedOther"_s)}};
    if (record.contains(u"resultRuleId"_s))
        out.insert(u"ruleId"_s, record.value(u"resultRuleId"_s));
    return out;
}

// The spending the refunds net against: the expense category most of the series' refunds are
// booked in, else the series' own when it is one; none otherwise.
QString refundCategoryOf(const CallContext &ctx, const QJsonObject &series, const QHash<QString, QJsonObject> &categories)
{
    QHash<QString, int> counts;
    for (const auto &t : ctx.children(kTransactions, series.value(u"_id"_s).toString()))
        if (t.value(u"type"_s).toString() == kRefund && isExpenseCategory(categories, t.value(u"categoryId"_s).toString()))
            ++counts[t.value(u"categoryId"_s).toString()];
    QString best;
    // QHash has no fixed order, so equal counts are settled by the smaller id: with a at 2, c at 3
    // and b at 3, the result is b whichever comes first.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (best.isEmpty() || it.value() > counts.value(best) || (it.value() == counts.value(best) && it.key() < best))
            best = it.key();
    if (best.isEmpty() && isExpenseCategory(categories, series.value(u"categoryId"_s).toString()))
        best = series.value(u"categoryId"_s).toString();
    return best;
}

// New deposits of the series become refunds too: its rule, unless one for the same match was
// saved while the run went on.
void saveRefundRule(CallContext &ctx, QJsonObject &run, const QJsonObject &series)
{
    const QString category = run.value(u"targetCategoryId"_s).toString();
    if (category.isEmpty())
        return;
    const QString matchType = series.value(u"matchKind"_s).toString(u"merchant"_s);
    const QString matchValue = series.value(u"matchValue"_s).toString(series.value(u"name"_s).toString());
    const double startedAt = run.value(u"startedAt"_s).toDouble();
    std::optional<QJsonObject> same;
    double priority = 0;
    for (const auto &rule : ctx.householdDocs(kReviewRules)) {
        // Taken before the match test so that it covers rules for other matches too: priorities 3
        // and 7 give a new rule 8, and with no rules it gets 1.
        priority = std::max(priority, rule.value(u"priority"_s).toDouble());
        if (rule.value(u"matchType"_s).toString() != matchType
            || rule.value(u"matchValue"_s).toString().compare(matchValue, Qt::CaseInsensitive) != 0)
            continue;
        // A rule for this match created after the run began wins and nothing is written to the
        // rules. An older one is patched below and keeps its priority, hit count and creation
        // time.
        if (rule.value(u"createdAt"_s).toDouble() > startedAt) {
            run.insert(u"ruleOutcome"_s, u"kept_newer_rule"_s);
            return;
        }
        same = rule;
    }
    QJsonObject fields{{u"action"_s, u"refund"_s}, {u"inflowKind"_s, u"refund"_s}, {u"categoryId"_s, category}};
    if (const QString account = series.value(u"accountId"_s).toString(); !account.isEmpty())
        fields.insert(u"accountId"_s, account);
    QString ruleId;
    if (same) {
        ruleId = same->value(u"_id"_s).toString();
        ctx.db.patch(kReviewRules, ruleId, fields);
    } else {
        fields.insert(u"householdId"_s, ctx.householdId);
        fields.insert(u"matchType"_s, matchType);
        fields.insert(u"matchValue"_s, matchValue);
        fields.insert(u"priority"_s, priority + 1);
        fields.insert(u"source"_s, u"user"_s);
        fields.insert(u"hitCount"_s, 0.0);
        fields.insert(u"createdAt"_s, double(ctx.now()));
        ruleId = ctx.db.insert(kReviewRules, fields);
    }
    run.insert(u"ruleOutcome"_s, u"saved"_s);
    run.insert(u"resultRuleId"_s, ruleId);
}

// What becomes of one of the series' rows while its deposits become refunds.
void retype(CallContext &ctx, QJsonObject &run, const QJsonObject &t, const SealedMonths &sealed,
            const QHash<QString, QJsonObject> &categories)
{
    // The first test that fits decides, so each row lands in one counter. A refund in a sealed
    // month, for example, counts as alreadyInTarget, not as skippedSealed.
    const QString type = t.value(u"type"_s).toString();
    if (t.value(u"amount"_s).toDouble() <= 0) {
        refile::count(run, "skippedOther"); // a charge: a refund rule changes money coming in only
    } else if (type == kRefund) {
        refile::count(run, "alreadyInTarget");
    } else if (sealed.contains(t)) {
        refile::count(run, "skippedSealed");
    } else if (t.value(u"isCategorySplit"_s).toBool() || t.value(u"isTransfer"_s).toBool() || type == u"Transfer"_s
               || type == u"Credit Card Payment"_s) {
        refile::count(run, "skippedOther");
    } else {
        QJsonObject fields{{u"type"_s, kRefund}};
        const QString target = run.value(u"targetCategoryId"_s).toString();
        // A deposit already in an expense category keeps it. One in an income category, or in
        // none, moves to the target if the run has one; otherwise only its type changes.
        if (!target.isEmpty() && !isExpenseCategory(categories, t.value(u"categoryId"_s).toString()))
            fields.insert(u"categoryId"_s, target);
        ctx.db.patch(kTransactions, t.value(u"_id"_s).toString(), fields);
        refile::count(run, "refiled");
    }
}

// Tracking as income ends once every deposit is a refund.
void endRetyping(CallContext &ctx, QJsonObject &run, const QJsonObject &series)
{
    const QString id = series.value(u"_id"_s).toString();
    ctx.db.patch(kRecurringSeries, id, {{u"status"_s, kSuppressed}});
    // The status is part of the fingerprint, so it is taken anew after the patch. With the old
    // one, the next batch would see the run's own suppression as a change to the series and stop.
    run.insert(u"seriesFingerprint"_s, fingerprintOf(ctx.db.get(kRecurringSeries, id).value_or(series)));
    run.insert(u"seriesTracked"_s, false);
    run.insert(u"unlinked"_s, 0.0);
    saveRefundRule(ctx, run, series);
    run.insert(u"phase"_s, kUnlink);
    // Unlinking starts again at the newest row; from the old cursor it would find no rows and end
    // at once.
    run.remove(u"cursor"_s);
}

void refundStep(CallContext &ctx, QJsonObject &run, refile::Batch &batch)
{
    const QString seriesId = run.value(u"subjectId"_s).toString();
    const auto series = ctx.owned(kRecurringSeries, seriesId);
    if (!series || fingerprintOf(*series) != run.value(u"seriesFingerprint"_s).toString()) {
        // An edited match value, say, stops the run but leaves the series tracked; a deleted or
        // suppressed series is reported as untracked.
        run.insert(u"seriesTracked"_s, series && series->value(u"status"_s).toString() != kSuppressed);
        refile::finish(run, refile::kStopped, refile::kSeriesChanged);
        return;
    }
    const SealedMonths sealed = ctx.sealedMonths();
    const auto categories = categoriesById(ctx);
    while (batch.hasRoom()) {
        const bool retyping = run.value(u"phase"_s).toString(kRetype) == kRetype;
        DocumentQuery page = ctx.inHousehold(kTransactions).where(DocumentKey::Parent, seriesId).orderNewestFirst().take(kPageRows);
        // The cursor is the date and id of the last row handled. In the second phase unlinked rows
        // drop out of this query while sealed ones stay in it; without the cursor the sealed rows
        // would come back page after page.
        if (const QJsonObject cursor = run.value(u"cursor"_s).toObject(); !cursor.isEmpty())
            page.continueAfter(PagePosition{cursor.value(u"day"_s).toString(), cursor.value(u"id"_s).toString()});
        const auto rows = ctx.db.select(page);
        if (rows.isEmpty()) {
            if (!retyping) {
                refile::finish(run, refile::kDone);
                return;
            }
            // An empty page ends the phase. Any room left in the batch goes to unlinking, so a
            // short series can finish in one call.
            endRetyping(ctx, run, *series);
            continue;
        }
        for (const auto &t : rows) {
            // A page can hold more rows than the batch has room for. Returning before the row is
            // touched leaves the cursor on the last one handled, and the next batch resumes with
            // this row.
            if (!batch.hasRoom())
                return;
            if (retyping) {
                retype(ctx, run, t, sealed, categories);
            } else if (!sealed.contains(t)) {
                ctx.db.patch(kTransactions, t.value(u"_id"_s).toString(), {{u"recurringSeriesId"_s, QJsonValue::Null}});
                refile::count(run, "unlinked");
            }
            run.insert(u"cursor"_s, QJsonObject{{u"day"_s, t.value(u"date"_s).toString()}, {u"id"_s, t.value(u"_id"_s).toString()}});
            batch.took();
        }
    }
}

FunctionResult markSeriesAsRefund(CallContext &ctx, const QJsonObject &args)
{
    const auto series = trackedSeries(ctx, args.value(u"seriesId"_s).toString());
    if (!series)
        return Unexpected(seriesNotFound());
    const QString id = series->value(u"_id"_s).toString();
    const auto categories = categoriesById(ctx);
    const auto rows = ChildCounts::read(ctx.db, ctx.inHousehold(kTransactions), {id}).value(id);
    if (recurring::directionOf(*series, categories, rows.lastAmount, rows.count > 0) != u"inflow"_s)
        return Unexpected(FunctionFailure::refusal(u"NOT_INCOME"_s, u"Only money coming in can be booked as refunds."_s));
    // Asked again while its run goes on: that run.
    if (const auto running = refile::runningRunOf(ctx, recurring::kRefundRunKind, id))
        return QJsonValue(refundReply(*running));
    // Set before startRun, which runs the first batch at once and compares the fingerprint. The
    // target category is fixed here for the whole run; without one, deposits keep their category
    // and no rule is saved.
    QJsonObject fields{{u"phase"_s, kRetype}, {u"seriesFingerprint"_s, fingerprintOf(*series)}};
    if (const QString category = refundCategoryOf(ctx, *series, categories); !category.isEmpty())
        fields.insert(u"targetCategoryId"_s, category);
    return QJsonValue(refundReply(refile::startRun(ctx, recurring::kRefundRunKind, id, refundStep, fields)));
}

} // namespace seriesreviewfns

} // namespace

void registerRecurringReviewFunctions(FunctionTable &t)
{
    using namespace seriesreviewfns;
    const ArgSpec seriesId{u"seriesId"_s, ArgKind::String};
    t.add(u"recurring:confirmSeries"_s, writeMutation({seriesId}, confirmSeries));
    t.add(u"recurring:markSeriesAsRefund"_s, writeMutation({seriesId}, markSeriesAsRefund));
    // The step that startRun calls for the first batch is registered here for the later ones;
    // without this the runner would end an unfinished run as failed.
    t.addRunKind(recurring::kRefundRunKind, refundStep);
}

} // namespace fenlark::localbackend
