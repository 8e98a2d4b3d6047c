#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::inbox {

class InboxPageModel;

// Makes the inbox page's model from what the window shell gives every page, wired to the
// facade, the household's set-aside and recurring stores (or stores of its own), the settings
// and the navigator.
class InboxPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/inbox/page/InboxPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit InboxPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::inbox::InboxPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                     fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::inbox
