#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::insights {

class CashFlowPageModel;

// Makes the cash-flow page's model from what the window shell gives every page, wired to the
// facade's connection, the household's cash-flow and analytics stores, the shared period and
// the navigator.
class CashFlowPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/insights/cashflow/page/CashFlowPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit CashFlowPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::insights::CashFlowPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                           fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::insights
