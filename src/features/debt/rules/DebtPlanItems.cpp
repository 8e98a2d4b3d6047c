/*
 * Builds the plan's debt rows and works out what a nudged run would gain over the plan. Without a
 * run the rows are the active debts by balance; with one they follow the run's order and take its
 * payments and payoff dates. Both paths start from itemOf, and the caller passes in the time, so
 * all rows judge their promotions at the same moment.
 */
#include "features/debt/rules/DebtPlanItems.h"

#include "backend/records/QtText.h"
#include "features/debt/rules/DebtInputRules.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace fenlark::debt {

namespace {

// Fills in what the debt alone can tell. The payment starts as the minimum; debtPlanItems replaces
// it, and adds the target mark and payoff date, when there is a run.
DebtPlanItem itemOf(const DebtItem &debt, const QDateTime &now)
{
    DebtPlanItem item;
    item.key = records::qstr(debt.id);
    item.name = debt.linkedAccount ? records::qstr(debt.linkedAccount->name) : records::qstr(debt.name);
    item.type = debt.type;
    item.balance = debt.currentBalance;
    item.progressPercent = debt.progressPercent;
    item.currentApr = debtCurrentApr(debt, now);
    // Only the date part is kept: "2025-06-30T00:00:00Z" gives "2025-06-30".
    if (debtPromotionApplies(debt, now) && debt.promoAprEndDate)
        item.promoEndsOn = records::qstr(*debt.promoAprEndDate).left(10);
    item.paymentUsed = debt.minimumPayment;
    item.inputsPrompt = debtInputsPrompt(debt);
    item.attentionCount = debtAttentionCount(debt);
    return item;
}

} // namespace

double debtCurrentApr(const DebtItem &debt, const QDateTime &now)
{
    if (debt.currentApr)
        return *debt.currentApr;
    if (debtPromotionApplies(debt, now))
        return std::max(*debt.promoApr, 0.0);
    return debt.interestRate;
}

bool debtPromotionApplies(const DebtItem &debt, const QDateTime &now)
{
    // A stored answer, yes or no, settles the question before any dates are compared.
    if (debt.promoAprApplies)
        return *debt.promoAprApplies;
    if (debt.promoApr && debt.promoAprEndDate && debt.promoAprEndDate->size() >= 7) {
        const QDate today = now.toTimeZone(QTimeZone::utc()).date();
        const QString current = QStringLiteral("%1-%2").arg(today.year(), 4, 10, QLatin1Char('0')).arg(today.month(), 2, 10, QLatin1Char('0'));
        const QString end = records::qstr(std::string_view(*debt.promoAprEndDate).substr(0, 7));
        // Both sides are zero-padded year and month, so text order is date order. The end month
        // itself is already outside: an end of "2025-06-30" applies through May 2025 in UTC, not
        // in June.
        return current < end;
    }
    return false;
}

std::vector<DebtPlanItem> debtPlanItems(const std::vector<DebtItem> &activeDebts,
                                        const std::optional<DebtComparison::MethodRun> &run, const QDateTime &now)
{
    std::vector<DebtPlanItem> items;
    if (!run) {
        std::vector<const DebtItem *> order;
        for (const DebtItem &debt : activeDebts)
            order.push_back(&debt);
        // Largest balance first; the stable sort keeps equal balances in the order they came.
        std::stable_sort(order.begin(), order.end(),
                         [](const DebtItem *a, const DebtItem *b) { return a->currentBalance > b->currentBalance; });
        for (const DebtItem *debt : order)
            items.push_back(itemOf(*debt, now));
        return items;
    }
    // The keys and pointers refer into activeDebts, so nothing is copied and the map is valid only
    // while that vector is unchanged.
    std::unordered_map<std::string_view, const DebtItem *> byId;
    for (const DebtItem &debt : activeDebts)
        byId.emplace(std::string_view(debt.id), &debt); // the first of a repeated id wins
    std::optional<std::string_view> target;
    // The target is the run's first debt that opens with more than half a cent. It is chosen
    // before matching, so if it is not among the active debts no row is marked.
    for (const DebtComparison::Outcome &outcome : run->perDebt) {
        if (outcome.startingBalance > 0.005) {
            target = std::string_view(outcome.debtId);
            break;
        }
    }
    for (const DebtComparison::Outcome &outcome : run->perDebt) {
        const auto found = byId.find(std::string_view(outcome.debtId));
        // Rows need both sides: an outcome without an active debt is skipped, and an active debt
        // the run leaves out gets no row.
        if (found == byId.end())
            continue;
        const DebtItem &debt = *found->second;
        DebtPlanItem item = itemOf(debt, now);
        // A linked debt keeps its account's name; the others take the name the run carries.
        if (!debt.linkedAccount)
            item.name = records::qstr(outcome.name);
        item.isFirstTarget = target && *target == std::string_view(outcome.debtId);
        item.paymentUsed = outcome.paymentUsed;
        item.paymentWasDerived = outcome.paymentWasDerived;
        if (outcome.payoffDate)
            item.payoffDate = records::qstr(*outcome.payoffDate);
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<DebtNudge> debtNudge(const DebtComparison::MethodRun &plan, const std::optional<DebtComparison::MethodRun> &nudged)
{
    if (!nudged)
        return std::nullopt;
    if (plan.allPaidOff) {
        // A plan of 60 months against a nudged 55 gives 5 sooner; an equal or longer run gives no
        // nudge.
        const std::int64_t months = plan.totalMonthsToPay - nudged->totalMonthsToPay;
        if (months < 1)
            return std::nullopt;
        DebtNudge nudge;
        nudge.kind = DebtNudge::Kind::Sooner;
        // Counts past what an int holds are clamped rather than wrapped.
        nudge.monthsSooner = int(std::min<std::int64_t>(months, std::numeric_limits<int>::max()));
        // Rounded to cents, so 123.456 becomes 123.46.
        nudge.interestSaved = std::round((plan.totalInterestPaid - nudged->totalInterestPaid) * 100) / 100;
        return nudge;
    }
    // The plan leaves debt unpaid here, so a nudge is worth showing only if its run clears
    // everything.
    if (!nudged->allPaidOff)
        return std::nullopt;
    DebtNudge nudge;
    nudge.kind = DebtNudge::Kind::Unlocks;
    if (nudged->debtFreeDate)
        nudge.debtFreeDate = records::qstr(*nudged->debtFreeDate);
    return nudge;
}

} // namespace fenlark::debt
