#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::transactions {

class TransactionsPageModel;

// Makes the ledger page's model from what the window shell gives every page, wired to the
// facade's history, search and categories.
class TransactionsPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/transactions/page/TransactionsPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit TransactionsPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::transactions::TransactionsPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                                 fenlark::shell::SessionPageStores *stores,
                                                                 QObject *owner) const;
};

} // namespace fenlark::transactions
