/*
 * Spreads one input struct over the scope pills, the treemap, the selected row and a set of plain
 * display values. The values are computed from the input alone, by the same function for the
 * constructor and for setInput. The row context has its own setter and goes straight to the
 * selected row, whose category picks are passed on as this section's signal.
 */
#include "features/recurring/treemap/page/RecurringTreemapSectionModel.h"

#include "backend/records/QtText.h"
#include "features/recurring/rules/RecurringKinds.h"
#include "features/recurring/treemap/rules/RecurringRowRules.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QStringList>


namespace fenlark::recurring::treemap {

namespace {

struct SectionTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringTreemapSection)
};

constexpr std::string_view kAll = "all";

listmodel::KeyedList<TreemapScopeRow>::Roles scopeRoles()
{
    using listmodel::field;
    using R = TreemapScopeRow;
    return {{"scope", field<&R::key>},
            {"label", field<&R::label>},
            {"isCurrent", field<&R::isCurrent>}};
}

} // namespace

TreemapSectionValues TreemapSectionValues::make(const TreemapSectionInput &input)
{
    TreemapSectionValues values;
    values.eyebrow = input.scope == kAll ? SectionTr::tr("Recurring out / mo")
                                         : SectionTr::tr("%1 / mo").arg(recurringKind(input.scope).groupLabel);
    values.amountText = ui::MoneyText::full(input.figures.tileTotal);
    values.showsScopes = input.scopes.size() >= 2;
    values.scopesAccessibleName = SectionTr::tr("Show in tiles");
    values.hasTiles = !input.figures.tiles.empty();
    values.emptyText = SectionTr::tr("No recurring outflow with a monthly figure yet.");
    // The text stays empty when no series lacks a figure.
    if (!input.figures.withoutFigure.empty()) {
        QStringList names;
        for (const records::RecurringSeriesItem &series : input.figures.withoutFigure)
            names << row::cappedName(series.displayName);
        values.withoutMonthlyText = SectionTr::tr("No monthly figure yet: %1").arg(names.join(SectionTr::tr(", ")));
    }
    // The link needs both the "all" scope and at least one income series; its text below is filled
    // in regardless, even for a count of 0.
    values.showsInflowLink = input.scope == kAll && input.figures.inflowCount > 0;
    values.inflowNote = SectionTr::tr("Tiles show money going out.");
    values.inflowLinkText = SectionTr::tr("See %n income series in the list", nullptr, input.figures.inflowCount);
    values.hasSelected = input.selectedRow.has_value();
    values.selectedTitle = SectionTr::tr("Selected");
    return values;
}

// Publishes the values of a default input at once. setInput ignores an input equal to the one
// held, so a first input that matches the default would otherwise leave the texts unset.
RecurringTreemapSectionModel::RecurringTreemapSectionModel(QObject *parent)
    : SectionObject(parent)
    , m_scopes(scopeRoles(), this)
    , m_treemap(this)
    , m_selectedRow(this)
{
    set(TreemapSectionValues::make(m_input));
    connect(&m_selectedRow, &RecurringSeriesRowsModel::categoryPicked, this, &RecurringTreemapSectionModel::categoryPicked);
}

void RecurringTreemapSectionModel::setInput(TreemapSectionInput input)
{
    if (input == m_input)
        return;
    // Stored before anything else, since all the steps below read m_input.
    m_input = std::move(input);

    std::vector<TreemapScopeRow> scopes;
    for (const std::string &scope : m_input.scopes)
        scopes.push_back({QString::fromStdString(scope), scope == kAll ? SectionTr::tr("All") : recurringKind(scope).groupLabel,
                          scope == m_input.scope});
    m_scopes.setRows(std::move(scopes));

    m_treemap.setItems(m_input.figures.tiles);
    // Items and selection are separate setters, so when both change the treemap is laid out twice,
    // the first time with the new items and the previous selection.
    m_treemap.setSelectedId(m_input.selectedRow ? records::qstr(m_input.selectedRow->item.id) : QString());

    std::vector<SeriesRowInput> selected;
    if (m_input.selectedRow) {
        // Works on a copy: the share and divider set here must not reach m_input, or the
        // comparison with the page's next input would fail each time they differ.
        SeriesRowInput row = *m_input.selectedRow;
        row.shareText = figures::shareOfText(figures::monthlyFigure(row.item), m_input.figures.tileTotal, m_input.scope);
        row.showsDivider = false;
        selected.push_back(std::move(row));
    }
    // With no selected row the vector is empty, which clears the row shown before.
    m_selectedRow.setInputs(std::move(selected));
    set(TreemapSectionValues::make(m_input));
}

void RecurringTreemapSectionModel::setRowContext(SeriesRowContext context)
{
    m_selectedRow.setContext(std::move(context));
}

} // namespace fenlark::recurring::treemap
