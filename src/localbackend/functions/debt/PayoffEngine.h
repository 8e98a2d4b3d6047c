#pragma once

#include <QStringView>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace fenlark::localbackend::payoff {

// Highest rate first, or smallest balance first.
enum class Method { Avalanche, Snowball };

// "avalanche" or "snowball"; nothing for any other text.
std::optional<Method> methodNamed(QStringView key);
const char *methodKey(Method method);

// Months after which a plan counts as never paying off.
constexpr int kHorizonMonths = 600;
// Balances at or below this count as paid.
constexpr double kPaidOff = 0.005;

struct Debt {
    double balance = 0;
    double rate = 0;    // annual, in percent
    double payment = 0; // the monthly payment the plan makes at least
    // A promotional rate charged instead of `rate` in the first `promoMonths` months.
    double promoRate = 0;
    int promoMonths = 0;
};

// The annual rate a debt is charged in its first month.
double startingRate(const Debt &debt);

// One debt's month: its balance after the month, what was paid and the interest charged.
struct MonthRow {
    double balance = 0, payment = 0, interest = 0;
};

// What a run came to for one debt: the month it was paid off in (1 is the first month), 0 when
// it was paid already or never within the horizon.
struct Outcome {
    int payoffMonth = 0;
};

struct Totals {
    double interest = 0, paid = 0;
    int months = 0;
    bool allPaidOff = true;
};

// The payment a debt without a usable minimum gets: a month's interest and 1 % of the balance,
// at least 25.
double derivedPayment(double balance, double ratePercent);

// Receives each month's rows in the debts' order; the rows are the run's own buffer, reused from
// month to month.
using MonthSink = std::function<void(int month, std::span<const MonthRow> rows)>;

// Month by month: interest is charged (a promotional rate while it lasts), every debt gets its payment, and what is left of the
// monthly budget (the payments and `extra`, freed payments rolling over) goes to the open debts
// in the method's order (the avalanche's by the rates in effect). Allocates only before the first month. `outcomes`, when given, gets one
// entry per debt; `sink`, when given, every month.
Totals run(std::span<const Debt> debts, Method method, double extra, std::vector<Outcome> *outcomes = nullptr,
           const MonthSink *sink = nullptr);

// The months `run` takes over this debt alone with no extra: each debt's own payoff estimate,
// counted without the run's buffers and orders.
int monthsAlone(const Debt &debt);
// monthsAlone of each debt into `months` (as many), several debts a step: each one's months are
// a chain of sums that waits on the one before, and the debts' chains overlap.
void monthsAloneEach(std::span<const Debt> debts, std::span<int> months);

// The open debt a run's extra goes to first: the highest rate charged now, or the smallest
// balance; -1 when every debt is paid.
int firstTarget(std::span<const Debt> debts, Method method);

// The debts in the order the method pays them down at the start: the open ones by the rate
// charged now or by balance (so the first is `firstTarget`), those paid already last. A debt with
// a low minimum may be paid off sooner than its place says; the order is the method's, not the
// calendar's.
std::vector<int> payoffOrder(std::span<const Debt> debts, Method method);

} // namespace fenlark::localbackend::payoff
