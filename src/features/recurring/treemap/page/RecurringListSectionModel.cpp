/*
 * Lays out the recurring list as one titled group per kind, each with a rows model owned here.
 * `setGroups` matches the models to the new kinds, asks the page's `rowOf` for each series' row,
 * fills the models and then hands the group list to the view. `m_rows` and `m_kinds` stay index
 * for index with the groups, which `rowsOf` relies on. Category picks from the rows models are
 * forwarded as this section's signal.
 */
#include "features/recurring/treemap/page/RecurringListSectionModel.h"

#include "features/recurring/rules/RecurringKinds.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::recurring::treemap {

namespace {

struct ListTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringListSection)
};

// Pairs the role names that delegates read with the row's fields; note that the "kind" role comes
// from `key`.
listmodel::KeyedList<SeriesGroupRow>::Roles groupRoles()
{
    using listmodel::field;
    using R = SeriesGroupRow;
    return {{"kind", field<&R::key>},
            {"groupTitle", field<&R::groupTitle>},
            {"groupTotal", field<&R::groupTotal>},
            {"groupRows", field<&R::groupRows>}};
}

} // namespace

RecurringListSectionModel::RecurringListSectionModel(QObject *parent)
    : SectionObject(parent)
    , m_groups(groupRoles(), this)
{
    // 1440 is above the 1280 threshold, so the section starts out in two columns.
    setWindowWidth(1440); // until the page measures its window
}

RecurringListSectionModel::~RecurringListSectionModel() = default;

QString RecurringListSectionModel::groupTitle(const figures::ListGroup &group)
{
    return ListTr::tr("%1 · %2").arg(recurringKind(group.kind).groupLabel).arg(group.series.size());
}

void RecurringListSectionModel::setGroups(const std::vector<figures::ListGroup> &groups, const RowOf &rowOf)
{
    std::vector<std::string> kinds;
    // Holds the replaced models until the end of the method, so that pointers the view still has
    // stay valid while the groups change.
    std::vector<std::unique_ptr<RecurringSeriesRowsModel>> retired;
    for (const figures::ListGroup &group : groups)
        kinds.push_back(group.kind);
    // Going from kinds A, B to B, C moves B's model to the front, makes one for C and retires A's.
    if (kinds != m_kinds) {
        // New groups get rows of their own; a group that stays keeps its rows model.
        std::vector<std::unique_ptr<RecurringSeriesRowsModel>> rows;
        for (const std::string &kind : kinds) {
            const auto kept = std::find(m_kinds.begin(), m_kinds.end(), kind);
            // The slot is null once its model has moved, so a repeated kind gets a model of its
            // own and no slot is used twice.
            if (kept != m_kinds.end() && m_rows[std::size_t(kept - m_kinds.begin())]) {
                rows.push_back(std::move(m_rows[std::size_t(kept - m_kinds.begin())]));
                continue;
            }
            auto model = std::make_unique<RecurringSeriesRowsModel>();
            model->setContext(m_context);
            connect(model.get(), &RecurringSeriesRowsModel::categoryPicked, this, &RecurringListSectionModel::categoryPicked);
            rows.push_back(std::move(model));
        }
        retired = std::move(m_rows);
        m_rows = std::move(rows);
        m_kinds = std::move(kinds);
    }

    std::vector<SeriesGroupRow> values;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const figures::ListGroup &group = groups[g];
        std::vector<SeriesRowInput> rows;
        rows.reserve(group.series.size());
        for (std::size_t r = 0; r < group.series.size(); ++r) {
            SeriesRowInput row = rowOf(group.series[r]);
            // The last row has no divider: of three rows, the first two get one.
            row.showsDivider = r + 1 < group.series.size();
            row.shareText.reset();
            rows.push_back(std::move(row));
        }
        // Index `g` is valid here because `m_rows` was just matched to the kinds of `groups`, one
        // model for each.
        values.push_back({QString::fromStdString(group.kind), groupTitle(group), figures::groupTotalText(group.total),
                          m_rows[g].get()});
        m_rows[g]->setInputs(std::move(rows));
    }
    m_groups.setRows(std::move(values));
    // The rows of groups that went are let go a turn later, after the delegates that read them:
    // the list let those go just now.
    for (auto &old : retired)
        if (old)
            old.release()->deleteLater();
}

void RecurringListSectionModel::setRowContext(SeriesRowContext context)
{
    // Stored as well as passed on, so that a group appearing later starts with the current
    // context.
    m_context = std::move(context);
    for (const auto &rows : m_rows)
        rows->setContext(m_context);
}

void RecurringListSectionModel::setWindowWidth(double width)
{
    set({.isTwoColumns = width >= twoColumnWindowWidth});
}

RecurringSeriesRowsModel *RecurringListSectionModel::rowsOf(const QString &kind) const
{
    const auto found = std::find(m_kinds.begin(), m_kinds.end(), kind.toStdString());
    return found != m_kinds.end() ? m_rows[std::size_t(found - m_kinds.begin())].get() : nullptr;
}

} // namespace fenlark::recurring::treemap
