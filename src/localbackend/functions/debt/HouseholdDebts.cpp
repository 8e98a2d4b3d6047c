/*
 * Turns stored debt documents into the figures the debt functions show and the inputs the payoff
 * engine runs on. Linked debts first take their balance from a read of accounts and balances,
 * which overwrites the stored one in the returned copies. The stored fields are then read into
 * `Terms`, from which the rate, promotion and payment rules build a `payoff::Debt`. The overloads
 * taking JSON feed the ones taking `Terms`, so most rules live in one place. Nothing here writes
 * to the store or keeps state between calls.
 */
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
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::debts {

namespace {

// Rate the payoff engine assumes for a card whose rate is missing, in percent.
constexpr double assumedCardRate = 22.0;
// Rate assumed for any other debt whose rate is missing.
constexpr double assumedLoanRate = 8.0;

} // namespace

// The day is taken in the machine's local time zone, so near midnight it can differ from the UTC
// day.
QDate today(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

QString monthAfter(const CallContext &ctx, int months)
{
    const QDate now = today(ctx);
    // Going to the first before adding months keeps the day stable: from the 31st of January, one
    // month on is the 1st of February, with no clamping to a short month.
    return dayKey(QDate(now.year(), now.month(), 1).addMonths(months));
}

std::vector<std::pair<QLatin1StringView, QJsonValue>> linkedAccountFields(const QJsonObject &account)
{
    // The fallback applies when the first field is absent or not a string; an empty string stored
    // there is kept and hides the issuer.
    const QString institution = account.value(u"externalInstitutionName"_s).toString(account.value(u"issuer"_s).toString());
    std::vector<std::pair<QLatin1StringView, QJsonValue>> out{{"accountId"_L1, account.value(u"_id"_s)},
                                                              {"balanceAutoSyncs"_L1, isProviderSynced(account)},
                                                              {"institution"_L1, institution},
                                                              {"last4"_L1, account.value(u"last4"_s).toString()},
                                                              {"name"_L1, account.value(u"name"_s).toString()}};
    // An absent field stays absent instead of turning into null, so readers can tell "not
    // provided" from a value.
    const auto copy = [&](QLatin1StringView key) {
        if (const auto it = account.constFind(key); it != account.constEnd())
            out.emplace_back(key, *it);
    };
    // Nothing sorts the vector afterwards, so a new field has to be put at its alphabetical place
    // by hand.
    for (const auto key : {"providerApr"_L1, "providerLiabilitiesSyncedAt"_L1, "providerMinimumPayment"_L1, "providerNextPaymentDueDate"_L1,
                           "subtype"_L1})
        copy(key);
    out.emplace_back("type"_L1, account.value(u"type"_s).toString());
    copy("visibility"_L1);
    return out;
}

QHash<QString, Linked> linkedAccounts(const CallContext &ctx, const QList<QJsonObject> &debts)
{
    std::vector<QString> ids;
    for (const auto &d : debts)
        ids.push_back(d.value(u"accountId"_s).toString());
    return linkedAccounts(ctx, ids);
}

QHash<QString, Linked> linkedAccounts(const CallContext &ctx, const std::vector<QString> &accountIds)
{
    // Several debts may name the same account; the set asks for it once, and the "" of an unlinked
    // debt is dropped.
    QSet<QString> wanted;
    for (const auto &id : accountIds)
        if (!id.isEmpty())
            wanted.insert(id);
    QHash<QString, Linked> out;
    if (wanted.isEmpty())
        return out;
    const auto accounts = AccountAccess(ctx).accounts(std::vector<QString>(wanted.cbegin(), wanted.cend()));
    if (accounts.isEmpty())
        return out;
    const auto balances = accountBalances(ctx, accounts);
    for (const auto &a : accounts) {
        const QString id = a.value(u"_id"_s).toString();
        // An account with no entry in `balances` gets a default-constructed one here, so it still
        // yields a `Linked`.
        out.insert(id, Linked{a, roundCents(owedOn(a, balances.value(id)))});
    }
    return out;
}

QList<QJsonObject> withAccounts(const CallContext &ctx, QList<QJsonObject> debts)
{
    const auto linked = linkedAccounts(ctx, debts);
    if (linked.isEmpty())
        return debts;
    for (auto &d : debts) {
        const auto it = linked.constFind(d.value(u"accountId"_s).toString());
        if (it == linked.cend())
            continue;
        QJsonObject account;
        for (const auto &[key, value] : linkedAccountFields(it->account))
            account.insert(key, value);
        // `engineDebt` without a balance argument reads this field, so debts must pass through
        // here first for the engine to see what the account owes.
        d.insert(u"currentBalance"_s, it->owed);
        d.insert(u"linkedAccount"_s, account);
    }
    return debts;
}

QList<QJsonObject> active(const CallContext &ctx)
{
    QList<QJsonObject> out;
    // A debt with no `isActive` field, or one that is not a boolean, counts as inactive.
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

Terms termsOf(const QJsonObject &debt)
{
    Terms out;
    out.type = debt.value(u"type"_s).toString();
    out.interestRate = debt.value(u"interestRate"_s).toDouble();
    out.minimumPayment = debt.value(u"minimumPayment"_s).toDouble();
    // Without a numeric rate the end date is left empty too, and `promoMonths` then gives 0.
    if (const QJsonValue promo = debt.value(u"promoApr"_s); promo.isDouble()) {
        out.promoApr = promo.toDouble();
        out.promoAprEndDate = debt.value(u"promoAprEndDate"_s).toString();
    }
    out.rateMissing = lists(debt, u"missingFields"_s, u"interestRate"_s);
    out.paymentMissing = lists(debt, u"missingFields"_s, u"minimumPayment"_s);
    return out;
}

double workingRate(const Terms &terms)
{
    // The flag wins over any stored rate: a debt that lists `interestRate` as missing gets the
    // assumption even if a number is present.
    if (terms.rateMissing)
        return terms.type == u"Credit Card"_s ? assumedCardRate : assumedLoanRate;
    return std::clamp(terms.interestRate, 0.0, 100.0);
}

// Written as a negated comparison so that a NaN minimum also counts as unusable; `<= 0` would let
// it through.
bool paymentIsDerived(const Terms &terms) { return terms.paymentMissing || !(terms.minimumPayment > 0); }

int promoMonths(const Terms &terms, const QDate &today)
{
    const QString &end = terms.promoAprEndDate;
    // The length test must come before `at(4)`, which needs the character to exist. Seven
    // characters suffice, so a year and month without a day are accepted.
    if (!terms.promoApr || end.size() < 7 || end.at(4) != u'-')
        return 0;
    // Read by hand: a date format parse costs more than the rest of a debt's figures.
    bool yearOk = false, monthOk = false;
    const int year = QStringView(end).left(4).toInt(&yearOk), month = QStringView(end).mid(5, 2).toInt(&monthOk);
    if (!yearOk || !monthOk || month < 1 || month > 12)
        return 0;
    // In January, an end date in March of the same year gives 2: January and February are
    // promotional, March is not. An end in the current month or earlier gives 0 or less, which the
    // clamp turns into 0.
    const int months = (year - today.year()) * 12 + month - today.month();
    return std::clamp(months, 0, payoff::kHorizonMonths);
}

// Unlike `workingRate`, this makes no assumption for a missing rate: a card with none stored shows
// 0 here while the engine works with 22.
double aprInEffect(const Terms &terms, const QDate &today)
{
    const auto clamped = [](double rate) { return std::isfinite(rate) ? std::clamp(rate, 0.0, 100.0) : 0.0; };
    if (promoMonths(terms, today) > 0)
        return clamped(*terms.promoApr);
    return clamped(terms.interestRate);
}

payoff::Debt engineDebt(const Terms &terms, double balance, const QDate &today)
{
    payoff::Debt out;
    out.balance = std::max(0.0, balance);
    out.rate = workingRate(terms);
    out.promoMonths = promoMonths(terms, today);
    if (out.promoMonths > 0) {
        const double promo = *terms.promoApr;
        out.promoRate = std::isfinite(promo) ? std::clamp(promo, 0.0, 100.0) : 0.0;
    }
    // This comes last because `startingRate` reads the rate and promotion fields set above. A
    // balance of 3000 at 22 percent derives 55 interest plus 30, so 85; under a 0 percent
    // promotion it derives 30. Small balances get the floor of 25.
    out.payment = paymentIsDerived(terms) ? payoff::derivedPayment(out.balance, payoff::startingRate(out)) : terms.minimumPayment;
    return out;
}

double workingRate(const QJsonObject &debt)
{
    // Only what the rate reads: the summary asks it of every debt.
    Terms terms;
    terms.rateMissing = lists(debt, u"missingFields"_s, u"interestRate"_s);
    if (terms.rateMissing)
        terms.type = debt.value(u"type"_s).toString();
    else
        terms.interestRate = debt.value(u"interestRate"_s).toDouble();
    return workingRate(terms);
}

bool paymentIsDerived(const QJsonObject &debt)
{
    // Repeats the test of the `Terms` overload without building a `Terms`; the two must change
    // together, or pages and engine would disagree on which payments are derived.
    return lists(debt, u"missingFields"_s, u"minimumPayment"_s) || !(debt.value(u"minimumPayment"_s).toDouble() > 0);
}

namespace {

// The promotion's and the rate's fields alone.
Terms rateTermsOf(const QJsonObject &debt)
{
    // The type and the missing flags keep their defaults, so this result suits `promoMonths` and
    // `aprInEffect` but not `workingRate`, which would never see a missing rate.
    Terms terms;
    terms.interestRate = debt.value(u"interestRate"_s).toDouble();
    if (const QJsonValue promo = debt.value(u"promoApr"_s); promo.isDouble()) {
        terms.promoApr = promo.toDouble();
        terms.promoAprEndDate = debt.value(u"promoAprEndDate"_s).toString();
    }
    return terms;
}

} // namespace

int promoMonths(const QJsonObject &debt, const QDate &today) { return promoMonths(rateTermsOf(debt), today); }

double aprInEffect(const QJsonObject &debt, const QDate &today) { return aprInEffect(rateTermsOf(debt), today); }

payoff::Debt engineDebt(const QJsonObject &debt, const QDate &today)
{
    return engineDebt(debt, debt.value(u"currentBalance"_s).toDouble(), today);
}

payoff::Debt engineDebt(const QJsonObject &debt, double balance, const QDate &today)
{
    return engineDebt(termsOf(debt), balance, today);
}

// The result keeps the order and length of `debts`, so an index the engine returns also finds the
// debt in the list passed in.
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
    // If several plans are stored, the first one read is used and the rest are ignored.
    return plans.first();
}

} // namespace fenlark::localbackend::debts
