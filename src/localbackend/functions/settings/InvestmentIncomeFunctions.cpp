/*
 * Reads and changes whether the household counts investment income, handing both to the
 * investmentIncome helpers and registering them as a query and a write mutation.
 */
#include "localbackend/functions/settings/SettingsFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/InvestmentIncome.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

FunctionResult getInvestmentSettings(CallContext &ctx, const QJsonObject &)
{
    return QJsonValue(QJsonObject{{u"countInvestmentIncome"_s, investmentIncome::isCounted(ctx.db, ctx.householdId)}});
}

// One write: the choice and every open month's investment rows re-derived with it.
FunctionResult setCountInvestmentIncome(CallContext &ctx, const QJsonObject &args)
{
    // toBool turns anything that is not a boolean into false, so the Boolean kind declared at
    // registration is what keeps a mistyped value from switching the choice off.
    investmentIncome::setCounted(ctx, args.value(u"value"_s).toBool());
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerInvestmentIncomeFunctions(FunctionTable &table)
{
    table.add(u"investmentActivity:getInvestmentSettings"_s, query({}, getInvestmentSettings));
    table.add(u"investmentActivity:setCountInvestmentIncome"_s,
              writeMutation({{u"value"_s, ArgKind::Boolean}}, setCountInvestmentIncome));
}

} // namespace fenlark::localbackend
