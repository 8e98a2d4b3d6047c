#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::assistant {
class Assistant;
}

namespace fenlark::accounts::detail {

class AccountDetailScreenModel;

// Makes the account detail screen's model for one account from what the window shell gives every
// page, wired to the facade, the household's open questions and access, the transaction editor's
// route and the account's recorded values.
class AccountDetailScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/accounts/detail/page/AccountDetailScreenModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")
    Q_MOC_INCLUDE("features/assistant/exports/Assistant.h")

public:
    explicit AccountDetailScreens(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner`; null without a shell, stores or facade, or for an account the facade
    // does not hold.
    Q_INVOKABLE fenlark::accounts::detail::AccountDetailScreenModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                                         fenlark::shell::SessionPageStores *stores,
                                                                         const QString &accountId, QObject *owner) const;
    // The assistant, for the screen's ask-about button; null where it is not there.
    Q_INVOKABLE fenlark::assistant::Assistant *assistant(fenlark::shell::AuthenticatedShell *shell) const;
};

} // namespace fenlark::accounts::detail
