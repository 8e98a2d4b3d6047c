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

} // namespace fenlark::accounts
