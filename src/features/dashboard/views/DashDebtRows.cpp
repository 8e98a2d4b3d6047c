#include "features/dashboard/views/DashDebtRows.h"

#include "features/dashboard/rules/DashboardRules.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace fenlark::dashboard::DashDebtRows {

namespace {

std::string money(double amount)
{
    const std::string text = std::isfinite(amount) ? ui::MoneyText::full(amount).toStdString() : std::string();
    return text.empty() ? std::string("$0.00") : text;
}

std::string oneDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

std::int64_t needingInputs(const std::vector<DebtItem> &debts)
{
    return std::count_if(debts.begin(), debts.end(), DashboardRules::debtNeedsInputs);
}

} // namespace

std::string aprNote(const std::vector<DebtItem> &activeDebts, const DebtTotals &totals, bool *isWarning)
{
    if (isWarning)
        *isWarning = false;
    const std::int64_t k = needingInputs(activeDebts);
    if (k > 0) {
        if (isWarning)
            *isWarning = true;
        return QCoreApplication::translate("Dashboard", "Estimate \u00B7 %n debt(s) missing a real APR or payment", nullptr,
                                           int(k))
            .toStdString();
    }
    if (totals.weightedAverageAPR > 15 && !activeDebts.empty()) {
        // The first of the highest rates, zero balances included.
        auto top = activeDebts.begin();
        for (auto it = activeDebts.begin(); it != activeDebts.end(); ++it)
            if (it->interestRate > top->interestRate)
                top = it;
        return top->name + " carries " + oneDecimal(top->interestRate) + "% \u2014 extra payments there save the most";
    }
    return {};
}

DebtSectionView debtSection(bool hasLoadedDebts, bool hasLoadedSummary, const std::vector<DebtItem> &debts, const DebtTotals &totals,
                            const std::string &selectedDebtId)
{
    DebtSectionView view;
    if (!hasLoadedDebts || !hasLoadedSummary)
        return view;
    view.isShown = true;
    std::vector<DebtItem> active;
    std::copy_if(debts.begin(), debts.end(), std::back_inserter(active), [](const DebtItem &d) { return d.isActive; });
    if (active.empty()) {
        view.title = "Debt";
        DebtDisplayRow row;
        row.id = "debt-empty";
        row.kind = DebtDisplayRow::Kind::empty;
        row.title = "No debts tracked";
        row.subtitle = "Track a debt";
        row.chevron = true;
        view.rows.push_back(std::move(row));
        return view;
    }

    view.title = "Debt \u00B7 " + std::to_string(active.size());
    const std::int64_t k = needingInputs(active);
    const auto top = DashboardRules::topDebts(active);
    const bool showsInterest = k == 0 && totals.totalInterestIfMinimums > 0;

    DebtDisplayRow total;
    total.id = "debt-total";
    total.kind = DebtDisplayRow::Kind::total;
    total.iconName = "wallet";
    total.tone = "muted";
    total.title = "Total debt";
    total.subtitle = money(totals.totalMinimumPayments) + "/mo in minimums";
    total.trailingText = money(totals.totalDebt);
    total.showsDivider = true;
    view.rows.push_back(std::move(total));

    DebtDisplayRow apr;
    apr.id = "debt-apr";
    apr.kind = DebtDisplayRow::Kind::apr;
    apr.iconName = "percent";
    apr.tone = k > 0 ? "warning" : "muted";
    apr.title = "Average APR";
    bool noteIsWarning = false;
    apr.subtitle = aprNote(active, totals, &noteIsWarning);
    apr.subtitleTone = noteIsWarning ? "warning" : "";
    apr.trailingText = oneDecimal(totals.weightedAverageAPR) + "%" + (k > 0 ? "*" : "");
    apr.showsDivider = showsInterest || !top.empty();
    view.rows.push_back(std::move(apr));

    if (showsInterest) {
        DebtDisplayRow interest;
        interest.id = "debt-interest";
        interest.kind = DebtDisplayRow::Kind::interest;
        interest.iconName = "trending-up";
        interest.tone = "muted";
        interest.title = "Interest at minimums";
        interest.subtitle = "Over the life of these debts";
        interest.trailingText = money(totals.totalInterestIfMinimums);
        interest.showsDivider = !top.empty();
        view.rows.push_back(std::move(interest));
    }

    for (std::size_t i = 0; i < top.size(); ++i) {
        const DebtItem &d = top[i];
        const bool needsInputs = DashboardRules::debtNeedsInputs(d);
        DebtDisplayRow row;
        row.id = "debt-" + d.id;
        row.kind = DebtDisplayRow::Kind::debt;
        row.debtId = d.id;
        row.iconName = d.type == "Credit Card" ? "credit-card" : "landmark";
        row.tone = needsInputs ? "warning" : "muted";
        row.title = d.name;
        if (needsInputs) {
            row.subtitle = "Missing a real APR or payment";
            row.subtitleTone = "warning";
        } else {
            row.subtitle = oneDecimal(d.interestRate) + "% APR \u00B7 " + money(d.minimumPayment) + "/mo";
        }
        row.trailingText = money(d.currentBalance);
        row.accessibilityLabel = d.name + ", balance " + money(d.currentBalance)
                               + (needsInputs ? ", missing a real APR or payment" : "") + ". Open debt";
        row.isSelected = !selectedDebtId.empty() && selectedDebtId == d.id;
        row.showsDivider = i + 1 < top.size();
        view.rows.push_back(std::move(row));
    }
    return view;
}

} // namespace fenlark::dashboard::DashDebtRows
