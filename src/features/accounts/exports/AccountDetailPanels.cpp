/*
 * Keeps two view URLs, each with its own change signal, which stays silent when an equal URL is
 * set again.
 */
#include "AccountDetailPanels.h"

namespace fenlark::accounts {

AccountDetailPanels::AccountDetailPanels(QObject *parent)
    : QObject(parent)
{
}

AccountDetailPanels::~AccountDetailPanels() = default;

void AccountDetailPanels::setMonthClose(const QUrl &view)
{
    if (view == m_monthClose)
        return;
    // Stored before the signal, so a handler that reads the property back gets the new view.
    m_monthClose = view;
    Q_EMIT monthCloseChanged();
}

void AccountDetailPanels::setHoldingsSection(const QUrl &view)
{
    if (view == m_holdingsSection)
        return;
    m_holdingsSection = view;
    Q_EMIT holdingsSectionChanged();
}

} // namespace fenlark::accounts
