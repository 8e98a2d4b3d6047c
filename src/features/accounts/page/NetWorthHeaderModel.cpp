#include "features/accounts/page/NetWorthHeaderModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/page/AccountsPageServices.h"
#include "features/accounts/rules/NetWorthRules.h"
#include "ui/MoneyText.h"

namespace fenlark::accounts {

NetWorthHeaderModel::NetWorthHeaderModel(AccountsPageServices &services, QObject *parent)
    : QObject(parent)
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
    m_netWorthText = ui::MoneyText::full(totals.netWorth());
    m_assetsText = ui::MoneyText::full(totals.assets);
    m_debtsText = ui::MoneyText::full(totals.debts);
    const records::NetWorthHistory &history = m_services.netWorthHistory();
    m_selectedRange = m_services.netWorthRange();
    m_isLoadingHistory = history.asOf.empty();
    m_isSwitchingRange = !m_isLoadingHistory && records::qstr(history.range) != m_selectedRange;
    std::optional<NetWorthRangeChange> change;
    if (!m_isLoadingHistory && !m_isSwitchingRange)
        change = netWorthRangeChange(history.points);
    m_changeText = change ? accounts::changeText(*change, records::qstr(history.range)) : QString();
    m_changeTone = change ? accounts::changeTone(change->change) : AccountTone::Muted;
    m_changeTooltip = change ? accounts::changeTooltip(*change) : QString();
    m_excludingText = change && change->excludesAccounts ? accounts::excludingText(history.excludedAccountNames) : QString();
    m_historyPending = history.historyPending.value_or(false);
    m_chart->apply(history, m_isLoadingHistory);
    Q_EMIT changed();
}

void NetWorthHeaderModel::selectRange(const QString &range)
{
    m_services.setNetWorthRange(range);
    refresh();
}

} // namespace fenlark::accounts
