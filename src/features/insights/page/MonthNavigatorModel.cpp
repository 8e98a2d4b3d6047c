/*
 * Turns the shared period and the header's density into the navigator's button states and labels,
 * and button presses into month selections on that period. Nothing derived is cached: the getters
 * ask the period and the month rules again, so stateChanged only tells bindings to re-read. A
 * press changes no member here; the new month comes back through the period's monthOptionsChanged.
 */
#include "features/insights/page/MonthNavigatorModel.h"

#include "features/insights/rules/MonthPickerRules.h"
#include "features/insights/store/InsightsPeriod.h"
#include "shell/HeaderDensity.h"

#include <algorithm>

namespace fenlark::insights {

namespace {

// densityOf() casts the header's number straight to the rules' enum, so a renumbering on either
// side has to stop the build.
static_assert(int(monthpicker::Density::Regular) == shell::HeaderDensity::Regular
                  && int(monthpicker::Density::Compact) == shell::HeaderDensity::Compact
                  && int(monthpicker::Density::Tight) == shell::HeaderDensity::Tight,
              "the rules number the densities as the header does");

monthpicker::Density densityOf(int value)
{
    // A density outside 0 to 2 is pulled to the nearer end before the cast, so 5 becomes 2 and -1
    // becomes 0.
    return monthpicker::Density(std::clamp(value, 0, 2));
}

} // namespace

MonthNavigatorModel::MonthNavigatorModel(QObject *parent)
    : QObject(parent)
{
}

MonthNavigatorModel::~MonthNavigatorModel() = default;

void MonthNavigatorModel::setPeriod(InsightsPeriod *period)
{
    if (period == m_period)
        return;
    // Without this a replaced period would go on signalling this model. On the first call the
    // connection is empty and disconnecting it does nothing.
    disconnect(m_optionsConnection);
    m_period = period;
    // The options change with the month and with the known months.
    if (period)
        m_optionsConnection = connect(period, &InsightsPeriod::monthOptionsChanged, this, &MonthNavigatorModel::stateChanged);
    Q_EMIT periodChanged();
    Q_EMIT stateChanged();
}

void MonthNavigatorModel::setDensity(int density)
{
    if (density == m_density)
        return;
    m_density = density;
    Q_EMIT densityChanged();
    // The picker's label depends on the density too, and it notifies through stateChanged.
    Q_EMIT stateChanged();
}

QString MonthNavigatorModel::selected() const
{
    return m_period ? m_period->month() : QString();
}

bool MonthNavigatorModel::canGoPrevious() const
{
    // previous() uses the same lookup, so the button's state and the step agree.
    return m_period && monthpicker::monthSteps(m_period->monthOptions(), selected()).previous.has_value();
}

bool MonthNavigatorModel::canGoNext() const
{
    return m_period && monthpicker::monthSteps(m_period->monthOptions(), selected()).next.has_value();
}

bool MonthNavigatorModel::isCurrentMonth() const
{
    // No period counts as the current month, which keeps showsCurrent() false until one is set.
    return !m_period || m_period->month() == m_period->todayMonth();
}

bool MonthNavigatorModel::currentShowsTitle() const
{
    return monthpicker::currentButtonShowsTitle(densityOf(m_density));
}

QString MonthNavigatorModel::pickerLabel() const
{
    return monthpicker::pickerButtonLabel(selected(), densityOf(m_density));
}

QString MonthNavigatorModel::pickerAccessibilityLabel() const
{
    return tr("Choose month, %1").arg(monthpicker::monthKeyLongLabel(selected()));
}

QString MonthNavigatorModel::previousLabel() const { return tr("Previous month"); }
QString MonthNavigatorModel::nextLabel() const { return tr("Next month"); }
QString MonthNavigatorModel::currentText() const { return tr("Current"); }

void MonthNavigatorModel::previous()
{
    if (!m_period)
        return;
    if (const auto month = monthpicker::monthSteps(m_period->monthOptions(), selected()).previous)
        m_period->selectMonth(*month);
}

void MonthNavigatorModel::next()
{
    if (!m_period)
        return;
    if (const auto month = monthpicker::monthSteps(m_period->monthOptions(), selected()).next)
        m_period->selectMonth(*month);
}

void MonthNavigatorModel::current()
{
    if (m_period)
        m_period->selectMonth(m_period->todayMonth());
}

} // namespace fenlark::insights
