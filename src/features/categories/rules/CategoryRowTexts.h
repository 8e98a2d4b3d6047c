#pragma once

#include "features/categories/rules/CategoryLine.h"

#include <QString>

namespace fenlark::categories {

// What one category row writes: its status (the first rule that applies), its amounts, the
// recurring note and the budget button.
struct CategoryRowTexts
{
    enum class Style { Positive, Negative, Warning, Tertiary };

    QString status;
    QString statusTooltip;
    Style statusStyle = Style::Tertiary;
    bool statusBold = false;
    bool statusIsFigure = false; // the figure face, else the text face
    QString spentText;
    QString budgetText; // empty without a budget
    bool spentIsInk = false;
    QString recurringNote; // empty without one
    QString budgetButton;
    bool budgetButtonAlwaysShown = false;
    QString budgetButtonAccessibleName;

    bool operator==(const CategoryRowTexts &) const = default;
};

CategoryRowTexts categoryRowTexts(const CategoryLine &line);

} // namespace fenlark::categories
