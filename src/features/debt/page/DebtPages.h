#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::debt {

class DebtPageModel;

// Makes the debt page's model from what the window shell gives every page, wired to the page
// session, the household's debt store and plan feed, the debt panels and the household's access.
class DebtPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/debt/page/DebtPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit DebtPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell, stores or a debt store.
    Q_INVOKABLE fenlark::debt::DebtPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                 fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::debt
