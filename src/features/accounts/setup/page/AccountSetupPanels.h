#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::accounts {

class AccountSetupPanelModel;

// Makes the setup panel's model over the facade, read-only for members who may only look.
class AccountSetupPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/accounts/setup/page/AccountSetupPanelModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit AccountSetupPanels(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner`; null without stores.
    Q_INVOKABLE fenlark::accounts::AccountSetupPanelModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                                fenlark::shell::SessionPageStores *stores,
                                                                QObject *owner) const;
};

} // namespace fenlark::accounts
