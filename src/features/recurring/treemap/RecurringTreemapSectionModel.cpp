/*
 * Holds the treemap section's input and derives from it the header texts, the scope pills, the
 * tiles and the Selected row. `setInput` pushes the new figures into the child models and then
 * emits one `changed` for the properties. The remaining getters compute their texts from the
 * stored input when asked, and a category picked in the Selected row is passed on as this
 * section's own signal.
 */
#include "features/recurring/treemap/RecurringTreemapSectionModel.h"

#include "backend/records/QtText.h"
#include "features/recurring/rules/RecurringKinds.h"
#include "features/recurring/rules/RecurringRowRules.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QStringList>


namespace fenlark::recurring::treemap {

namespace {

// Supplies `tr` with the context under which this section's translations are looked up; another
// name here would lose them.
struct SectionTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringTreemapSection)
};

constexpr std::string_view kAll = "all";

} // namespace

RecurringTreemapSectionModel::RecurringTreemapSectionModel(QObject *parent)
    : QObject(parent)
    , m_scopes({"scope", "label", "isCurrent"}, this)
    , m_treemap(this)
    , m_selectedRow(this)
{
    // Set here as well because `setInput` returns early for an input equal to the default one,
    // which would leave the header empty.
    m_eyebrow = SectionTr::tr("Recurring out / mo");
    connect(&m_selectedRow, &RecurringSeriesRowsModel::categoryPicked, this, &RecurringTreemapSectionModel::categoryPicked);
}

void RecurringTreemapSectionModel::setInput(TreemapSectionInput input)
{
    if (input == m_input)
        return;
    m_input = std::move(input);
    m_eyebrow = m_input.scope == kAll ? SectionTr::tr("Recurring out / mo")
                                      : SectionTr::tr("%1 / mo").arg(recurringKind(m_input.scope).groupLabel);

    std::vector<fenlark::ui::KeyedRowsModel::Row> scopes;
    for (const std::string &scope : m_input.scopes)
        scopes.push_back({QString::fromStdString(scope), scope == kAll ? SectionTr::tr("All") : recurringKind(scope).groupLabel,
                          scope == m_input.scope});
    m_scopes.setRows(std::move(scopes));

    m_treemap.setItems(m_input.figures.tiles);
    // An empty id clears the selection in the treemap when the input has no selected row.
    m_treemap.setSelectedId(m_input.selectedRow ? records::qstr(m_input.selectedRow->item.id) : QString());

    std::vector<SeriesRowInput> selected;
    if (m_input.selectedRow) {
        // Works on a copy so that `m_input` stays as the page gave it; otherwise the comparison at
        // the top would see a difference each time.
        SeriesRowInput row = *m_input.selectedRow;
        row.shareText = figures::shareOfText(figures::monthlyFigure(row.item), m_input.figures.tileTotal, m_input.scope);
        row.showsDivider = false;
        selected.push_back(std::move(row));
    }
    m_selectedRow.setInputs(std::move(selected));
    // Emitted last, because `hasSelected` reads the rows model and not the input.
    Q_EMIT changed();
}

void RecurringTreemapSectionModel::setRowContext(SeriesRowContext context)
{
    m_selectedRow.setContext(std::move(context));
}

QString RecurringTreemapSectionModel::amountText() const
{
    return ui::MoneyText::full(m_input.figures.tileTotal);
}

QString RecurringTreemapSectionModel::scopesAccessibleName() const
{
    return SectionTr::tr("Show in tiles");
}

QString RecurringTreemapSectionModel::emptyText() const
{
    return SectionTr::tr("No recurring outflow with a monthly figure yet.");
}

QString RecurringTreemapSectionModel::withoutMonthlyText() const
{
    if (m_input.figures.withoutFigure.empty())
        return {};
    QStringList names;
    for (const records::RecurringSeriesItem &series : m_input.figures.withoutFigure)
        names << row::cappedName(series.displayName);
    return SectionTr::tr("No monthly figure yet: %1").arg(names.join(SectionTr::tr(", ")));
}

bool RecurringTreemapSectionModel::showsInflowLink() const
{
    // The link shows for the "all" scope only: two income series under "bill" give false, under
    // "all" true.
    return m_input.scope == kAll && m_input.figures.inflowCount > 0;
}

QString RecurringTreemapSectionModel::inflowNote() const
{
    return SectionTr::tr("Tiles show money going out.");
}

QString RecurringTreemapSectionModel::inflowLinkText() const
{
    // The count is passed as `n`, from which Qt picks the plural form and fills in `%n`.
    return SectionTr::tr("See %n income series in the list", nullptr, m_input.figures.inflowCount);
}

QString RecurringTreemapSectionModel::selectedTitle() const
{
    return SectionTr::tr("Selected");
}

} // namespace fenlark::recurring::treemap
