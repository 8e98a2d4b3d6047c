#pragma once

#include <QUrl>

namespace fenlark::accounts {

// The account detail screen for pages of other features that show it in a side panel of their
// own (an investment account's panel opens it). The view at `screen` is made with the window's
// `shell`, the household's `stores`, the `accountId` and the `sidePanel` (a PageSidePanel) it is
// shown in, which it closes; it shows nothing for an account the facade does not hold. Provided
// by the accounts feature when it registers.
struct AccountDetailScreenView
{
    QUrl screen;
};

} // namespace fenlark::accounts
