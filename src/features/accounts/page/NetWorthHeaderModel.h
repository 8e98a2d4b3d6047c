#pragma once

#include "features/accounts/page/NetWorthChartModel.h"
#include "features/accounts/rules/AccountTone.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::accounts {

class AccountsPageServices;

struct NetWorthHeaderValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, netWorthText);
    FENLARK_VALUE(QString, assetsText);
    FENLARK_VALUE(QString, debtsText);
    FENLARK_VALUE_OR(bool, isLoadingHistory, true);
    FENLARK_VALUE(bool, isSwitchingRange);
    FENLARK_VALUE(bool, hasChange);
    FENLARK_VALUE(QString, changeText);
    // Named in full: QML finds the enum under its namespace.
    FENLARK_VALUE_OR(fenlark::accounts::AccountTone::Value, changeTone, fenlark::accounts::AccountTone::Muted);
    FENLARK_VALUE(QString, changeTooltip);
    // Empty when the change covers every account.
    FENLARK_VALUE(QString, excludingText);
    FENLARK_VALUE(bool, historyPending);
    FENLARK_VALUE(QString, selectedRange);
    bool operator==(const NetWorthHeaderValues &) const = default;
};

// The top of the accounts page: net worth, its change over the chosen range, the history chart,
// the range toggle and the assets and debts totals.
class NetWorthHeaderModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<NetWorthHeaderModel, NetWorthHeaderValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::accounts::NetWorthHeaderValues)
    // {value, label} per range, in order.
    Q_PROPERTY(QVariantList rangeOptions READ rangeOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::accounts::NetWorthChartModel *chart READ chart CONSTANT FINAL)

public:
    explicit NetWorthHeaderModel(AccountsPageServices &services, QObject *parent = nullptr);

    // Reads the accounts and the history again.
    void refresh();

    QVariantList rangeOptions() const;
    NetWorthChartModel *chart() const { return m_chart; }

    Q_INVOKABLE void selectRange(const QString &range);

private:
    AccountsPageServices &m_services;
    NetWorthChartModel *m_chart;
};

} // namespace fenlark::accounts
