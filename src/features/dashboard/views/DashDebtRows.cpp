/*
 * Turns the loaded debts and their totals into display rows with finished, translated text.
 * debtSection() keeps the active debts, counts those with missing inputs, and lets that count
 * decide the warning tones, the asterisk on the average rate and whether the interest row appears.
 * aprNote() makes the same count for the line under the average. The functions keep no state, and
 * the totals are shown as given, not recomputed from the list.
 */
#include "features/dashboard/views/DashDebtRows.h"

#include "features/dashboard/rules/DashboardRules.h"
#include "ui/DateText.h"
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
    // NaN and infinite amounts skip the formatter and come out as $0.00, as does any amount it
    // turns into empty text.
    const std::string text = std::isfinite(amount) ? ui::MoneyText::full(amount).toStdString() : std::string();
    return text.empty() ? std::string("$0.00") : text;
}

std::string oneDecimal(double value)
{
    // snprintf stops at 63 characters and ends the text itself, so a huge value is cut short and
    // cannot overrun the buffer. Rounding is to one decimal: 19.99 gives 20.0.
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
    // Missing inputs come before the high-rate note: with two incomplete debts and an average of
    // 22, only the estimate warning is returned.
    const std::int64_t k = needingInputs(activeDebts);
    if (k > 0) {
        if (isWarning)
            *isWarning = true;
        // The count goes in as the plural argument, which fills %n and lets the translation choose
        // its singular or plural form.
        return QCoreApplication::translate("Dashboard", "Estimate \u00B7 %n debt(s) missing a real APR or payment", nullptr,
                                           int(k))
            .toStdString();
    }
    // The limit is exclusive: an average of 15 gives no note, 15.1 does. The average comes from
    // the totals and not from this list, so the list must be checked for emptiness before its
    // first element is read.
    if (totals.weightedAverageAPR > 15 && !activeDebts.empty()) {
        // The first of the highest rates, zero balances included.
        auto top = activeDebts.begin();
        // The strict comparison keeps the earlier debt on a tie: rates of 19, 24 and 24 pick the
        // second entry.
        for (auto it = activeDebts.begin(); it != activeDebts.end(); ++it)
            if (it->aprShown() > top->aprShown())
                top = it;
        // Both values go into one arg() call, which replaces in a single pass. With chained calls,
        // a debt name containing %2 would itself be filled in.
        return QCoreApplication::translate("Dashboard", "%1 carries %2% \u2014 extra payments there save the most")
            .arg(QString::fromStdString(top->name), QString::fromStdString(oneDecimal(top->aprShown())))
            .toStdString();
    }
    return {};
}

DebtSectionView debtSection(bool hasLoadedDebts, bool hasLoadedSummary, const std::vector<DebtItem> &debts, const DebtTotals &totals,
                            const std::string &selectedDebtId)
{
    DebtSectionView view;
    // Both flags are needed, since the rows mix the debt list with the totals. Until then the view
    // is hidden and has no title or rows.
    if (!hasLoadedDebts || !hasLoadedSummary)
        return view;
    view.isShown = true;
    std::vector<DebtItem> active;
    std::copy_if(debts.begin(), debts.end(), std::back_inserter(active), [](const DebtItem &d) { return d.isActive; });
    // Inactive debts alone also lead here, so the invitation can show although the store holds
    // debts.
    if (active.empty()) {
        view.title = QCoreApplication::translate("Dashboard", "Debt").toStdString();
        DebtDisplayRow row;
        row.id = "debt-empty";
        row.kind = DebtDisplayRow::Kind::empty;
        row.title = QCoreApplication::translate("Dashboard", "No debts tracked").toStdString();
        row.subtitle = QCoreApplication::translate("Dashboard", "Track a debt").toStdString();
        row.chevron = true;
        view.rows.push_back(std::move(row));
        return view;
    }

    // Counts every active debt, not just the ones topDebts() picks for rows of their own.
    view.title = QCoreApplication::translate("Dashboard", "Debt \u00B7 %1").arg(active.size()).toStdString();
    const std::int64_t k = needingInputs(active);
    const auto top = DashboardRules::topDebts(active);
    // A single debt with missing inputs hides the interest row, and so does a total of zero.
    const bool showsInterest = k == 0 && totals.totalInterestIfMinimums > 0;

    DebtDisplayRow total;
    total.id = "debt-total";
    total.kind = DebtDisplayRow::Kind::total;
    total.iconName = "wallet";
    total.tone = "muted";
    total.title = QCoreApplication::translate("Dashboard", "Total debt").toStdString();
    total.subtitle = QCoreApplication::translate("Dashboard", "%1/mo in minimums").arg(QString::fromStdString(money(totals.totalMinimumPayments))).toStdString();
    total.trailingText = money(totals.totalDebt);
    total.showsDivider = true;
    view.rows.push_back(std::move(total));

    DebtDisplayRow apr;
    apr.id = "debt-apr";
    apr.kind = DebtDisplayRow::Kind::apr;
    apr.iconName = "percent";
    apr.tone = k > 0 ? "warning" : "muted";
    apr.title = QCoreApplication::translate("Dashboard", "Average APR").toStdString();
    bool noteIsWarning = false;
    // The high-rate note leaves noteIsWarning false, so it is drawn in the row's own colour.
    apr.subtitle = aprNote(active, totals, &noteIsWarning);
    apr.subtitleTone = noteIsWarning ? "warning" : "";
    // The asterisk marks the average as an estimate: 18.24 with one incomplete debt reads 18.2%*.
    apr.trailingText = oneDecimal(totals.weightedAverageAPR) + "%" + (k > 0 ? "*" : "");
    // A divider needs a row beneath it, here either the interest row or the first debt.
    apr.showsDivider = showsInterest || !top.empty();
    view.rows.push_back(std::move(apr));

    if (showsInterest) {
        DebtDisplayRow interest;
        interest.id = "debt-interest";
        interest.kind = DebtDisplayRow::Kind::interest;
        interest.iconName = "trending-up";
        interest.tone = "muted";
        interest.title = QCoreApplication::translate("Dashboard", "Interest at minimums").toStdString();
        interest.subtitle = QCoreApplication::translate("Dashboard", "Over the life of these debts").toStdString();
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
        row.iconName = d.isCreditCard ? "credit-card" : "landmark";
        row.tone = needsInputs ? "warning" : "muted";
        row.title = d.name;
        if (needsInputs) {
            row.subtitle = QCoreApplication::translate("Dashboard", "Missing a real APR or payment").toStdString();
            row.subtitleTone = "warning";
        } else {
            const QString rate = QString::fromStdString(oneDecimal(d.aprShown())), payment = QString::fromStdString(money(d.minimumPayment));
            // The percent sign right after %1 is literal text, so a rate of 4.9 reads 4.9%. With a
            // promo end date the same shown rate is labelled as promotional and the date is added.
            row.subtitle = (d.promoEndsOn ? QCoreApplication::translate("Dashboard", "%1% promo APR until %2 \u00B7 %3/mo")
                                                .arg(rate, ui::DateText::dayWithYear(ui::DateText::dayOfKey(std::string_view(*d.promoEndsOn))), payment)
                                          : QCoreApplication::translate("Dashboard", "%1% APR \u00B7 %2/mo").arg(rate, payment))
                               .toStdString();
        }
        row.trailingText = money(d.currentBalance);
        // Both templates take the name as %1 and the balance as %2, so one arg() call serves
        // either; a new wording must keep that order.
        row.accessibilityLabel = (needsInputs ? QCoreApplication::translate("Dashboard", "%1, balance %2, missing a real APR or payment. Open debt")
                                              : QCoreApplication::translate("Dashboard", "%1, balance %2. Open debt"))
                                     .arg(QString::fromStdString(d.name), QString::fromStdString(money(d.currentBalance)))
                                     .toStdString();
        // An empty selection means no panel is open and must not match a debt, not even one with
        // an empty id.
        row.isSelected = !selectedDebtId.empty() && selectedDebtId == d.id;
        // The last row has no divider: with three debts, i = 2 compares 3 < 3.
        row.showsDivider = i + 1 < top.size();
        view.rows.push_back(std::move(row));
    }
    return view;
}

} // namespace fenlark::dashboard::DashDebtRows
