/*
 * Reads the household's accounts in a single pass over their stored bodies, picking out a few
 * fields of each, and only afterwards drops those the caller may not see. The ids dropped are left
 * on the call context.
 */
#include "localbackend/functions/accounts/ChartAccounts.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/StoredFields.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend::accounts {

std::vector<ChartAccount> chartAccounts(const CallContext &ctx)
{
    std::vector<ChartAccount> out;
    if (ctx.householdId.isEmpty())
        return out;
    // Who may see each is asked once the read is done: the first owner's look-up uses the store.
    struct Seen {
        QString visibility, owner;
    };
    // Runs parallel to `out`: entry i holds the visibility and owner of account i, so the two must
    // be pushed together.
    std::vector<Seen> seen;
    StoredFields fields(ctx.db, kAccounts);
    ctx.db.eachBody(DocumentQuery::from(kAccounts).inHousehold(ctx.householdId), [&](QByteArrayView body) {
        if (!fields.read(body))
            return false;
        out.push_back({fields.text("_id"), fields.text("name"), fields.text("openingBalanceDate"), fields.number("openingBalance"),
                       totalsKindOf(fields.text("type"), fields.text("syncProvider"))});
        seen.push_back({fields.text("visibility"), fields.text("ownerUserId")});
        return true;
    });
    const AccountAccess access(ctx);
    std::vector<QString> hidden;
    std::size_t kept = 0;
    // Compacts in place and keeps the order: with the second of three accounts hidden, the third
    // moves to index 1 and the resize cuts the list to two.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!access.sees(seen[i].visibility, seen[i].owner)) {
            hidden.push_back(std::move(out[i].id));
            continue;
        }
        if (kept != i)
            out[kept] = std::move(out[i]);
        ++kept;
    }
    out.resize(kept);
    // A list that was set before is left as it is.
    if (!ctx.hiddenAccountsRead)
        ctx.hiddenAccountsRead = std::move(hidden);
    return out;
}

} // namespace fenlark::localbackend::accounts
