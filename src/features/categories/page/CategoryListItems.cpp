#include "features/categories/page/CategoryListItems.h"

#include "backend/records/QtText.h"
#include "features/categories/rules/CategoryRowTexts.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

namespace fenlark::categories {

using records::qstr;

void appendGroupHeader(std::vector<CategoryListItem> &items, const CategoryGroup &group, bool isExpenseSection)
{
    double spent = 0;
    double base = 0;
    for (const auto &line : group.lines) {
        spent += line.spent;
        base += line.baseBudget;
    }
    CategoryListItem header;
    header.kind = CategoryListItem::Kind::GroupHeader;
    header.id = "group-" + group.id;
    header.name = QString::fromStdString(group.name).toUpper();
    header.spentText = ui::MoneyText::full(spent);
    header.budgetText = ui::MoneyText::full(base);
    header.isOver = isExpenseSection && !group.lines.empty() && base > 0 && base < spent;
    items.push_back(std::move(header));
}

void appendRows(std::vector<CategoryListItem> &items, const std::vector<CategoryLine> &lines, std::size_t begin, std::size_t end,
                bool dividerOnLast, const QString &selectedCategoryId)
{
    for (std::size_t i = begin; i < end; ++i) {
        const CategoryLine &line = lines[i];
        const CategoryRowTexts texts = categoryRowTexts(line);
        CategoryListItem row;
        row.id = line.id();
        row.categoryId = qstr(line.category.id);
        row.name = qstr(line.category.name);
        row.icon = line.category.icon ? qstr(*line.category.icon) : QString();
        if (const auto colour = line.category.color ? ui::kit::colorFromHex(qstr(*line.category.color), ui::kit::HexDigits::ThreeOrSix)
                                                    : std::nullopt)
            row.dotColor = *colour;
        row.isPersonal = line.scope == std::optional<std::string>("personal");
        row.status = texts.status;
        row.statusTooltip = texts.statusTooltip;
        row.statusStyle = int(texts.statusStyle);
        row.statusBold = texts.statusBold;
        row.statusIsFigure = texts.statusIsFigure;
        row.spentText = texts.spentText;
        row.budgetText = texts.budgetText;
        row.spentIsInk = texts.spentIsInk;
        row.hasPace = line.budget() > 0;
        row.paceFraction = line.paceFraction();
        row.paceTone = int(line.tone());
        row.recurringNote = texts.recurringNote;
        row.budgetButton = texts.budgetButton;
        row.budgetButtonAlwaysShown = texts.budgetButtonAlwaysShown;
        row.budgetButtonAccessibleName = texts.budgetButtonAccessibleName;
        row.isSelected = !selectedCategoryId.isEmpty() && selectedCategoryId == row.categoryId;
        row.showsDivider = i + 1 < end || dividerOnLast;
        items.push_back(std::move(row));
    }
}

namespace {

template<class F>
backend::RecordRole<CategoryListItem> role(const char *name, F value)
{
    return {QByteArray(name), [value](const CategoryListItem &item) { return QVariant::fromValue(value(item)); }};
}

std::vector<backend::RecordRole<CategoryListItem>> roles()
{
    using I = CategoryListItem;
    return {
        role("isHeader", [](const I &i) { return i.kind == I::Kind::GroupHeader; }),
        role("rowId", [](const I &i) { return QString::fromStdString(i.id); }),
        role("categoryId", [](const I &i) { return i.categoryId; }),
        role("name", [](const I &i) { return i.name; }),
        role("icon", [](const I &i) { return i.icon; }),
        role("dotColor", [](const I &i) { return i.dotColor; }),
        role("isPersonal", [](const I &i) { return i.isPersonal; }),
        role("status", [](const I &i) { return i.status; }),
        role("statusTooltip", [](const I &i) { return i.statusTooltip; }),
        role("statusStyle", [](const I &i) { return i.statusStyle; }),
        role("statusBold", [](const I &i) { return i.statusBold; }),
        role("statusIsFigure", [](const I &i) { return i.statusIsFigure; }),
        role("spentText", [](const I &i) { return i.spentText; }),
        role("budgetText", [](const I &i) { return i.budgetText; }),
        role("spentIsInk", [](const I &i) { return i.spentIsInk; }),
        role("isOver", [](const I &i) { return i.isOver; }),
        role("hasPace", [](const I &i) { return i.hasPace; }),
        role("paceFraction", [](const I &i) { return i.paceFraction; }),
        role("paceTone", [](const I &i) { return i.paceTone; }),
        role("recurringNote", [](const I &i) { return i.recurringNote; }),
        role("budgetButton", [](const I &i) { return i.budgetButton; }),
        role("budgetButtonAlwaysShown", [](const I &i) { return i.budgetButtonAlwaysShown; }),
        role("budgetButtonAccessibleName", [](const I &i) { return i.budgetButtonAccessibleName; }),
        role("isSelected", [](const I &i) { return i.isSelected; }),
        role("showsDivider", [](const I &i) { return i.showsDivider; }),
    };
}

} // namespace

CategoryListModel::CategoryListModel(QObject *parent)
    : backend::RecordListModel<CategoryListItem>(roles(), [](const CategoryListItem &item) -> std::string_view { return item.id; },
                                                 parent)
{
}

} // namespace fenlark::categories
