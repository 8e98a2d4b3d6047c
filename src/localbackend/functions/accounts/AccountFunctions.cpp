/*
 * Lists the accounts the caller may see with their current balances, and fills the function table
 * with the account functions. The list computes the balances of all its accounts in one call, then
 * looks each one up by account id while building the rows. Registration adds two queries here and
 * hands the same table to each group's own registrar.
 */
#include "localbackend/functions/accounts/AccountFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/functions/accounts/AccountFunctionGroups.h"
#include "localbackend/functions/accounts/NetWorthHistory.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/Money.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace accounts {

namespace {

FunctionResult getAccounts(CallContext &ctx, const QJsonObject &)
{
    const AccountAccess access(ctx);
    const auto accounts = access.accounts();
    const auto balance = currentBalances(ctx, accounts);
    QJsonArray out;
    for (const auto &a : accounts) {
        QJsonObject doc = publicDoc(a);
        // An id missing from the hash reads as 0, so the field is present on every account.
        doc.insert(u"currentBalance"_s, roundCents(balance.value(idOf(a))));
        // An account without an owner gets no ownerUserId added here.
        if (const QString owner = access.ownerOf(a); !owner.isEmpty())
            doc.insert(u"ownerUserId"_s, owner);
        out.append(doc);
    }
    return QJsonValue(out);
}

} // namespace

} // namespace accounts

void registerAccountFunctions(FunctionTable &t)
{
    t.add(u"accounts:getAccounts"_s, query({}, accounts::getAccounts));
    t.add(u"netWorthHistory:getNetWorthHistory"_s,
          textQuery({{u"range"_s, ArgKind::String}, {u"asOf"_s, ArgKind::String}}, accounts::getNetWorthHistory));
    for (auto group : {accounts::registerAccountValueFunctions, accounts::registerCardStatementFunctions,
                       accounts::registerInvestmentQuestionFunctions, accounts::registerAccountTrustFunctions,
                       accounts::registerInstitutionBranding, accounts::registerAccountRemovalFunctions})
        group(t);
}

} // namespace fenlark::localbackend
