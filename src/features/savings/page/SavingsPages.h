#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::savings {

class SavingsPageModel;

// Makes the savings page's model from what the window shell gives every page, wired to the
// page session, the household's savings store, its access, the dashboard's upcoming items and the
// savings panels.
class SavingsPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/savings/page/SavingsPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit SavingsPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell, stores or the savings store.
    Q_INVOKABLE fenlark::savings::SavingsPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                         fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::savings
