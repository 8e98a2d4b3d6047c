/*
 * Turns one category line into what its row writes. An ordered chain of conditions picks exactly
 * one status, so a line that meets several shows only the first. The amounts, the recurring note
 * and the budget button are then worked out independently of that choice. Nothing is kept between
 * calls: equal input gives equal texts for the same locale and translations.
 */
#include "features/categories/rules/CategoryRowTexts.h"

#include "backend/records/QtText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::categories {

namespace {

// Carries tr() with the translation context "CategoryRow". Translations are looked up under that
// name, so renaming it detaches them.
struct RowTextTr
{
    Q_DECLARE_TR_FUNCTIONS(CategoryRow)
};

} // namespace

CategoryRowTexts categoryRowTexts(const CategoryLine &line)
{
    using Style = CategoryRowTexts::Style;
    using ui::MoneyText::full;
    CategoryRowTexts t;
    const double budget = line.budget();
    const bool hasBudget = budget > 0;
    // Must stay ahead of the overspending test: a month a planned bill covers reads as on plan
    // even when its spending exceeds the budget.
    if (line.annualBillCovers()) {
        t.status = RowTextTr::tr("Annual bill \u00B7 on plan");
        t.statusTooltip = RowTextTr::tr("%1 of this month is a planned annual/quarterly bill you're reserving for \u2014 on plan for the year.")
                              .arg(full(line.annualBill->lumpAmount));
        t.statusStyle = Style::Positive;
        t.statusBold = true;
    } else if (line.isOver()) {
        t.status = RowTextTr::tr("%1 over (%2)").arg(full(line.spent - budget), line.overPercentText());
        t.statusStyle = Style::Negative;
        t.statusBold = true;
        t.statusIsFigure = true;
    } else if (!line.isIncome() && !hasBudget && line.spent > 0) {
        t.status = RowTextTr::tr("No budget set");
        t.statusStyle = Style::Warning;
        t.statusBold = true;
    } else if (!line.isIncome() && !hasBudget && line.spent < 0) {
        // Negative spending means refunds outweigh purchases. The style stays at its Tertiary
        // default.
        t.status = RowTextTr::tr("Refunds exceed spending");
    } else if (!hasBudget) {
        // What is left without a budget: income lines, and lines with exactly zero spending.
        t.status = RowTextTr::tr("No budget");
    } else if (std::abs(line.rollover) >= 0.005) {
        // A rollover under half a cent either way would show as zero, so it falls through to the
        // later rules. The sign is its own argument and the amount a magnitude: base 200 with
        // rollover -15.5 reads as 200 base, a minus sign, 15.5 rollover.
        t.status = RowTextTr::tr("%1 base %2 %3 rollover")
                       .arg(full(line.baseBudget), line.rollover >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212"),
                            full(std::abs(line.rollover)));
        t.statusIsFigure = true;
    } else if (!line.isIncome() && line.spent / budget >= 0.9) {
        // The divisor is positive here, since every line without a budget was taken by an earlier
        // branch. The bound is inclusive: 225 spent of 250 gives 0.9 and reads "90% used".
        t.status = RowTextTr::tr("%1% used").arg(wholeNumber(line.spent / budget * 100));
        t.statusStyle = Style::Warning;
        t.statusBold = true;
        t.statusIsFigure = true;
    } else {
        // A single space rather than an empty string, so the status is non-empty in every branch.
        t.status = QStringLiteral(" ");
    }

    t.spentText = full(line.spent);
    t.budgetText = hasBudget ? full(budget) : QString();
    // False only without a budget and with zero or negative spending.
    t.spentIsInk = hasBudget || line.spent > 0;
    if (line.recurringLoad && line.recurringLoad->monthlyCommitted > 0)
        t.recurringNote = RowTextTr::tr("\u2248 %1/mo committed \u00B7 %2 recurring")
                              .arg(full(line.recurringLoad->monthlyCommitted))
                              .arg(line.recurringLoad->seriesCount);
    t.budgetButton = hasBudget ? RowTextTr::tr("Edit budget") : RowTextTr::tr("Set budget");
    t.budgetButtonAlwaysShown = !line.isIncome() && !hasBudget && line.spent > 0;
    // A line without a scope compares unequal and gets the household wording.
    const bool personal = line.scope == std::optional<std::string>("personal");
    t.budgetButtonAccessibleName = (hasBudget ? (personal ? RowTextTr::tr("Edit %1 personal budget and rollover")
                                                          : RowTextTr::tr("Edit %1 household budget and rollover"))
                                              : (personal ? RowTextTr::tr("Set %1 personal budget and rollover")
                                                          : RowTextTr::tr("Set %1 household budget and rollover")))
                                       .arg(records::qstr(line.category.name));
    return t;
}

} // namespace fenlark::categories
