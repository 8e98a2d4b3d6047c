#include "features/recurring/treemap/RecurringTreemapSectionModel.h"

#include "features/recurring/rules/RecurringRowRules.h"
#include "features/recurring/rules/TreemapTileRules.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace fenlark::recurring::treemap {

namespace {

QString sectionTr(const char *text, int n = -1)
{
    return QCoreApplication::translate("RecurringTreemapSection", text, nullptr, n);
}

const QString kAll = QStringLiteral("all");

QString scopeLabel(const TreemapSectionInput &input)
{
    const auto found = std::find_if(input.scopes.begin(), input.scopes.end(),
                                    [&](const TreemapScope &scope) { return scope.key == input.scope; });
    return found != input.scopes.end() ? found->groupLabel : QString();
}

} // namespace

RecurringTreemapSectionModel::RecurringTreemapSectionModel(QObject *parent)
    : QObject(parent)
    , m_scopes({"scope", "label", "isCurrent"}, this)
    , m_treemap(this)
    , m_selectedRow(this)
{
    m_eyebrow = sectionTr("Recurring out / mo");
    connect(&m_selectedRow, &RecurringSeriesRowsModel::categoryPicked, this, &RecurringTreemapSectionModel::categoryPicked);
}

QString RecurringTreemapSectionModel::shareText(double monthly, const TreemapSectionInput &input)
{
    const QString share = percentShareText(monthly, input.tileTotal);
    return input.scope == kAll ? sectionTr("%1 of outflow").arg(share) : sectionTr("%1 of %2").arg(share, scopeLabel(input).toLower());
}

void RecurringTreemapSectionModel::setInput(TreemapSectionInput input)
{
    if (input == m_input)
        return;
    m_input = std::move(input);
    m_eyebrow = m_input.scope == kAll ? sectionTr("Recurring out / mo") : sectionTr("%1 / mo").arg(scopeLabel(m_input));

    std::vector<RecurringKeyedRows::Row> scopes;
    for (const TreemapScope &scope : m_input.scopes)
        scopes.push_back({scope.key, scope.key == kAll ? sectionTr("All") : scope.groupLabel, scope.key == m_input.scope});
    m_scopes.apply(std::move(scopes));

    m_treemap.setItems(m_input.tiles);
    m_treemap.setSelectedId(m_input.selectedId);

    std::vector<SeriesRowInput> selected;
    if (m_input.selectedRow) {
        SeriesRowInput row = *m_input.selectedRow;
        const auto tile = std::find_if(m_input.tiles.begin(), m_input.tiles.end(),
                                       [&](const TreemapItem &item) { return item.id == m_input.selectedId; });
        row.shareText = shareText(tile != m_input.tiles.end() ? tile->monthly : 0, m_input);
        row.showsDivider = false;
        selected.push_back(std::move(row));
    }
    m_selectedRow.setRows(std::move(selected));
    Q_EMIT changed();
}

void RecurringTreemapSectionModel::setRowContext(SeriesRowContext context)
{
    m_selectedRow.setContext(std::move(context));
}

QString RecurringTreemapSectionModel::amountText() const
{
    return ui::MoneyText::full(m_input.tileTotal);
}

QString RecurringTreemapSectionModel::scopesAccessibleName() const
{
    return sectionTr("Show in tiles");
}

QString RecurringTreemapSectionModel::emptyText() const
{
    return sectionTr("No recurring outflow with a monthly figure yet.");
}

QString RecurringTreemapSectionModel::withoutMonthlyText() const
{
    if (m_input.namesWithoutMonthly.empty())
        return {};
    QStringList names;
    for (const std::string &name : m_input.namesWithoutMonthly)
        names << row::cappedName(name);
    return sectionTr("No monthly figure yet: %1").arg(names.join(sectionTr(", ")));
}

bool RecurringTreemapSectionModel::showsInflowLink() const
{
    return m_input.scope == kAll && m_input.inflowCount > 0;
}

QString RecurringTreemapSectionModel::inflowNote() const
{
    return sectionTr("Tiles show money going out.");
}

QString RecurringTreemapSectionModel::inflowLinkText() const
{
    return sectionTr("See %n income series in the list", m_input.inflowCount);
}

QString RecurringTreemapSectionModel::selectedTitle() const
{
    return sectionTr("Selected");
}

} // namespace fenlark::recurring::treemap
