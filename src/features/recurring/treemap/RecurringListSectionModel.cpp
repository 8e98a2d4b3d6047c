/*
 * Turns the page's groups into a keyed list of titled groups, each pointing to a rows model of its
 * own. `m_kinds` and `m_rows` run in parallel: the rows model at an index belongs to the kind at
 * that index. `setGroups` brings both in line with the new groups before it fills any rows, and
 * the row context is kept so that later groups start with it.
 */
#include "features/recurring/treemap/RecurringListSectionModel.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::recurring::treemap {

namespace {

QString listTr(const char *text)
{
    return QCoreApplication::translate("RecurringListSection", text);
}

} // namespace

RecurringListSectionModel::RecurringListSectionModel(QObject *parent)
    : QObject(parent)
    , m_groups({"kind", "groupTitle", "groupTotal", "groupRows"}, this)
{
}

RecurringListSectionModel::~RecurringListSectionModel() = default;

QString RecurringListSectionModel::groupTitle(const ListGroupInput &group)
{
    return listTr("%1 · %2").arg(group.groupLabel).arg(group.rows.size());
}

QString RecurringListSectionModel::groupTotalText(const ListGroupInput &group)
{
    // Series without a monthly figure, or with one that is not finite, are skipped: 10, none and
    // 5.5 add up to 15.5. A total of 0 or less gives an empty text.
    double total = 0;
    for (const SeriesRowInput &row : group.rows)
        if (row.item.monthlyEquivalent && std::isfinite(*row.item.monthlyEquivalent))
            total += *row.item.monthlyEquivalent;
    return total > 0 ? listTr("≈ %1/mo").arg(ui::MoneyText::full(total)) : QString();
}

void RecurringListSectionModel::setGroups(std::vector<ListGroupInput> groups)
{
    std::vector<QString> kinds;
    for (const ListGroupInput &group : groups)
        kinds.push_back(group.kind);
    // The order counts too: the same kinds in another order rebuild the list, but each model moves
    // along with its kind.
    if (kinds != m_kinds) {
        // New groups get rows of their own; a group that stays keeps its rows model.
        std::vector<std::unique_ptr<RecurringSeriesRowsModel>> rows;
        for (const QString &kind : kinds) {
            const auto kept = std::find(m_kinds.begin(), m_kinds.end(), kind);
            // A model already moved out leaves a null slot, so a kind listed twice gets a new
            // model the second time.
            if (kept != m_kinds.end() && m_rows[std::size_t(kept - m_kinds.begin())]) {
                rows.push_back(std::move(m_rows[std::size_t(kept - m_kinds.begin())]));
                continue;
            }
            auto model = std::make_unique<RecurringSeriesRowsModel>();
            model->setContext(m_context);
            connect(model.get(), &RecurringSeriesRowsModel::categoryPicked, this, &RecurringListSectionModel::categoryPicked);
            rows.push_back(std::move(model));
        }
        // The rows of groups that went are let go a turn later, once their delegates are.
        for (auto &old : m_rows)
            if (old)
                old.release()->deleteLater();
        m_rows = std::move(rows);
        m_kinds = std::move(kinds);
    }

    std::vector<RecurringKeyedRows::Row> values;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        ListGroupInput &group = groups[g];
        for (std::size_t r = 0; r < group.rows.size(); ++r) {
            // Dividers go between rows only: three rows get true, true, false.
            group.rows[r].showsDivider = r + 1 < group.rows.size();
            group.rows[r].shareText.reset();
        }
        // The title and total must be taken before the next statement moves the group's rows away.
        values.push_back({group.kind, groupTitle(group), groupTotalText(group), QVariant::fromValue<QObject *>(m_rows[g].get())});
        m_rows[g]->setRows(std::move(group.rows));
    }
    m_groups.apply(std::move(values));
}

void RecurringListSectionModel::setRowContext(SeriesRowContext context)
{
    m_context = std::move(context);
    for (const auto &rows : m_rows)
        rows->setContext(m_context);
}

void RecurringListSectionModel::setWindowWidth(double width)
{
    // The old layout is read before the width changes, so the signal fires only when the width
    // crosses the threshold.
    const bool wasTwo = isTwoColumns();
    m_windowWidth = width;
    if (isTwoColumns() != wasTwo)
        Q_EMIT isTwoColumnsChanged();
}

RecurringSeriesRowsModel *RecurringListSectionModel::rowsOf(const QString &kind) const
{
    const auto found = std::find(m_kinds.begin(), m_kinds.end(), kind);
    return found != m_kinds.end() ? m_rows[std::size_t(found - m_kinds.begin())].get() : nullptr;
}

} // namespace fenlark::recurring::treemap
