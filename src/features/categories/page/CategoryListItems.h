#pragma once

#include "features/categories/rules/CategoryGroups.h"
#include "platform/listmodel/KeyedList.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace fenlark::categories {

// One entry of a type section's column: a group's header or one of its rows.
struct CategoryListItem
{
    enum class Kind { GroupHeader, Row };

    Kind kind = Kind::Row;
    std::string id; // "group-" and the group's id, or the row's line id
    QString categoryId;
    QString name; // the group's name upper-cased, or the category's
    QString icon;
    QColor dotColor; // invalid: the page's muted ink
    bool isPersonal = false;
    QString status;
    QString statusTooltip;
    int statusStyle = 0; // CategoryRowTexts::Style
    bool statusBold = false;
    bool statusIsFigure = false;
    QString spentText;
    QString budgetText;
    bool spentIsInk = false;
    bool isOver = false; // a group header's sums in the negative ink
    bool hasPace = false;
    double paceFraction = 0;
    int paceTone = 0; // PageTone
    QString recurringNote;
    QString budgetButton;
    bool budgetButtonAlwaysShown = false;
    QString budgetButtonAccessibleName;
    bool isSelected = false;
    bool showsDivider = false;

    bool operator==(const CategoryListItem &) const = default;
};

// A group's header, then its rows; `dividerOnLast` for a row column that is not its group's last.
void appendGroupHeader(std::vector<CategoryListItem> &items, const CategoryGroup &group, bool isExpenseSection);
void appendRows(std::vector<CategoryListItem> &items, const std::vector<CategoryLine> &lines, std::size_t begin, std::size_t end,
                bool dividerOnLast, const QString &selectedCategoryId);

class CategoryListModel : public listmodel::KeyedList<CategoryListItem>
{
public:
    explicit CategoryListModel(QObject *parent = nullptr);
};

} // namespace fenlark::categories
