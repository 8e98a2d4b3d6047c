#pragma once

#include <QCoreApplication>
#include <QString>

namespace fenlark::accounts {

// The accounts page's translatable texts share one context.
inline QString accountsText(const char *source, int n = -1)
{
    return QCoreApplication::translate("Accounts", source, nullptr, n);
}

} // namespace fenlark::accounts
