#include "localbackend/functions/ledger/ReviewCount.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/inbox/AccrualFunctions.h"
#include "localbackend/functions/inbox/TransferMatchFunctions.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::figures {

namespace {

ReviewCount countOf(const CallContext &ctx)
{
    ReviewCount out;
    const DocumentQuery pending = ctx.inHousehold(u"transactions"_s).where(DocumentKey::Status, u"pending"_s);
    out.pending = pendingCount(ctx);
    out.flagged = sums::countWithList(ctx.db, pending, u"flags"_s);
    out.transferSuggestions = qint64(transferPairs(ctx).size());
    for (const auto &s : *recurring::keptSeriesStates(ctx, recurring::householdToday(ctx)))
        out.recurringSuggestions += recurring::waitsForReview(s) ? 1 : 0;
    out.setAsideSuggestions = accruals::openSuggestionCount(ctx);
    return out;
}

} // namespace

qint64 pendingCount(const CallContext &ctx)
{
    // Counted in the database: the rows themselves are not read.
    const DocumentQuery pending = ctx.inHousehold(u"transactions"_s).where(DocumentKey::Status, u"pending"_s);
    const QDate today = QDateTime::fromMSecsSinceEpoch(ctx.now()).date();
    return *ctx.db.kept<qint64>(recurring::keptKey(ctx, u"review.pending"_s, today), [&] { return ctx.db.count(pending); });
}

ReviewCount reviewCount(const CallContext &ctx)
{
    // The sidebar, the dashboard and the inbox read it together, and each suggestion behind it is
    // worked out anew: it is kept until a write touches what it read. The set-asides a caller
    // sees are their own, so the key names the caller too.
    const QString caller = ctx.identity ? ctx.identity->userId : QString();
    const QDate today = QDateTime::fromMSecsSinceEpoch(ctx.now()).date();
    return *ctx.db.kept<ReviewCount>(recurring::keptKey(ctx, u"review.counts|"_s + caller, today), [&] { return countOf(ctx); });
}

} // namespace fenlark::localbackend::figures
