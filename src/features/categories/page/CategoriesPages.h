#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::categories {

class CategoriesPageModel;

// Makes the categories page's model from what the window shell gives every page, wired to the
// facade, the household's categories store (or one of its own), the side panels, the household's
// access and the navigator.
class CategoriesPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/categories/page/CategoriesPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit CategoriesPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::categories::CategoriesPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                             fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::categories
