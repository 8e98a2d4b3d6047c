#include "AccountDetailPanels.h"

namespace fenlark::accounts {

AccountDetailPanels::AccountDetailPanels(QObject *parent)
    : QObject(parent)
{
}

AccountDetailPanels::~AccountDetailPanels() = default;

void AccountDetailPanels::setMonthlyClose(const QUrl &view)
{
    if (view == m_monthlyClose)
        return;
    m_monthlyClose = view;
    Q_EMIT monthlyCloseChanged();
}

void AccountDetailPanels::setHoldingsSection(const QUrl &view)
{
    if (view == m_holdingsSection)
        return;
    m_holdingsSection = view;
    Q_EMIT holdingsSectionChanged();
}

} // namespace fenlark::accounts
