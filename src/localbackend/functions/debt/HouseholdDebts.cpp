#include "localbackend/functions/debt/HouseholdDebts.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::debts {

namespace {

// Rate the payoff engine assumes for a card whose rate is missing, in percent.
constexpr double assumedCardRate = 22.0;
// Rate assumed for any other debt whose rate is missing.
constexpr double assumedLoanRate = 8.0;

// The account a debt is linked to, as the debt forms read it.
QJsonObject linkedAccountOf(const QJsonObject &account)
{
    const QString institution = account.value(u"externalInstitutionName"_s).toString(account.value(u"issuer"_s).toString());
    QJsonObject out{{u"accountId"_s, account.value(u"_id"_s)},
                    {u"name"_s, account.value(u"name"_s).toString()},
                    {u"type"_s, account.value(u"type"_s).toString()},
                    {u"institution"_s, institution},
                    {u"last4"_s, account.value(u"last4"_s).toString()},
                    {u"balanceAutoSyncs"_s, isProviderSynced(account)}};
    for (const char *key : {"subtype", "visibility", "providerLiabilitiesSyncedAt", "providerApr", "providerMinimumPayment",
                            "providerNextPaymentDueDate"})
        if (account.contains(QLatin1String(key)))
            out.insert(QLatin1String(key), account.value(QLatin1String(key)));
    return out;
}

} // namespace

QDate today(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

QString monthAfter(const CallContext &ctx, int months)
{
    const QDate now = today(ctx);
    return dayKey(QDate(now.year(), now.month(), 1).addMonths(months));
}

QList<QJsonObject> withAccounts(const CallContext &ctx, QList<QJsonObject> debts)
{
    const AccountAccess access(ctx);
    QHash<QString, QJsonObject> byId;
    QList<QJsonObject> linked;
    for (const auto &d : debts) {
        const QString id = d.value(u"accountId"_s).toString();
        if (id.isEmpty() || byId.contains(id))
            continue;
        if (const auto account = access.account(id)) {
            byId.insert(id, *account);
            linked.append(*account);
        }
    }
    if (linked.isEmpty())
        return debts;
    const auto balances = accountBalances(ctx, linked);
    for (auto &d : debts) {
        const auto account = byId.constFind(d.value(u"accountId"_s).toString());
        if (account == byId.cend())
            continue;
        d.insert(u"currentBalance"_s, roundCents(owedOn(*account, balances.value(account.key()))));
        d.insert(u"linkedAccount"_s, linkedAccountOf(*account));
    }
    return debts;
}

QList<QJsonObject> active(const CallContext &ctx)
{
    QList<QJsonObject> out;
    for (const auto &d : ctx.householdDocs(kDebts))
        if (d.value(u"isActive"_s).toBool())
            out.append(d);
    return withAccounts(ctx, out);
}

bool lists(const QJsonObject &debt, const QString &list, const QString &field)
{
    // Most debts have no such list: no value of the field is made for them.
    const QJsonValue marks = debt.value(list);
    return marks.isArray() && marks.toArray().contains(QJsonValue(field));
}

double workingRate(const QJsonObject &debt)
{
    if (lists(debt, u"missingFields"_s, u"interestRate"_s))
        return debt.value(u"type"_s).toString() == u"Credit Card"_s ? assumedCardRate : assumedLoanRate;
    return std::clamp(debt.value(u"interestRate"_s).toDouble(), 0.0, 100.0);
}

bool paymentIsDerived(const QJsonObject &debt)
{
    return lists(debt, u"missingFields"_s, u"minimumPayment"_s) || !(debt.value(u"minimumPayment"_s).toDouble() > 0);
}

int promoMonths(const QJsonObject &debt, const QDate &today)
{
    const QString end = debt.value(u"promoAprEndDate"_s).toString();
    if (!debt.value(u"promoApr"_s).isDouble() || end.size() < 7 || end.at(4) != u'-')
        return 0;
    // Read by hand: a date format parse costs more than the rest of a debt's figures.
    bool yearOk = false, monthOk = false;
    const int year = QStringView(end).left(4).toInt(&yearOk), month = QStringView(end).mid(5, 2).toInt(&monthOk);
    if (!yearOk || !monthOk || month < 1 || month > 12)
        return 0;
    const int months = (year - today.year()) * 12 + month - today.month();
    return std::clamp(months, 0, payoff::kHorizonMonths);
}

double aprInEffect(const QJsonObject &debt, const QDate &today)
{
    const auto clamped = [](double rate) { return std::isfinite(rate) ? std::clamp(rate, 0.0, 100.0) : 0.0; };
    if (promoMonths(debt, today) > 0)
        return clamped(debt.value(u"promoApr"_s).toDouble());
    return clamped(debt.value(u"interestRate"_s).toDouble());
}

payoff::Debt engineDebt(const QJsonObject &debt, const QDate &today)
{
    payoff::Debt out;
    out.balance = std::max(0.0, debt.value(u"currentBalance"_s).toDouble());
    out.rate = workingRate(debt);
    out.promoMonths = promoMonths(debt, today);
    if (out.promoMonths > 0) {
        const double promo = debt.value(u"promoApr"_s).toDouble();
        out.promoRate = std::isfinite(promo) ? std::clamp(promo, 0.0, 100.0) : 0.0;
    }
    out.payment = paymentIsDerived(debt) ? payoff::derivedPayment(out.balance, payoff::startingRate(out))
                                         : debt.value(u"minimumPayment"_s).toDouble();
    return out;
}

std::vector<payoff::Debt> engineDebts(const QList<QJsonObject> &debts, const QDate &today)
{
    std::vector<payoff::Debt> out;
    out.reserve(debts.size());
    for (const auto &d : debts)
        out.push_back(engineDebt(d, today));
    return out;
}

std::optional<QJsonObject> savedPlan(const CallContext &ctx)
{
    const auto plans = ctx.householdDocs(u"debtPayoffStrategies"_s);
    if (plans.isEmpty())
        return std::nullopt;
    return plans.first();
}

} // namespace fenlark::localbackend::debts
