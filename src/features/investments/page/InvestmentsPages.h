#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::investments {

class AccountHoldingsModel;
class InvestmentsPageModel;

// Makes the investments page's model from what the window shell gives every page, wired to the
// facade, the household's investments store and its access; and the holdings section of one
// account's detail screen.
class InvestmentsPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/investments/page/AccountHoldingsModel.h")
    Q_MOC_INCLUDE("features/investments/page/InvestmentsPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit InvestmentsPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell, stores or the investments store.
    Q_INVOKABLE fenlark::investments::InvestmentsPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                                 fenlark::shell::SessionPageStores *stores, QObject *owner) const;
    // Owned by `owner` (the section), with an overview store of its own; null without a shell
    // or stores.
    Q_INVOKABLE fenlark::investments::AccountHoldingsModel *makeHoldings(fenlark::shell::AuthenticatedShell *shell,
                                                                         fenlark::shell::SessionPageStores *stores,
                                                                         const QString &accountId, QObject *owner) const;
};

} // namespace fenlark::investments
