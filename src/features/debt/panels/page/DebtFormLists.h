#pragma once

#include "features/debt/exports/DebtKinds.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::debt {

namespace debtpicker {
Q_NAMESPACE
QML_NAMED_ELEMENT(DebtPicker)

// The one inline picker of a debt form that is open.
enum class DebtPicker { None, Type, Account, DueDay, Date };
Q_ENUM_NS(DebtPicker)
} // namespace debtpicker

using debtpicker::DebtPicker;

// One choice of an inline picker: a kind, an account ("" for none) or a day.
struct DebtOptionRow
{
    QString key;
    QString label;
    bool isSelected = false;

    bool operator==(const DebtOptionRow &) const = default;
};

// The one role table of every picker list.
listmodel::KeyedList<DebtOptionRow>::Roles debtOptionRoles();
// The seven kinds, the stored one (if one of them) selected.
std::vector<DebtOptionRow> debtTypeRows(DebtType selected);
// Days 1 to 31, `day` selected.
std::vector<DebtOptionRow> debtDueDayRows(int day);
// The picker after a click on `picker`'s row: closed when it was open, else that one alone.
DebtPicker debtToggledPicker(DebtPicker open, DebtPicker picker);

} // namespace fenlark::debt
