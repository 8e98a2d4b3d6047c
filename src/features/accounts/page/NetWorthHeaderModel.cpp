/*
 * Turns account totals and the net worth history into the texts and flags of the page's header.
 * refresh() reads everything from the services, fills one fresh set of values and hands it over in
 * a single set(), while the chart model gets the same history directly. Choosing a range stores it
 * in the services and runs refresh() again, so the services hold the selected range and this model
 * keeps no copy of its own.
 */
#include "features/accounts/page/NetWorthHeaderModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/page/AccountsPageServices.h"
#include "features/accounts/rules/NetWorthRules.h"
#include "ui/MoneyText.h"

namespace fenlark::accounts {

NetWorthHeaderModel::NetWorthHeaderModel(AccountsPageServices &services, QObject *parent)
    : SectionObject(parent)
    , m_services(services)
    , m_chart(new NetWorthChartModel(this))
{
}

QVariantList NetWorthHeaderModel::rangeOptions() const
{
    QVariantList options;
    for (const QString &range : netWorthRanges())
        options << QVariantMap{{QStringLiteral("value"), range}, {QStringLiteral("label"), rangeLabel(range)}};
    return options;
}

void NetWorthHeaderModel::refresh()
{
    const records::AccountTotals totals = records::accountTotals(m_services.accounts());
    NetWorthHeaderValues v;
    v.netWorthText = ui::MoneyText::full(totals.netWorth());
    v.assetsText = ui::MoneyText::full(totals.assets);
    v.debtsText = ui::MoneyText::full(totals.debts);
    const records::NetWorthHistory &history = m_services.netWorthHistory();
    v.selectedRange = m_services.netWorthRange();
    v.isLoadingHistory = history.asOf.empty();
    // True while the history at hand belongs to a range other than the selected one. The change is
    // then withheld, since its text would describe the wrong range.
    v.isSwitchingRange = !v.isLoadingHistory && records::qstr(history.range) != v.selectedRange;
    std::optional<NetWorthRangeChange> change;
    if (!v.isLoadingHistory && !v.isSwitchingRange)
        change = netWorthRangeChange(history.points);
    v.changeText = change ? accounts::changeText(*change, records::qstr(history.range)) : QString();
    v.hasChange = !v.changeText.isEmpty();
    v.changeTone = change ? accounts::changeTone(change->change) : AccountTone::Muted;
    v.changeTooltip = change ? accounts::changeTooltip(*change) : QString();
    v.excludingText = change && change->excludesAccounts ? accounts::excludingText(history.excludedAccountNames) : QString();
    v.historyPending = history.historyPending.value_or(false);
    // Unlike the change text, the chart also gets the history during a range switch.
    m_chart->apply(history, v.isLoadingHistory);
    set(std::move(v));
}

void NetWorthHeaderModel::selectRange(const QString &range)
{
    // Stored before the refresh, which reads the range back from the services.
    m_services.setNetWorthRange(range);
    refresh();
}

} // namespace fenlark::accounts
