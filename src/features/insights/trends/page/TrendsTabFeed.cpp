/*
 * Owns the three section models of the trends tab and passes feed values to them. setInput goes
 * straight to the over-time model and the tab model; the signals model is fed only by
 * feedSections, which runs whenever the tab model emits changed, so also after a choice of window,
 * basis or metric. Category openings from the sections are relayed as this object's own signals.
 */
#include "features/insights/trends/page/TrendsTabFeed.h"

#include "features/insights/rules/MonthKeys.h"
#include "features/insights/trends/page/TrendSignalsModel.h"
#include "features/insights/trends/page/TrendsOverTimeModel.h"
#include "features/insights/trends/page/TrendsTabModel.h"
#include "platform/core/Clock.h"

namespace fenlark::insights {

TrendsTabFeed::TrendsTabFeed(std::function<QDate()> today, QObject *parent)
    : QObject(parent)
    , m_today(today ? std::move(today) : [] { return platform::systemClock()->today(); })
    , m_tab(new TrendsTabModel(m_today, this))
    , m_overTime(new TrendsOverTimeModel(m_today, this))
    , m_thisMonth(new TrendSignalsModel(this))
{
    // The month's figures come through the tab's model, with its new values.
    connect(m_tab, &TrendsTabModel::changed, this, &TrendsTabFeed::feedSections);
    connect(m_tab->changes(), &TrendChangesModel::categoryOpened, this, &TrendsTabFeed::categoryOpened);
    connect(m_overTime, &TrendsOverTimeModel::categoryOpened, this, &TrendsTabFeed::categoryOpened);
    connect(m_thisMonth, &TrendSignalsModel::categoriesOpened, this, &TrendsTabFeed::categoriesOpened);
}

void TrendsTabFeed::setTwoColumns(bool twoColumns) { m_tab->setTwoColumns(twoColumns); }

void TrendsTabFeed::setInput(TrendsTabFeedInput input)
{
    // The day and the previous month are stored first: m_tab->setInput emits changed before it
    // returns, and feedSections then reads both. They also have to be taken before input is moved
    // from.
    m_dayKey = input.dayKey;
    m_previousMonth = input.dashboard ? std::optional(std::string(input.dashboard->previousMonth.view())) : std::nullopt;
    m_overTime->setInput({input.dayKey, std::move(input.overTime)});
    // The tab's model tells of its new values, which feeds the sections drawn from them.
    m_tab->setInput({std::move(input.dayKey), std::move(input.dashboard), std::move(input.trends)});
}

void TrendsTabFeed::feedSections()
{
    const auto &analytics = m_tab->monthAnalytics();
    // Without a month view nothing is handed over, and the signals model keeps its last input.
    if (!analytics)
        return;
    TrendSignalsInput signalsInput;
    signalsInput.analytics = *analytics;
    // The first seven characters are the month: "2024-03-15" gives "2024-03".
    signalsInput.monthName = monthNameLabel(std::string_view(m_dayKey).substr(0, 7));
    signalsInput.previousMonthName = m_previousMonth ? monthNameLabel(*m_previousMonth) : QString();
    signalsInput.monthToDate = m_tab->monthToDateData();
    m_thisMonth->setSignals(std::move(signalsInput));
}

} // namespace fenlark::insights
