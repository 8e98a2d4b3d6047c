/*
 * Builds the rows behind the debt forms' inline pickers and works out which picker a click leaves
 * open.
 */
#include "features/debt/panels/page/DebtFormLists.h"

#include "features/debt/rules/DebtFormRules.h"

namespace fenlark::debt {

listmodel::KeyedList<DebtOptionRow>::Roles debtOptionRoles()
{
    using listmodel::field;
    return {{"key", field<&DebtOptionRow::key>}, {"label", field<&DebtOptionRow::label>}, {"isSelected", field<&DebtOptionRow::isSelected>}};
}

std::vector<DebtOptionRow> debtTypeRows(DebtType selected)
{
    std::vector<DebtOptionRow> rows;
    for (const DebtType type : kDebtTypes)
        rows.push_back({QString::fromLatin1(records::spelling(type)), label(type), type == selected});
    return rows;
}

std::vector<DebtOptionRow> debtDueDayRows(int day)
{
    std::vector<DebtOptionRow> rows;
    // A day outside 1 to 31, such as 0, gives a list with nothing selected.
    for (int d = 1; d <= 31; ++d)
        rows.push_back({QString::number(d), QString::number(d), d == day});
    return rows;
}

// With DueDay open, a click on DueDay gives None and one on Type gives Type.
DebtPicker debtToggledPicker(DebtPicker open, DebtPicker picker) { return open == picker ? DebtPicker::None : picker; }

} // namespace fenlark::debt
