#pragma once

#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::bankconnections {

class BankAccountSetupSheetModel;

// Makes the setup sheet's model of one link for whoever shows it after an exchange that needs
// review (the add-account sheet), over the household's facade; a finished setup announces its
// history import where the window's import screen listens.
class BankAccountSetupSheets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit BankAccountSetupSheets(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    using Refusal = std::function<std::optional<realtime::ClientError>()>;

    // Owned by `owner`; null without stores. An empty institution name is none. `refusal`: the
    // placing feature's write gate, asked before the decisions are sent.
    BankAccountSetupSheetModel *make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, const QString &itemId,
                                     const QString &institutionName, Refusal refusal, QObject *owner) const;
};

} // namespace fenlark::bankconnections
