#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::recurring {

class RecurringPageModel;

// Makes the recurring page's model from what the window shell gives every page, wired to the
// page session, the household's recurring store (or one of its own), the settings and the navigator.
class RecurringPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/recurring/page/RecurringPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit RecurringPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::recurring::RecurringPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                             fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::recurring
