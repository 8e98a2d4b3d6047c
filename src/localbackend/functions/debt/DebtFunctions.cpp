#include "localbackend/functions/debt/DebtFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Months after which a plan counts as never paying off.
constexpr int horizonMonths = 600;
// Rate the payoff engine assumes for a card whose rate is missing, in percent.
constexpr double assumedCardRate = 22.0;
// Rate assumed for any other debt whose rate is missing.
constexpr double assumedLoanRate = 8.0;

double debtRound2(double v) { return std::round(v * 100.0) / 100.0; }
QString debtDayKey(const QDate &d) { return d.toString(u"yyyy-MM-dd"_s); }

QDate today(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

FunctionFailure debtNotFound() { return FunctionFailure::refusal(u"DEBT_NOT_FOUND"_s, u"This debt no longer exists."_s); }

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

// A debt linked to an account the caller sees owes what that account owes, as the accounts page
// counts it, and names the account; the balance stored on the debt is only its own when it has
// no account.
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
        d.insert(u"currentBalance"_s, debtRound2(owedOn(*account, balances.value(account.key()))));
        d.insert(u"linkedAccount"_s, linkedAccountOf(*account));
    }
    return debts;
}

QList<QJsonObject> activeDebts(const CallContext &ctx)
{
    QList<QJsonObject> out;
    for (const auto &d : ctx.householdDocs(u"debts"_s))
        if (d.value(u"isActive"_s).toBool())
            out.append(d);
    return withAccounts(ctx, out);
}

bool lists(const QJsonObject &debt, const QString &list, const QString &field)
{
    return debt.value(list).toArray().contains(QJsonValue(field));
}

// The rate the engine works with: the debt's own, or an assumption when it is missing.
double workingRate(const QJsonObject &debt)
{
    if (lists(debt, u"missingFields"_s, u"interestRate"_s))
        return debt.value(u"type"_s).toString() == u"Credit Card"_s ? assumedCardRate : assumedLoanRate;
    return std::max(0.0, debt.value(u"interestRate"_s).toDouble());
}

struct SimDebt
{
    QString id;
    QString name;
    double balance = 0;
    double rate = 0; // percent
    double minimum = 0;
};

struct SimMonthDebt
{
    double balance = 0, payment = 0, interest = 0, principal = 0;
    bool paidOff = false;
};

struct SimResult
{
    double totalInterest = 0;
    double totalPaid = 0;
    int months = 0;
    bool allPaidOff = true;
    std::vector<std::vector<SimMonthDebt>> monthly; // month -> debt, in input order
};

std::vector<SimDebt> simDebts(const QList<QJsonObject> &docs)
{
    std::vector<SimDebt> out;
    for (const auto &d : docs)
        out.push_back({d.value(u"_id"_s).toString(), d.value(u"name"_s).toString(), d.value(u"currentBalance"_s).toDouble(),
                       workingRate(d), std::max(0.0, d.value(u"minimumPayment"_s).toDouble())});
    return out;
}

// Month by month: interest is charged, every debt gets its minimum, and whatever is left of
// the monthly budget (minimums plus the extra, freed minimums rolling over) goes to the debts
// in the method's order: highest rate first (avalanche) or smallest balance first (snowball).
SimResult simulate(std::vector<SimDebt> debts, const QString &strategy, double extra)
{
    SimResult r;
    const double budget = std::accumulate(debts.begin(), debts.end(), 0.0, [](double s, const SimDebt &d) { return s + d.minimum; })
                        + std::max(0.0, extra);
    auto open = [&] { return std::any_of(debts.begin(), debts.end(), [](const SimDebt &d) { return d.balance > 0.005; }); };
    while (open() && r.months < horizonMonths) {
        ++r.months;
        std::vector<SimMonthDebt> month(debts.size());
        double left = budget;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            auto &d = debts[i];
            if (d.balance <= 0.005)
                continue;
            const double interest = d.balance * d.rate / 1200.0;
            d.balance += interest;
            month[i].interest = interest;
            const double pay = std::min({d.minimum, d.balance, left});
            d.balance -= pay;
            month[i].payment = pay;
            left -= pay;
        }
        std::vector<std::size_t> order(debts.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return strategy == u"snowball"_s ? debts[a].balance < debts[b].balance : debts[a].rate > debts[b].rate;
        });
        for (std::size_t i : order) {
            if (left <= 0.005)
                break;
            auto &d = debts[i];
            if (d.balance <= 0.005)
                continue;
            const double pay = std::min(d.balance, left);
            d.balance -= pay;
            month[i].payment += pay;
            left -= pay;
        }
        for (std::size_t i = 0; i < debts.size(); ++i) {
            month[i].balance = std::max(0.0, debts[i].balance);
            month[i].principal = month[i].payment - month[i].interest;
            month[i].paidOff = debts[i].balance <= 0.005;
            r.totalInterest += month[i].interest;
            r.totalPaid += month[i].payment;
        }
        r.monthly.push_back(std::move(month));
    }
    r.allPaidOff = !open();
    return r;
}

QString monthAfter(const CallContext &ctx, int months) { return debtDayKey(QDate(today(ctx).year(), today(ctx).month(), 1).addMonths(months)); }

double savedExtra(const CallContext &ctx)
{
    const auto plans = ctx.householdDocs(u"debtPayoffStrategies"_s);
    return plans.isEmpty() ? 0.0 : plans.first().value(u"monthlyExtraPayment"_s).toDouble();
}

QJsonObject debtJson(const CallContext &ctx, const QJsonObject &d)
{
    QJsonObject out = d;
    out.remove(u"householdId"_s);
    out.remove(u"_creationTime"_s);
    const QString id = d.value(u"_id"_s).toString();
    double paid = 0;
    for (const auto &p : ctx.householdDocs(u"debtPayments"_s))
        if (p.value(u"debtId"_s).toString() == id)
            paid += p.value(u"amount"_s).toDouble();
    const double original = d.value(u"originalBalance"_s).toDouble();
    const double current = d.value(u"currentBalance"_s).toDouble();
    out.insert(u"totalPaid"_s, debtRound2(paid));
    out.insert(u"remainingPrincipal"_s, debtRound2(current));
    out.insert(u"progressPercent"_s, original > 0 ? std::clamp(debtRound2((original - current) / original * 100), 0.0, 100.0) : 0.0);
    const auto alone = simulate(simDebts({d}), u"avalanche"_s, 0);
    out.insert(u"estimatedPayoffMonths"_s, alone.months);
    return out;
}

FunctionResult getDebts(CallContext &ctx, const QJsonObject &args)
{
    const bool includeInactive = args.value(u"includeInactive"_s).toBool();
    QList<QJsonObject> debts;
    for (const auto &d : ctx.householdDocs(u"debts"_s))
        if (includeInactive || d.value(u"isActive"_s).toBool())
            debts.append(d);
    QJsonArray out;
    for (const auto &d : withAccounts(ctx, debts))
        out.append(debtJson(ctx, d));
    return QJsonValue(out);
}

FunctionResult getDebtSummary(CallContext &ctx, const QJsonObject &)
{
    const auto debts = activeDebts(ctx);
    double total = 0, minimums = 0, weighted = 0;
    for (const auto &d : debts) {
        const double balance = d.value(u"currentBalance"_s).toDouble();
        total += balance;
        minimums += d.value(u"minimumPayment"_s).toDouble();
        weighted += balance * workingRate(d);
    }
    const auto atMinimums = simulate(simDebts(debts), u"avalanche"_s, 0);
    return QJsonValue(QJsonObject{{u"totalDebt"_s, debtRound2(total)},
                                  {u"totalMinimumPayments"_s, debtRound2(minimums)},
                                  {u"weightedAverageAPR"_s, total > 0 ? debtRound2(weighted / total) : 0.0},
                                  {u"totalInterestIfMinimums"_s, debtRound2(atMinimums.totalInterest)},
                                  {u"activeDebtCount"_s, int(debts.size())},
                                  {u"estimatedPayoffMonths"_s, debts.isEmpty() ? 0 : atMinimums.months}});
}

FunctionResult getPayoffStrategy(CallContext &ctx, const QJsonObject &)
{
    const auto plans = ctx.householdDocs(u"debtPayoffStrategies"_s);
    if (plans.isEmpty())
        return QJsonValue(QJsonValue::Null);
    QJsonObject out = plans.first();
    out.remove(u"householdId"_s);
    out.remove(u"_creationTime"_s);
    if (out.value(u"targetPayoffDate"_s).toString().isEmpty())
        out.remove(u"targetPayoffDate"_s);
    return QJsonValue(out);
}

QJsonObject methodRun(const CallContext &ctx, const QString &strategy, const SimResult &r)
{
    QJsonObject out{{u"strategy"_s, strategy},
                    {u"totalInterestPaid"_s, debtRound2(r.totalInterest)},
                    {u"totalMonthsToPay"_s, r.months},
                    {u"totalPaid"_s, debtRound2(r.totalPaid)},
                    {u"allPaidOff"_s, r.allPaidOff}};
    if (r.allPaidOff && r.months > 0)
        out.insert(u"debtFreeDate"_s, monthAfter(ctx, r.months));
    return out;
}

FunctionResult comparePayoffMethods(CallContext &ctx, const QJsonObject &)
{
    const auto debts = simDebts(activeDebts(ctx));
    const double extra = savedExtra(ctx);
    const auto avalanche = simulate(debts, u"avalanche"_s, extra);
    const auto snowball = simulate(debts, u"snowball"_s, extra);
    const bool avalancheWins = debtRound2(avalanche.totalInterest) <= debtRound2(snowball.totalInterest);
    const auto &best = avalancheWins ? avalanche : snowball;
    const auto &other = avalancheWins ? snowball : avalanche;
    const QString reason = avalancheWins
        ? u"Paying the highest rate first costs the least interest."_s
        : u"Clearing the smallest balances first costs less here and frees payments sooner."_s;
    return QJsonValue(QJsonObject{
        {u"hasDebts"_s, !debts.empty()},
        {u"monthlyExtraPayment"_s, extra},
        {u"avalanche"_s, methodRun(ctx, u"avalanche"_s, avalanche)},
        {u"snowball"_s, methodRun(ctx, u"snowball"_s, snowball)},
        {u"verdict"_s, QJsonObject{{u"recommended"_s, avalancheWins ? u"avalanche"_s : u"snowball"_s},
                                   {u"interestSaved"_s, debtRound2(std::max(0.0, other.totalInterest - best.totalInterest))},
                                   {u"monthsSaved"_s, std::max(0, other.months - best.months)},
                                   {u"reason"_s, reason}}}});
}

FunctionResult getDebtPayoffSimulation(CallContext &ctx, const QJsonObject &args)
{
    const QString strategy = args.value(u"strategy"_s).toString();
    const auto debts = simDebts(activeDebts(ctx));
    const auto r = simulate(debts, strategy, args.value(u"monthlyExtraPayment"_s).toDouble());
    QJsonArray months;
    for (std::size_t m = 0; m < r.monthly.size(); ++m) {
        QJsonArray rows;
        double paid = 0, interest = 0;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            const auto &md = r.monthly[m][i];
            paid += md.payment;
            interest += md.interest;
            rows.append(QJsonObject{{u"debtId"_s, debts[i].id},
                                    {u"debtName"_s, debts[i].name},
                                    {u"balance"_s, debtRound2(md.balance)},
                                    {u"payment"_s, debtRound2(md.payment)},
                                    {u"interestCharge"_s, debtRound2(md.interest)},
                                    {u"principalPaid"_s, debtRound2(md.principal)},
                                    {u"isPaidOff"_s, md.paidOff}});
        }
        months.append(QJsonObject{{u"month"_s, int(m + 1)},
                                  {u"debts"_s, rows},
                                  {u"totalPayment"_s, debtRound2(paid)},
                                  {u"totalInterestThisMonth"_s, debtRound2(interest)}});
    }
    return QJsonValue(QJsonObject{{u"strategy"_s, strategy},
                                  {u"totalInterestPaid"_s, debtRound2(r.totalInterest)},
                                  {u"totalMonthsToPay"_s, r.months},
                                  {u"totalPaid"_s, debtRound2(r.totalPaid)},
                                  {u"monthlyBreakdown"_s, months}});
}

FunctionResult getDebtNextActions(CallContext &ctx, const QJsonObject &)
{
    const QDate day = today(ctx);
    const auto debts = activeDebts(ctx);
    QJsonArray out;
    for (const auto &d : debts) {
        if (lists(d, u"missingFields"_s, u"interestRate"_s) || lists(d, u"missingFields"_s, u"minimumPayment"_s))
            out.append(QJsonObject{{u"kind"_s, u"missing_data"_s},
                                   {u"priority"_s, 1},
                                   {u"headline"_s, u"Add the real rate of "_s + d.value(u"name"_s).toString()},
                                   {u"detail"_s, u"Its payoff date is an estimate until the rate and payment are known."_s},
                                   {u"debtId"_s, d.value(u"_id"_s)}});
    }
    for (const auto &d : debts) {
        const int due = d.value(u"paymentDueDay"_s).toInt();
        if (due < 1)
            continue;
        QDate next(day.year(), day.month(), std::min(due, day.daysInMonth()));
        if (next < day) {
            const QDate following = QDate(day.year(), day.month(), 1).addMonths(1);
            next = QDate(following.year(), following.month(), std::min(due, following.daysInMonth()));
        }
        if (day.daysTo(next) <= 7)
            out.append(QJsonObject{{u"kind"_s, u"payment_due"_s},
                                   {u"priority"_s, 2},
                                   {u"headline"_s, u"Pay "_s + d.value(u"name"_s).toString()},
                                   {u"detail"_s, u"The minimum payment is due on "_s + next.toString(u"MMM d"_s) + u"."_s},
                                   {u"debtId"_s, d.value(u"_id"_s)}});
    }
    const auto sims = simDebts(debts);
    if (!sims.empty()) {
        const auto target = std::max_element(sims.begin(), sims.end(), [](const SimDebt &a, const SimDebt &b) { return a.rate < b.rate; });
        out.append(QJsonObject{{u"kind"_s, u"pay_extra_target"_s},
                               {u"priority"_s, 3},
                               {u"headline"_s, u"Put extra toward "_s + target->name},
                               {u"detail"_s, u"It carries the highest rate, so every extra dollar there saves the most interest."_s},
                               {u"debtId"_s, target->id}});
    }
    return QJsonValue(out);
}

FunctionResult getRecommendedPlan(CallContext &ctx, const QJsonObject &args)
{
    const QString target = args.value(u"targetPayoffDate"_s).toString();
    if (target.isEmpty())
        return QJsonValue(QJsonObject{});
    QDate when = QDate::fromString(target, u"yyyy-MM-dd"_s);
    if (!when.isValid())
        when = QDate::fromString(target + u"-01"_s, u"yyyy-MM-dd"_s);
    if (!when.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_DATE"_s, u"targetPayoffDate must be a yyyy-MM-dd date"_s));
    const QDate now = today(ctx);
    const int monthsLeft = (when.year() - now.year()) * 12 + when.month() - now.month();
    const QString strategy = args.value(u"strategy"_s).toString();
    const double extra = std::max(0.0, args.value(u"monthlyExtraPayment"_s).toDouble());
    const auto debts = simDebts(activeDebts(ctx));
    const QString label = QDate(when.year(), when.month(), 1).toString(u"MMMM yyyy"_s);
    QJsonObject priced{{u"targetPayoffDate"_s, debtDayKey(QDate(when.year(), when.month(), 1))}};
    if (monthsLeft < 1) {
        priced.insert(u"achievable"_s, false);
        priced.insert(u"note"_s, u"Pick a month after this one."_s);
        return QJsonValue(QJsonObject{{u"target"_s, priced}});
    }
    auto meets = [&](double x) {
        const auto r = simulate(debts, strategy, x);
        return r.allPaidOff && r.months <= monthsLeft;
    };
    // The smallest whole-dollar extra that meets the month, found by halving.
    double high = 100'000;
    if (!meets(high)) {
        priced.insert(u"achievable"_s, false);
        priced.insert(u"note"_s, u"No realistic extra payment clears these debts by "_s + label + u"."_s);
        return QJsonValue(QJsonObject{{u"target"_s, priced}});
    }
    double low = 0;
    if (meets(0)) {
        high = 0;
    } else {
        while (high - low > 1) {
            const double mid = std::floor((low + high) / 2);
            (meets(mid) ? high : low) = mid;
        }
    }
    const double additional = std::max(0.0, high - extra);
    priced.insert(u"achievable"_s, true);
    priced.insert(u"requiredMonthlyExtra"_s, high);
    priced.insert(u"additionalMonthlyExtra"_s, additional);
    priced.insert(u"note"_s, additional > 0
                                 ? u"Paying $%1 extra a month clears your debts by %2."_s.arg(QString::number(high, 'f', 0), label)
                                 : u"Your current plan clears your debts by %1."_s.arg(label));
    return QJsonValue(QJsonObject{{u"target"_s, priced}});
}

FunctionResult getDebtById(CallContext &ctx, const QJsonObject &args)
{
    const auto owned = ctx.owned(u"debts"_s, args.value(u"debtId"_s).toString());
    if (!owned)
        return QJsonValue(QJsonValue::Null);
    const auto debt = std::optional<QJsonObject>(withAccounts(ctx, {*owned}).first());
    QJsonObject core;
    for (const char *key : {"_id", "name", "type", "accountId", "originalBalance", "currentBalance", "interestRate", "minimumPayment",
                            "paymentDueDay", "isActive", "startDate", "notes", "linkedAccount"})
        if (debt->contains(QLatin1String(key)))
            core.insert(QLatin1String(key), debt->value(QLatin1String(key)));
    QJsonArray payments;
    double paid = 0, interest = 0;
    for (const auto &p : ctx.householdDocs(u"debtPayments"_s)) {
        if (p.value(u"debtId"_s).toString() != debt->value(u"_id"_s).toString())
            continue;
        QJsonObject row = p;
        row.remove(u"householdId"_s);
        row.remove(u"debtId"_s);
        row.remove(u"_creationTime"_s);
        paid += p.value(u"amount"_s).toDouble();
        interest += p.value(u"interestPaid"_s).toDouble();
        payments.append(row);
    }
    return QJsonValue(QJsonObject{{u"debt"_s, core},
                                  {u"payments"_s, payments},
                                  {u"totalPaid"_s, debtRound2(paid)},
                                  {u"totalInterestPaid"_s, debtRound2(interest)}});
}

FunctionResult savePayoffStrategy(CallContext &ctx, const QJsonObject &args)
{
    const QString strategy = args.value(u"strategy"_s).toString();
    if (strategy != u"avalanche"_s && strategy != u"snowball"_s)
        return Unexpected(FunctionFailure::refusal(u"INVALID_STRATEGY"_s, u"strategy must be avalanche or snowball"_s));
    QJsonObject fields{{u"strategy"_s, strategy},
                       {u"monthlyExtraPayment"_s, std::max(0.0, args.value(u"monthlyExtraPayment"_s).toDouble())},
                       {u"targetPayoffDate"_s, args.value(u"targetPayoffDate"_s).toString()}};
    const auto plans = ctx.householdDocs(u"debtPayoffStrategies"_s);
    if (!plans.isEmpty()) {
        const QString id = plans.first().value(u"_id"_s).toString();
        ctx.db.patch(u"debtPayoffStrategies"_s, id, fields);
        return QJsonValue(id);
    }
    fields.insert(u"householdId"_s, ctx.householdId);
    return QJsonValue(ctx.db.insert(u"debtPayoffStrategies"_s, fields));
}

FunctionResult deleteDebt(CallContext &ctx, const QJsonObject &args)
{
    const auto debt = ctx.owned(u"debts"_s, args.value(u"debtId"_s).toString());
    if (!debt)
        return Unexpected(debtNotFound());
    ctx.db.patch(u"debts"_s, debt->value(u"_id"_s).toString(), {{u"isActive"_s, false}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult recordDebtPayment(CallContext &ctx, const QJsonObject &args)
{
    const auto debt = ctx.owned(u"debts"_s, args.value(u"debtId"_s).toString());
    if (!debt)
        return Unexpected(debtNotFound());
    const double amount = args.value(u"amount"_s).toDouble();
    const QDate date = QDate::fromString(args.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
    if (!(amount > 0) || !date.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_PAYMENT"_s, u"A payment needs a positive amount and a yyyy-MM-dd date."_s));
    // A debt on an account owes what the account owes, so the payment cannot lower a figure of
    // the debt's own. A loan's or a bank-synced account's payment is logged, as the form's note
    // says: the loan's balance is updated in Accounts, a synced one by its bank. Any other
    // account's balance moves only with a row on it, which the ledger, not this form, records.
    const QString accountId = debt->value(u"accountId"_s).toString();
    const auto account = accountId.isEmpty() ? std::nullopt : AccountAccess(ctx).account(accountId);
    if (account && account->value(u"type"_s).toString() != u"Loan"_s && !isProviderSynced(*account))
        return Unexpected(FunctionFailure::refusal(
            u"PAYMENT_ON_ACCOUNT"_s,
            u"This debt's balance comes from its account, %1: add the payment as a transfer to that account in Transactions, "
            "and the debt follows."_s.arg(account->value(u"name"_s).toString())));
    const double balance = debt->value(u"currentBalance"_s).toDouble();
    // Without a statement split, a month's interest comes off first.
    const double interest = args.contains(u"interestPaid"_s) ? args.value(u"interestPaid"_s).toDouble()
                                                              : std::min(amount, debtRound2(balance * workingRate(*debt) / 1200.0));
    const double principal = args.contains(u"principalPaid"_s) ? args.value(u"principalPaid"_s).toDouble() : amount - interest;
    QJsonObject payment{{u"householdId"_s, ctx.householdId},
                        {u"debtId"_s, debt->value(u"_id"_s)},
                        {u"amount"_s, amount},
                        {u"principalPaid"_s, debtRound2(principal)},
                        {u"interestPaid"_s, debtRound2(interest)},
                        {u"date"_s, debtDayKey(date)}};
    for (const char *part : {"escrowPaid", "feesPaid"})
        if (args.contains(QLatin1String(part)))
            payment.insert(QLatin1String(part), args.value(QLatin1String(part)).toDouble());
    if (args.contains(u"principalPaid"_s))
        payment.insert(u"allocationSource"_s, u"statement"_s);
    const QString id = ctx.db.insert(u"debtPayments"_s, payment);
    if (!account)
        ctx.db.patch(u"debts"_s, debt->value(u"_id"_s).toString(), {{u"currentBalance"_s, debtRound2(std::max(0.0, balance - principal))}});
    return QJsonValue(id);
}

// Makes or refreshes a debt for every credit-card account of the household.
FunctionResult syncCreditCardDebts(CallContext &ctx, const QJsonObject &)
{
    int created = 0, updated = 0;
    const auto debts = ctx.householdDocs(u"debts"_s);
    auto cards = ctx.householdDocs(u"accounts"_s);
    cards.removeIf([](const QJsonObject &a) { return a.value(u"type"_s).toString() != u"Credit Card"_s || !a.value(u"isActive"_s).toBool(true); });
    // What each card owes is its balance as the accounts page shows it, never a figure of its own.
    const auto balances = accountBalances(ctx, cards);
    for (const auto &account : cards) {
        const QString accountId = account.value(u"_id"_s).toString();
        const double owed = debtRound2(owedOn(account, balances.value(accountId)));
        const auto linked = std::find_if(debts.begin(), debts.end(),
                                         [&](const QJsonObject &d) { return d.value(u"accountId"_s).toString() == accountId; });
        if (linked != debts.end()) {
            // The stored figure follows the account's; every read takes the account's anyway.
            if (linked->value(u"currentBalance"_s).toDouble() != owed) {
                ctx.db.patch(u"debts"_s, linked->value(u"_id"_s).toString(), {{u"currentBalance"_s, owed}});
                ++updated;
            }
            continue;
        }
        ctx.db.insert(u"debts"_s, {{u"householdId"_s, ctx.householdId},
                                   {u"name"_s, account.value(u"name"_s).toString()},
                                   {u"type"_s, u"Credit Card"_s},
                                   {u"accountId"_s, accountId},
                                   {u"originalBalance"_s, owed},
                                   {u"currentBalance"_s, owed},
                                   {u"interestRate"_s, 0.0},
                                   {u"minimumPayment"_s, debtRound2(std::max(25.0, owed * 0.02))},
                                   {u"isActive"_s, true},
                                   {u"startDate"_s, debtDayKey(today(ctx))},
                                   {u"sourceType"_s, u"account_sync"_s},
                                   {u"missingFields"_s, QJsonArray{u"interestRate"_s}},
                                   {u"estimatedFields"_s, QJsonArray{u"minimumPayment"_s}}});
        ++created;
    }
    return QJsonValue(QJsonObject{{u"created"_s, created}, {u"updated"_s, updated}});
}

} // namespace

void registerDebtFunctions(FunctionTable &t)
{
    const ArgSpec strategy{u"strategy"_s, ArgKind::String};
    const ArgSpec extra{u"monthlyExtraPayment"_s, ArgKind::Number};
    const ArgSpec target{u"targetPayoffDate"_s, ArgKind::String};
    const ArgSpec debtId{u"debtId"_s, ArgKind::String};
    t.add(u"debts:getDebts"_s, query({{u"includeInactive"_s, ArgKind::Boolean, true}}, getDebts));
    t.add(u"debts:getDebtSummary"_s, query({}, getDebtSummary));
    t.add(u"debts:getPayoffStrategy"_s, query({}, getPayoffStrategy));
    t.add(u"debtPlan:comparePayoffMethods"_s, query({}, comparePayoffMethods));
    t.add(u"debtPlan:getDebtNextActions"_s, query({}, getDebtNextActions));
    t.add(u"debts:getDebtPayoffSimulation"_s, query({strategy, extra}, getDebtPayoffSimulation));
    t.add(u"debtPlan:getRecommendedPlan"_s, query({strategy, extra, target}, getRecommendedPlan));
    t.add(u"debts:getDebtById"_s, query({debtId}, getDebtById));
    t.add(u"debts:savePayoffStrategy"_s, writeMutation({strategy, extra, target}, savePayoffStrategy));
    t.add(u"debts:deleteDebt"_s, writeMutation({debtId}, deleteDebt));
    t.add(u"debts:recordDebtPayment"_s,
          writeMutation({debtId,
                    {u"amount"_s, ArgKind::Number},
                    {u"date"_s, ArgKind::String},
                    {u"principalPaid"_s, ArgKind::Number, true},
                    {u"interestPaid"_s, ArgKind::Number, true},
                    {u"escrowPaid"_s, ArgKind::Number, true},
                    {u"feesPaid"_s, ArgKind::Number, true}},
                   recordDebtPayment));
    t.add(u"debts:syncCreditCardDebts"_s, writeMutation({}, syncCreditCardDebts));
}

} // namespace fenlark::localbackend
