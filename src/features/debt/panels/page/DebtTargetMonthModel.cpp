/*
 * Keeps the chosen month and the paging state behind a grid of twelve cells, which shows either
 * the months of one year or a page of years. Each action changes the state and then calls
 * rebuild(), which makes all the cells anew and emits changed(). pick() and clear() call the
 * owner's callback only after that, so it sees the finished state.
 */
#include "features/debt/panels/page/DebtTargetMonthModel.h"

#include "features/debt/rules/DebtPlanTexts.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::debt {

namespace {

struct MonthTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtTargetMonth)
};

using listmodel::field;

} // namespace

// The initialisers lean on the header's declaration order: m_today must be ready before
// m_displayYear calls it, and m_displayYear before m_yearPageStart copies it.
DebtTargetMonthModel::DebtTargetMonthModel(Today today, QObject *parent)
    : QObject(parent)
    , m_today(today ? std::move(today) : Today([] { return platform::systemClock()->today(); }))
    , m_displayYear(m_today().year())
    , m_yearPageStart(m_displayYear)
    , m_cells({{"key", field<&DebtMonthCell::key>},
               {"label", field<&DebtMonthCell::label>},
               {"isSelected", field<&DebtMonthCell::isSelected>},
               {"isHighlighted", field<&DebtMonthCell::isHighlighted>},
               {"isEnabled", field<&DebtMonthCell::isEnabled>}})
{
    rebuild();
}

void DebtTargetMonthModel::setSelection(const std::optional<QDate> &month)
{
    m_selection = month;
    rebuild();
}

QString DebtTargetMonthModel::rowText() const
{
    return m_selection ? debtTargetMonthLabel(*m_selection) : MonthTr::tr("Choose month");
}

QString DebtTargetMonthModel::title() const
{
    if (!m_selectingYear)
        return QString::number(m_displayYear);
    // A page spans twelve years with both ends included: a start of 2030 reads 2030–2041.
    return MonthTr::tr("%1–%2").arg(QString::number(m_yearPageStart), QString::number(m_yearPageStart + 11));
}

bool DebtTargetMonthModel::canGoBack() const
{
    return m_today().year() < (m_selectingYear ? m_yearPageStart : m_displayYear);
}

QString DebtTargetMonthModel::backLabel() const
{
    return m_selectingYear ? MonthTr::tr("Previous years") : MonthTr::tr("Previous year");
}

QString DebtTargetMonthModel::forwardLabel() const
{
    return m_selectingYear ? MonthTr::tr("Next years") : MonthTr::tr("Next year");
}

QString DebtTargetMonthModel::footerText() const
{
    return m_selection ? debtTargetMonthLabel(*m_selection) : MonthTr::tr("No target selected");
}

void DebtTargetMonthModel::toggle()
{
    if (!m_isExpanded) {
        const int thisYear = m_today().year();
        m_displayYear = m_selection ? m_selection->year() : thisYear;
        // With 2030 as this year, a selection in 2038 starts the page at 2033, while one in 2032
        // gives 2027 and is raised to 2030.
        m_yearPageStart = std::max(m_displayYear - 5, thisYear);
        m_selectingYear = false;
    }
    m_isExpanded = !m_isExpanded;
    rebuild();
}

void DebtTargetMonthModel::toggleYearMode()
{
    m_selectingYear = !m_selectingYear;
    rebuild();
}

void DebtTargetMonthModel::back()
{
    if (!canGoBack())
        return;
    // The last step back may be shorter than a page: from 2035, with 2030 as this year, 2023 is
    // raised to 2030. Month mode needs no such limit, since canGoBack() has already shown the year
    // to be later than this one.
    if (m_selectingYear)
        m_yearPageStart = std::max(m_yearPageStart - 12, m_today().year());
    else
        --m_displayYear;
    rebuild();
}

void DebtTargetMonthModel::forward()
{
    if (m_selectingYear)
        m_yearPageStart += 12;
    else
        ++m_displayYear;
    rebuild();
}

void DebtTargetMonthModel::pick(int index)
{
    if (index < 0 || index >= 12)
        return;
    if (m_selectingYear) {
        // Choosing a year only moves the view; the selection stays and the callback is not called.
        m_displayYear = m_yearPageStart + index;
        m_selectingYear = false;
        rebuild();
        return;
    }
    const std::size_t at = std::size_t(index);
    // Relies on the rows of the last rebuild(), where a month's position is its number less one.
    if (!m_cells.rows()[at].isEnabled)
        return;
    // QDate counts months from 1, so index 4 in 2031 gives 1 May 2031.
    const QDate first(m_displayYear, index + 1, 1);
    m_selection = first.isValid() ? std::optional<QDate>(first) : std::nullopt;
    m_isExpanded = false;
    rebuild();
    if (m_changed)
        m_changed();
}

void DebtTargetMonthModel::clear()
{
    // Clearing an empty selection does nothing, so the owner hears of no change.
    if (!m_selection)
        return;
    m_selection.reset();
    m_isExpanded = false;
    rebuild();
    if (m_changed)
        m_changed();
}

void DebtTargetMonthModel::rebuild()
{
    const QDate today = m_today();
    std::vector<DebtMonthCell> cells;
    cells.reserve(12);
    for (int i = 0; i < 12; ++i) {
        DebtMonthCell cell;
        // The key is the position, not the month or year, so the same twelve keys return on every
        // page.
        cell.key = QString::number(i);
        if (m_selectingYear) {
            const int year = m_yearPageStart + i;
            cell.label = QString::number(year);
            cell.isSelected = m_selection && m_selection->year() == year;
            // The highlight marks the year being viewed, which can differ from the selected one.
            cell.isHighlighted = year == m_displayYear;
        } else {
            const int month = i + 1;
            cell.label = debtShortMonthName(month).toUpper();
            cell.isSelected = m_selection && m_selection->year() == m_displayYear && m_selection->month() == month;
            // The current month stays enabled: in June of this year, January to May are off.
            cell.isEnabled = !(m_displayYear == today.year() && month < today.month());
        }
        cells.push_back(std::move(cell));
    }
    m_cells.setRows(std::move(cells));
    Q_EMIT changed();
}

} // namespace fenlark::debt
