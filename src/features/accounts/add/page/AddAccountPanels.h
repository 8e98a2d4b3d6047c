#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SlideOverPresenter;
}

namespace fenlark::accounts {

class AddAccountModel;

// Makes the add-account sheet's model over the window: the household's bank links and access,
// the link sheets and the history-import announcements the bank links feature provides, the
// facade's write, and the side panel's presenter that the sheet closes.
class AddAccountPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/accounts/add/page/AddAccountModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    explicit AddAccountPanels(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Goes with `owner` (the panel); null without a shell.
    Q_INVOKABLE fenlark::accounts::AddAccountModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                       fenlark::shell::SlideOverPresenter *presenter, QObject *owner) const;
};

} // namespace fenlark::accounts
