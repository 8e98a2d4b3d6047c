#include "localbackend/functions/debt/PayoffEngine.h"

#include <algorithm>
#include <numeric>

namespace fenlark::localbackend::payoff {

std::optional<Method> methodNamed(QStringView key)
{
    if (key == u"avalanche")
        return Method::Avalanche;
    if (key == u"snowball")
        return Method::Snowball;
    return std::nullopt;
}

const char *methodKey(Method method) { return method == Method::Snowball ? "snowball" : "avalanche"; }

double startingRate(const Debt &debt) { return debt.promoMonths > 0 ? debt.promoRate : debt.rate; }

double derivedPayment(double balance, double ratePercent)
{
    return std::max(25.0, balance * ratePercent / 1200.0 + balance * 0.01);
}

namespace {

// Whether `a` comes before `b` in the method's order, given the balances and rates of the
// moment; ties keep the debts' own order.
bool before(const std::vector<double> &balance, const std::vector<double> &rate, Method method, int a, int b)
{
    if (method == Method::Snowball)
        return balance[a] != balance[b] ? balance[a] < balance[b] : a < b;
    return rate[a] != rate[b] ? rate[a] > rate[b] : a < b;
}

template <Method M>
Totals runBy(std::span<const Debt> debts, double extra, std::vector<Outcome> *outcomes, const MonthSink *sink)
{
    const int n = int(debts.size());
    Totals totals;
    std::vector<double> balance(n), rate(n), monthlyRate(n), payment(n);
    std::vector<MonthRow> rows(n);
    // The debts whose promotional rate ends, by the last month it is charged in.
    std::vector<std::pair<int, int>> promoEnds;
    // The open debts in their own order and in the method's; a debt paid off leaves both, and
    // its row is cleared the month after.
    std::vector<int> open, order, cleared;
    open.reserve(n);
    cleared.reserve(n);
    double budget = std::max(0.0, extra);
    for (int i = 0; i < n; ++i) {
        balance[i] = std::max(0.0, debts[i].balance);
        rate[i] = startingRate(debts[i]);
        monthlyRate[i] = rate[i] / 1200.0;
        payment[i] = std::max(0.0, debts[i].payment);
        if (debts[i].promoMonths > 0)
            promoEnds.emplace_back(debts[i].promoMonths, i);
        // A debt paid already frees nothing: its payment is not being made.
        if (balance[i] > kPaidOff) {
            budget += payment[i];
            open.push_back(i);
        }
    }
    if (outcomes)
        outcomes->assign(n, Outcome{});
    order = open;
    // Kept in locals, and added up as the payments are made: added up through `totals`, or in a
    // pass of their own, every row would wait on the one before it.
    double interest = 0, paid = 0;
    std::sort(promoEnds.begin(), promoEnds.end());
    std::size_t nextPromoEnd = 0;
    const auto first = [&](int a, int b) { return before(balance, rate, M, a, b); };
    // The avalanche order changes only when a promotional rate ends; the snowball one is kept by
    // an insertion pass each month, which costs one look per debt while the order holds.
    std::sort(order.begin(), order.end(), first);
    while (!open.empty() && totals.months < kHorizonMonths) {
        ++totals.months;
        if (nextPromoEnd < promoEnds.size() && promoEnds[nextPromoEnd].first < totals.months) {
            for (; nextPromoEnd < promoEnds.size() && promoEnds[nextPromoEnd].first < totals.months; ++nextPromoEnd) {
                const int i = promoEnds[nextPromoEnd].second;
                rate[i] = debts[i].rate;
                monthlyRate[i] = rate[i] / 1200.0;
            }
            if constexpr (M == Method::Avalanche)
                std::sort(order.begin(), order.end(), first);
        }
        for (int i : cleared)
            rows[i] = {};
        cleared.clear();
        // The snowball walks its own order, so the same pass sees where the payments moved a
        // debt before the one ahead of it; only that stretch of the order is mended.
        std::size_t firstMoved = 0, lastMoved = 0;
        double previousBalance = -1;
        // The budget holds the payment of every debt still open, so the payments never run it
        // short and each is made in full: no debt waits on what the one before it left.
        double spent = 0;
        const std::vector<int> &walk = M == Method::Snowball ? order : open;
        for (std::size_t k = 0; k < walk.size(); ++k) {
            const int i = walk[k];
            MonthRow &row = rows[i];
            const double charge = balance[i] * monthlyRate[i];
            const double owed = balance[i] + charge;
            const double pay = std::min(payment[i], owed);
            balance[i] = owed - pay;
            row.interest = charge;
            row.payment = pay;
            spent += pay;
            interest += charge;
            if constexpr (M == Method::Snowball) {
                // A tie counts too (the mending decides it by `before`); kept without a branch,
                // which a debt-month would mispredict.
                const double now = balance[i];
                const bool behind = now <= previousBalance;
                lastMoved = behind ? k : lastMoved;
                firstMoved = behind && firstMoved == 0 ? k : firstMoved;
                previousBalance = now;
            }
        }
        paid += spent;
        double left = budget - spent;
        if constexpr (M == Method::Snowball)
            // Past the last debt that moved, the rest were in order: the mending stops at the first
            // that needs no move.
            for (std::size_t k = firstMoved; firstMoved && k < order.size(); ++k) {
                if (k > lastMoved && !first(order[k], order[k - 1]))
                    break;
                for (std::size_t j = k; j > 0 && first(order[j], order[j - 1]); --j)
                    std::swap(order[j], order[j - 1]);
            }
        for (int i : order) {
            if (left <= kPaidOff)
                break;
            if (balance[i] <= kPaidOff)
                continue;
            const double pay = std::min(balance[i], left);
            balance[i] -= pay;
            rows[i].payment += pay;
            left -= pay;
            paid += pay;
        }
        for (int i : open) {
            MonthRow &row = rows[i];
            row.balance = std::max(0.0, balance[i]);
            if (balance[i] <= kPaidOff) {
                cleared.push_back(i);
                if (outcomes)
                    (*outcomes)[i].payoffMonth = totals.months;
            }
        }
        if (sink)
            (*sink)(totals.months, rows);
        if (!cleared.empty()) {
            const auto isPaid = [&](int i) { return balance[i] <= kPaidOff; };
            std::erase_if(open, isPaid);
            std::erase_if(order, isPaid);
        }
    }
    totals.interest = interest;
    totals.paid = paid;
    totals.allPaidOff = open.empty();
    return totals;
}

} // namespace

Totals run(std::span<const Debt> debts, Method method, double extra, std::vector<Outcome> *outcomes, const MonthSink *sink)
{
    return method == Method::Snowball ? runBy<Method::Snowball>(debts, extra, outcomes, sink)
                                      : runBy<Method::Avalanche>(debts, extra, outcomes, sink);
}

int monthsAlone(const Debt &debt)
{
    double balance = std::max(0.0, debt.balance);
    const double payment = std::max(0.0, debt.payment);
    double monthlyRate = startingRate(debt) / 1200.0;
    int months = 0;
    // Alone, the budget is the debt's own payment: nothing is left over for a second pass.
    while (balance > kPaidOff && months < kHorizonMonths) {
        if (++months == debt.promoMonths + 1)
            monthlyRate = debt.rate / 1200.0;
        const double owed = balance + balance * monthlyRate;
        balance = owed - std::min(payment, owed);
    }
    return months;
}

void monthsAloneEach(std::span<const Debt> debts, std::span<int> months)
{
    constexpr std::size_t kLanes = 8;
    std::size_t first = 0;
    for (; first + kLanes <= debts.size(); first += kLanes) {
        // The same sums in the same order as monthsAlone, lane by lane.
        double balance[kLanes], payment[kLanes], monthlyRate[kLanes];
        int count[kLanes];
        for (std::size_t k = 0; k < kLanes; ++k) {
            const Debt &debt = debts[first + k];
            balance[k] = std::max(0.0, debt.balance);
            payment[k] = std::max(0.0, debt.payment);
            monthlyRate[k] = startingRate(debt) / 1200.0;
            count[k] = 0;
        }
        for (bool open = true; open;) {
            open = false;
            for (std::size_t k = 0; k < kLanes; ++k) {
                if (!(balance[k] > kPaidOff && count[k] < kHorizonMonths))
                    continue;
                open = true;
                if (++count[k] == debts[first + k].promoMonths + 1)
                    monthlyRate[k] = debts[first + k].rate / 1200.0;
                const double owed = balance[k] + balance[k] * monthlyRate[k];
                balance[k] = owed - std::min(payment[k], owed);
            }
        }
        for (std::size_t k = 0; k < kLanes; ++k)
            months[first + k] = count[k];
    }
    for (; first < debts.size(); ++first)
        months[first] = monthsAlone(debts[first]);
}

int firstTarget(std::span<const Debt> debts, Method method)
{
    const int n = int(debts.size());
    std::vector<double> balance(n), rate(n);
    for (int i = 0; i < n; ++i) {
        balance[i] = std::max(0.0, debts[i].balance);
        rate[i] = startingRate(debts[i]);
    }
    int first = -1;
    for (int i = 0; i < n; ++i)
        if (balance[i] > kPaidOff && (first < 0 || before(balance, rate, method, i, first)))
            first = i;
    return first;
}

std::vector<int> payoffOrder(std::span<const Debt> debts, Method method)
{
    const int n = int(debts.size());
    std::vector<double> balance(n), rate(n);
    for (int i = 0; i < n; ++i) {
        balance[i] = std::max(0.0, debts[i].balance);
        rate[i] = startingRate(debts[i]);
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto paid = [&](int i) { return balance[i] <= kPaidOff; };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return paid(a) != paid(b) ? paid(b) : before(balance, rate, method, a, b);
    });
    return order;
}

} // namespace fenlark::localbackend::payoff
