#pragma once

#include <QString>

namespace fenlark::transactionforms {

// One row of an inline chooser. Accounts leave colour and icon empty; a category's colour is
// "#RRGGBB" or empty where the stored text is none.
struct ChoiceRow
{
    QString id;
    QString name;
    QString subtitle;
    QString color;
    QString icon;
    bool isSelected = false;
    bool operator==(const ChoiceRow &) const = default;
};

} // namespace fenlark::transactionforms
