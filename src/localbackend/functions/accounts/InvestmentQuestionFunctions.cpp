/*
 * Lists the accounts that still need an answer on whether they hold investments, and records that
 * answer. Both functions apply the same test for an open question, so storing an answer takes the
 * account off the list and makes a second answer fail.
 */
#include "localbackend/functions/accounts/AccountFunctionGroups.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

// A bank reported the account as cash management: it may hold investments, and nobody has
// said yet whether it does.
bool asksAboutInvestments(const QJsonObject &account)
{
    // The mere presence of the answer field closes the question, whatever its value.
    return account.value(u"cashManagement"_s).toBool() && !account.contains(u"investmentAnswer"_s);
}

FunctionResult getInvestmentQuestions(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    for (const auto &a : AccountAccess(ctx).accounts()) {
        if (!asksAboutInvestments(a))
            continue;
        QJsonObject q{{u"accountId"_s, idOf(a)}, {u"name"_s, a.value(u"name"_s)}};
        // The issuer is the fallback only when the external name is not a string; an empty
        // external name stays empty and leaves the field out.
        const QString institution = a.value(u"externalInstitutionName"_s).toString(a.value(u"issuer"_s).toString());
        if (!institution.isEmpty())
            q.insert(u"institution"_s, institution);
        if (!a.value(u"last4"_s).toString().isEmpty())
            q.insert(u"last4"_s, a.value(u"last4"_s));
        out.append(q);
    }
    return QJsonValue(out);
}

FunctionResult answerInvestmentQuestion(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    // An account the look-up does not give and one without an open question get the same failure.
    if (!account || !asksAboutInvestments(*account))
        return Unexpected(FunctionFailure::notFound(u"There is no open question about this account."_s));
    const bool investment = args.value(u"isInvestment"_s).toBool();
    QJsonObject patch{{u"investmentAnswer"_s, investment ? u"investment"_s : u"bank"_s}};
    // The answer "bank" leaves the account's type as it was.
    if (investment)
        patch.insert(u"type"_s, u"Investment"_s);
    ctx.db.patch(kAccounts, idOf(*account), patch);
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerInvestmentQuestionFunctions(FunctionTable &t)
{
    const ArgSpec accountId{u"accountId"_s, ArgKind::String};
    t.add(u"accounts:getInvestmentQuestions"_s, query({}, getInvestmentQuestions));
    t.add(u"accounts:answerInvestmentQuestion"_s,
          writeMutation({accountId, {u"isInvestment"_s, ArgKind::Boolean}}, answerInvestmentQuestion));
}

} // namespace fenlark::localbackend::accounts
