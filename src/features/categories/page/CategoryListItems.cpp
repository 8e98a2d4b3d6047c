/*
 * Flattens category groups into one column of header and row items, and defines the list model
 * that exposes them to QML. A caller appends a group's header and then a range of its lines to the
 * same vector, so the order of calls is the order on screen. Both kinds share one struct, and
 * fields that do not apply keep their defaults.
 */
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
    // The prefix keeps a group's key different from that of a line with the same raw id, as both
    // live in one keyed list.
    header.id = "group-" + group.id;
    header.name = QString::fromStdString(group.name).toUpper();
    header.spentText = ui::MoneyText::full(spent);
    header.budgetText = ui::MoneyText::full(base);
    // Only a positive base budget can be exceeded: 320 spent of 300 is over, 50 spent of 0 is not,
    // and neither is exactly 300 of 300. Income headers never count as over.
    header.isOver = isExpenseSection && !group.lines.empty() && base > 0 && base < spent;
    items.push_back(std::move(header));
}

void appendRows(std::vector<CategoryListItem> &items, const std::vector<CategoryLine> &lines, std::size_t begin, std::size_t end,
                bool dividerOnLast, const QString &selectedCategoryId)
{
    // The range is half-open and unchecked, so `end` must not exceed the number of lines.
    for (std::size_t i = begin; i < end; ++i) {
        const CategoryLine &line = lines[i];
        const CategoryRowTexts texts = categoryRowTexts(line);
        CategoryListItem row;
        row.id = line.id();
        row.categoryId = qstr(line.category.id);
        row.name = qstr(line.category.name);
        row.icon = line.category.icon ? qstr(*line.category.icon) : QString();
        // A missing or unparsable colour leaves dotColor invalid, which stands for the muted ink.
        if (const auto colour = line.category.color ? ui::kit::colorFromHex(qstr(*line.category.color), ui::kit::HexDigits::ThreeOrSix)
                                                    : std::nullopt)
            row.dotColor = *colour;
        // A line without a scope compares unequal, so it is not personal.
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
        // Without the empty test, having no selection would match a row whose category id is
        // empty.
        row.isSelected = !selectedCategoryId.isEmpty() && selectedCategoryId == row.categoryId;
        row.showsDivider = i + 1 < end || dividerOnLast;
        items.push_back(std::move(row));
    }
}

namespace {

CategoryListModel::Roles roles()
{
    using I = CategoryListItem;
    using listmodel::field;
    // QML delegates bind to these names, so renaming one means changing them too. The kind is
    // exposed as a plain bool rather than as the enum.
    return {
        {"isHeader", [](const I &i) { return QVariant(i.kind == I::Kind::GroupHeader); }},
        {"rowId", field<&I::id>},
        {"categoryId", field<&I::categoryId>},
        {"name", field<&I::name>},
        {"icon", field<&I::icon>},
        {"dotColor", field<&I::dotColor>},
        {"isPersonal", field<&I::isPersonal>},
        {"status", field<&I::status>},
        {"statusTooltip", field<&I::statusTooltip>},
        {"statusStyle", field<&I::statusStyle>},
        {"statusBold", field<&I::statusBold>},
        {"statusIsFigure", field<&I::statusIsFigure>},
        {"spentText", field<&I::spentText>},
        {"budgetText", field<&I::budgetText>},
        {"spentIsInk", field<&I::spentIsInk>},
        {"isOver", field<&I::isOver>},
        {"hasPace", field<&I::hasPace>},
        {"paceFraction", field<&I::paceFraction>},
        {"paceTone", field<&I::paceTone>},
        {"recurringNote", field<&I::recurringNote>},
        {"budgetButton", field<&I::budgetButton>},
        {"budgetButtonAlwaysShown", field<&I::budgetButtonAlwaysShown>},
        {"budgetButtonAccessibleName", field<&I::budgetButtonAccessibleName>},
        {"isSelected", field<&I::isSelected>},
        {"showsDivider", field<&I::showsDivider>},
    };
}

} // namespace

CategoryListModel::CategoryListModel(QObject *parent)
    : KeyedList(roles(), [](const CategoryListItem &item) -> listmodel::ListKey { return item.id; }, parent)
{
}

} // namespace fenlark::categories
