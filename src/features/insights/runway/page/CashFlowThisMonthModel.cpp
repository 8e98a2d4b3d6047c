/*
 * Turns the upcoming items, recurring series and cash-flow figures into the rows of the this-month
 * list and feeds the runway model beneath it. All data arrives as one bundle; a changed bundle
 * rebuilds everything, and the change signal follows once the rows, hidden count and runway agree.
 * Until the upcoming items and the figures are both present, the list is kept empty and the runway
 * gets nothing.
 */
#include "features/insights/runway/page/CashFlowThisMonthModel.h"

#include "features/insights/rules/CashFlowPageRules.h"
#include "features/insights/rules/CashFlowTexts.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::insights {

// One upcoming item of the month; keyed by its series and due date.
struct UpcomingItemRow
{
    QString key;
    QString itemTitle;
    QString subtitleText;
    int subtitleTone = 0;
    QString badgeMonth;
    QString badgeDay;
    bool overdue = false;
    QString amountText;
    bool amountPositive = false;
    bool divider = false;

    // Compares every field, so a row that keeps its key but loses its divider counts as different.
    bool operator==(const UpcomingItemRow &) const = default;
};

namespace {

// A field has to be named here to become a role of the list.
listmodel::KeyedList<UpcomingItemRow>::Roles upcomingRoles()
{
    using R = UpcomingItemRow;
    return FENLARK_LIST_ROLES(R, key, itemTitle, subtitleText, subtitleTone, badgeMonth, badgeDay, overdue, amountText,
                                 amountPositive, divider);
}

struct ThisMonthTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowThisMonthModel)
};
QString itemText(const records::Text &value) { return QString::fromUtf8(value.view()); }

} // namespace

CashFlowThisMonthModel::CashFlowThisMonthModel(QObject *parent)
    : QObject(parent)
    , m_rows(new listmodel::KeyedList<UpcomingItemRow>(upcomingRoles(), this))
    , m_runway(new CashFlowRunwayModel(this))
{
}

listmodel::KeyedListModel *CashFlowThisMonthModel::rows() const
{
    return m_rows;
}

void CashFlowThisMonthModel::setInputs(CashFlowThisMonthInputs inputs)
{
    if (inputs == m_inputs)
        return;
    m_inputs = std::move(inputs);
    rebuild();
    Q_EMIT changed();
}

void CashFlowThisMonthModel::rebuild()
{
    // Comes before the rows, whose subtitles look their series up in this set.
    m_refunds = likelyRefundSeriesIds(m_inputs.recurringSeries, m_inputs.expenseCategoryNames);
    // The figures are withheld while the upcoming items are missing, so the runway does not appear
    // ahead of the list.
    m_runway->setIntel(isLoaded() ? m_inputs.intel : std::nullopt);

    std::vector<UpcomingItemRow> rows;
    // Reset outside the branch, so that going back to unloaded inputs also clears the "more" text.
    m_hidden = 0;
    if (isLoaded()) {
        const auto &items = m_inputs.upcoming->items;
        // Eight items show five and leave m_hidden at 3; two items show both and leave 0.
        const std::size_t shown = std::min(items.size(), kShownItems);
        m_hidden = items.size() - shown;
        rows.reserve(shown);
        for (std::size_t i = 0; i < shown; ++i) {
            const records::UpcomingRecurringItem &item = items[i];
            const UpcomingSubtitle subtitle = upcomingRowSubtitle(item, m_refunds);
            const DueDateBadge badge = dueDateBadgeParts(itemText(item.dueDate));
            const double magnitude = std::abs(item.amount);
            // The direction alone decides the sign: an outflow of 40 and one of -40 both become
            // -40.
            const double value = item.direction.view() == "inflow" ? magnitude : -magnitude;
            const QString amount = (value > 0 ? QStringLiteral("+") : QString()) + ui::MoneyText::full(value);
            // The due date is part of the key because one series can fall due more than once in
            // the period, and its id alone would then repeat.
            rows.push_back({itemText(item.seriesId) + u'-' + itemText(item.dueDate), itemText(item.displayName),
                            subtitle.text, int(subtitle.tone), badge.month, badge.day, item.overdue, amount,
                            value >= 0.005, upcomingRowHasDivider(int(i), int(shown), int(m_hidden))});
        }
    }
    // Runs when not loaded too, with no rows. isEmpty is then true as well, so isLoaded has to be
    // asked first.
    m_rows->setRows(std::move(rows));
}

QString CashFlowThisMonthModel::title() const { return ThisMonthTr::tr("Still to come · next 14 days"); }
QString CashFlowThisMonthModel::recurringLabel() const { return ThisMonthTr::tr("Recurring"); }
QString CashFlowThisMonthModel::emptyText() const { return ThisMonthTr::tr("Nothing recurring is due in the next two weeks"); }

QString CashFlowThisMonthModel::moreText() const
{
    return m_hidden > 0 ? ThisMonthTr::tr("%1 more on Recurring").arg(qsizetype(m_hidden)) : QString();
}

void CashFlowThisMonthModel::openRecurring() { Q_EMIT recurringOpened(); }

} // namespace fenlark::insights
