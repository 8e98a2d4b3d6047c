#pragma once

#include <QCoreApplication>

namespace fenlark::accounts {

// The accounts page's translatable texts share one context.
struct AccountsTr
{
    Q_DECLARE_TR_FUNCTIONS(Accounts)
};

} // namespace fenlark::accounts
