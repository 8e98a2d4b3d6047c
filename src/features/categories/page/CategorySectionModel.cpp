/*
 * Turns the category groups of one type into rows for three list models and into the values of the
 * section header. The constructor publishes a collapsed header; each setGroups call then rebuilds
 * all three row lists and updates the values that depend on its input. Toggling changes nothing
 * here by itself: toggle only emits a signal, and the section opens or closes when setGroups is
 * called with another layout.
 */
#include "features/categories/page/CategorySectionModel.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

namespace fenlark::categories {

CategorySectionModel::CategorySectionModel(QString title, bool isExpenses, QObject *parent)
    : SectionObject(parent)
    , m_title(std::move(title))
    , m_isExpenses(isExpenses)
    , m_lead(this)
    , m_first(this)
    , m_second(this)
{
    CategorySectionValues values;
    values.title = m_title;
    values.accessibleName = QCoreApplication::translate("CategorySection", "%1, collapsed").arg(m_title);
    values.emptyText = QCoreApplication::translate("CategorySection", "No %1 categories found.").arg(m_title.toLower());
    set(std::move(values));
}

void CategorySectionModel::setGroups(const std::vector<CategoryGroup> &groups, const Layout &layout)
{
    double spent = 0;
    double base = 0;
    // Summed before the layout is looked at, so a collapsed section still shows its totals.
    // Rollover is left out: base 100, rollover 20 and spending 30 give 30 / 100.
    for (const auto &group : groups)
        for (const auto &line : group.lines) {
            spent += line.spent;
            base += line.baseBudget;
        }
    const QString totals = ui::MoneyText::full(spent) + QStringLiteral(" / ") + ui::MoneyText::full(base);

    std::vector<CategoryListItem> lead, first, second;
    bool twoColumns = false;
    // When collapsed or without groups the three vectors stay empty, which clears the models
    // further down.
    if (layout.isExpanded && !groups.empty()) {
        // A single group has nothing to balance against, so its rows are split instead, and its
        // header goes to the lead list above both columns.
        if (layout.wideColumns && groups.size() == 1) {
            const CategoryGroup &group = groups.front();
            std::vector<double> heights;
            for (const auto &line : group.lines)
                heights.push_back(estimatedRowHeight(line));
            const std::size_t split = balancedSplitIndex(heights);
            appendGroupHeader(lead, group, m_isExpenses);
            // The first column keeps its last divider unless it holds every row.
            appendRows(first, group.lines, 0, split, split < group.lines.size(), layout.selectedCategoryId);
            appendRows(second, group.lines, split, group.lines.size(), false, layout.selectedCategoryId);
            twoColumns = true;
        } else if (layout.wideColumns) {
            std::vector<double> heights;
            for (const auto &group : groups)
                heights.push_back(estimatedGroupHeight(group));
            // Here the split counts groups, not rows, so a group is never cut and its header stays
            // with its rows.
            const std::size_t split = balancedSplitIndex(heights);
            for (std::size_t g = 0; g < groups.size(); ++g) {
                auto &column = g < split ? first : second;
                appendGroupHeader(column, groups[g], m_isExpenses);
                appendRows(column, groups[g].lines, 0, groups[g].lines.size(), false, layout.selectedCategoryId);
            }
            twoColumns = true;
        } else {
            for (const auto &group : groups) {
                appendGroupHeader(first, group, m_isExpenses);
                appendRows(first, group.lines, 0, group.lines.size(), false, layout.selectedCategoryId);
            }
        }
    }
    // All three are set on every call, also with empty vectors, so that no rows of a former layout
    // remain.
    m_lead.setRows(std::move(lead));
    m_first.setRows(std::move(first));
    m_second.setRows(std::move(second));

    // Starts from the current values because the title and the empty text are set only in the
    // constructor and must survive.
    CategorySectionValues values = this->values();
    values.totalsText = totals;
    values.isExpanded = layout.isExpanded;
    values.canToggle = layout.canToggle;
    values.accessibleName = layout.isExpanded ? QCoreApplication::translate("CategorySection", "%1, expanded").arg(m_title)
                                              : QCoreApplication::translate("CategorySection", "%1, collapsed").arg(m_title);
    values.hasGroups = !groups.empty();
    values.isTwoColumns = twoColumns;
    set(std::move(values));
}

void CategorySectionModel::toggle()
{
    if (values().canToggle)
        Q_EMIT toggleRequested();
}

} // namespace fenlark::categories
