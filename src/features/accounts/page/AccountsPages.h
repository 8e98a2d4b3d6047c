#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::accounts {

class AccountsPageModel;

// Makes the accounts page's model from what the window shell gives every page, wired to the
// facade, the investment questions, the bank links, the household's access and the
// navigator.
class AccountsPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/accounts/page/AccountsPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit AccountsPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::accounts::AccountsPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                         fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::accounts
