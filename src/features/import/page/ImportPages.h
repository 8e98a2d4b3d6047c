#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::imports {

class ImportViewModel;

// Makes the import page's model from what the window shell gives every page: the household's
// facade and the household's access object.
class ImportPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/import/page/ImportViewModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit ImportPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the panel); null without a shell or stores.
    Q_INVOKABLE fenlark::imports::ImportViewModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                       fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::imports
