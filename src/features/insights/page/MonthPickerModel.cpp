/*
 * Keeps the picker's cells and year in step with the shared period. Changes of the period, of its
 * month options or of the year shown end in refresh(), which rebuilds the rows and then emits
 * stateChanged; the year, arrows and footer are worked out again when read. The arrows only change
 * the year shown, while pick() is the one path that writes to the period.
 */
#include "features/insights/page/MonthPickerModel.h"

#include "features/insights/rules/MonthPickerRules.h"
#include "features/insights/store/InsightsPeriod.h"
#include "platform/core/Clock.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

#include <QDate>

namespace fenlark::insights {

// One month of the picker's year.
struct MonthPickerRow
{
    QString key;
    QString label;
    bool isAvailable = false;
    bool isSelected = false;
    bool isCurrent = false;

    bool operator==(const MonthPickerRow &) const = default;
};

namespace {

listmodel::KeyedList<MonthPickerRow>::Roles cellRoles()
{
    using R = MonthPickerRow;
    return FENLARK_LIST_ROLES(R, key, label, isAvailable, isSelected, isCurrent);
}

} // namespace

// cellLook() casts the rules' value to this enum by number, so both must keep one order; here
// Unavailable is 4 and Available is 6.
static_assert(int(MonthPickerModel::CellLook::Available) == int(monthpicker::CellLook::Available)
                  && int(MonthPickerModel::CellLook::Unavailable) == int(monthpicker::CellLook::Unavailable),
              "the view's looks are the rules' looks, in their order");

MonthPickerModel::MonthPickerModel(QObject *parent)
    : QObject(parent)
    , m_cells(new listmodel::KeyedList<MonthPickerRow>(cellRoles(), this))
{
    refresh();
}

// The conversion to the base pointer needs the list template instantiated, so it sits here, where
// MonthPickerRow is complete.
listmodel::KeyedListModel *MonthPickerModel::cells() const
{
    return m_cells;
}

MonthPickerModel::~MonthPickerModel() = default;

void MonthPickerModel::setPeriod(InsightsPeriod *period)
{
    if (period == m_period)
        return;
    disconnect(m_optionsConnection);
    m_period = period;
    if (period)
        m_optionsConnection = connect(period, &InsightsPeriod::monthOptionsChanged, this, &MonthPickerModel::refresh);
    Q_EMIT periodChanged();
    refresh();
}

int MonthPickerModel::currentYear() const
{
    const QString today = m_period ? m_period->todayMonth() : QString();
    bool ok = false;
    // The first four characters are the year, so "2024-05" gives 2024. Empty or unreadable text,
    // as without a period, falls back to the system clock's year.
    const int year = today.left(4).toInt(&ok);
    return ok ? year : platform::systemClock()->today().year();
}

int MonthPickerModel::displayedYear() const
{
    if (!m_period)
        return currentYear();
    // m_manualYear is empty until an arrow moves the year, which lets the rule tell a paged year
    // from the starting one.
    return monthpicker::displayedYear(m_manualYear, m_period->month(), currentYear(),
                                      monthpicker::availableYears(m_period->monthOptions()));
}

bool MonthPickerModel::canGoOlder() const
{
    // `older` is an optional year, so this tests whether there is one, not its value.
    return m_period && monthpicker::yearPaging(displayedYear(), monthpicker::availableYears(m_period->monthOptions())).older;
}

bool MonthPickerModel::canGoNewer() const
{
    return m_period && monthpicker::yearPaging(displayedYear(), monthpicker::availableYears(m_period->monthOptions())).newer;
}

QString MonthPickerModel::footerLabel() const
{
    return m_period ? monthpicker::footerLabel(m_period->month()) : QString();
}

QString MonthPickerModel::olderLabel() const { return tr("Previous year"); }
QString MonthPickerModel::newerLabel() const { return tr("Next year"); }
QString MonthPickerModel::selectedCaption() const { return tr("SELECTED"); }

void MonthPickerModel::showOlderYear()
{
    if (!m_period)
        return;
    if (const auto year = monthpicker::yearPaging(displayedYear(), monthpicker::availableYears(m_period->monthOptions())).older) {
        // Stays set for the model's life, through a change of period too. It must be stored before
        // refresh(), which builds the cells from displayedYear().
        m_manualYear = *year;
        refresh();
    }
}

void MonthPickerModel::showNewerYear()
{
    if (!m_period)
        return;
    if (const auto year = monthpicker::yearPaging(displayedYear(), monthpicker::availableYears(m_period->monthOptions())).newer) {
        m_manualYear = *year;
        refresh();
    }
}

void MonthPickerModel::pick(const QString &month)
{
    if (m_period)
        m_period->selectMonth(month);
    // Sent whether or not the selection changed, so picking the month already selected also closes
    // the view.
    Q_EMIT dismissRequested();
}

MonthPickerModel::CellLook MonthPickerModel::cellLook(bool isAvailable, bool isSelected, bool isCurrent,
                                                      bool hovered) const
{
    monthpicker::PickerCell cell;
    cell.isAvailable = isAvailable;
    cell.isSelected = isSelected;
    cell.isCurrent = isCurrent;
    return CellLook(monthpicker::cellLook(cell, hovered));
}

void MonthPickerModel::refresh()
{
    // Without a period this stays empty, and setting it clears the cells of the period before.
    std::vector<MonthPickerRow> rows;
    if (m_period) {
        for (const monthpicker::PickerCell &cell : monthpicker::pickerCells(
                 displayedYear(), m_period->monthOptions(), m_period->month(), m_period->todayMonth()))
            rows.push_back({cell.key, cell.label, cell.isAvailable, cell.isSelected, cell.isCurrent});
    }
    m_cells->setRows(std::move(rows));
    // Comes after the rows are set, so a handler that reads both finds the year and the cells in
    // agreement.
    Q_EMIT stateChanged();
}

} // namespace fenlark::insights
