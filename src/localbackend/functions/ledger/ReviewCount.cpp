#include "localbackend/functions/ledger/ReviewCount.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/inbox/AccrualFunctions.h"
#include "localbackend/functions/inbox/TransferMatchFunctions.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::figures {

ReviewCount reviewCount(const CallContext &ctx)
{
    ReviewCount out;
    const DocumentQuery pending = ctx.inHousehold(u"transactions"_s).where(DocumentKey::Status, u"pending"_s);
    // Counted in the database: the rows themselves are not read.
    out.pending = ctx.db.count(pending);
    out.flagged = sums::countWithList(ctx.db, pending, u"flags"_s);
    out.transferSuggestions = qint64(transferPairs(ctx).size());
    for (const auto &s : *recurring::keptSeriesStates(ctx, recurring::householdToday(ctx)))
        out.recurringSuggestions += recurring::isNewDetection(s) ? 1 : 0;
    out.setAsideSuggestions = accruals::openSuggestionCount(ctx);
    return out;
}

} // namespace fenlark::localbackend::figures
