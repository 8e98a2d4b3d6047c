#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::accounts {

class AccountPanelHost;

// Makes the account side panel's host from what the window shell gives every page, wired to the
// facade, the household's access, the transaction editor's route and the navigator.
class AccountPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/accounts/panel/page/AccountPanelHost.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit AccountPanels(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::accounts::AccountPanelHost *make(fenlark::shell::AuthenticatedShell *shell,
                                                        fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::accounts
