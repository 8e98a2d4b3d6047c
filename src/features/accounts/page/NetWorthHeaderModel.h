#pragma once

#include "features/accounts/page/NetWorthChartModel.h"
#include "features/accounts/rules/AccountTone.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::accounts {

class AccountsPageServices;

// The top of the accounts page: net worth, its change over the chosen range, the history chart,
// the range toggle and the assets and debts totals.
class NetWorthHeaderModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The accounts page makes its header.")
    Q_PROPERTY(QString netWorthText READ netWorthText NOTIFY changed FINAL)
    Q_PROPERTY(QString assetsText READ assetsText NOTIFY changed FINAL)
    Q_PROPERTY(QString debtsText READ debtsText NOTIFY changed FINAL)
    Q_PROPERTY(bool isLoadingHistory READ isLoadingHistory NOTIFY changed FINAL)
    Q_PROPERTY(bool isSwitchingRange READ isSwitchingRange NOTIFY changed FINAL)
    Q_PROPERTY(bool hasChange READ hasChange NOTIFY changed FINAL)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::accounts::AccountTone::Value changeTone READ changeTone NOTIFY changed FINAL)
    Q_PROPERTY(QString changeTooltip READ changeTooltip NOTIFY changed FINAL)
    // Empty when the change covers every account.
    Q_PROPERTY(QString excludingText READ excludingText NOTIFY changed FINAL)
    Q_PROPERTY(bool historyPending READ historyPending NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedRange READ selectedRange NOTIFY changed FINAL)
    // {value, label} per range, in order.
    Q_PROPERTY(QVariantList rangeOptions READ rangeOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::accounts::NetWorthChartModel *chart READ chart CONSTANT FINAL)

public:
    explicit NetWorthHeaderModel(AccountsPageServices &services, QObject *parent = nullptr);

    // Reads the accounts and the history again.
    void refresh();

    const QString &netWorthText() const { return m_netWorthText; }
    const QString &assetsText() const { return m_assetsText; }
    const QString &debtsText() const { return m_debtsText; }
    bool isLoadingHistory() const { return m_isLoadingHistory; }
    bool isSwitchingRange() const { return m_isSwitchingRange; }
    bool hasChange() const { return !m_changeText.isEmpty(); }
    const QString &changeText() const { return m_changeText; }
    AccountTone::Value changeTone() const { return m_changeTone; }
    const QString &changeTooltip() const { return m_changeTooltip; }
    const QString &excludingText() const { return m_excludingText; }
    bool historyPending() const { return m_historyPending; }
    const QString &selectedRange() const { return m_selectedRange; }
    QVariantList rangeOptions() const;
    NetWorthChartModel *chart() const { return m_chart; }

    Q_INVOKABLE void selectRange(const QString &range);

Q_SIGNALS:
    void changed();

private:
    AccountsPageServices &m_services;
    NetWorthChartModel *m_chart;
    QString m_netWorthText;
    QString m_assetsText;
    QString m_debtsText;
    bool m_isLoadingHistory = true;
    bool m_isSwitchingRange = false;
    QString m_changeText;
    AccountTone::Value m_changeTone = AccountTone::Muted;
    QString m_changeTooltip;
    QString m_excludingText;
    bool m_historyPending = false;
    QString m_selectedRange;
};

} // namespace fenlark::accounts
