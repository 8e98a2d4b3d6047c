#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::monthclose {

class MonthCloseModel;

// Makes the month close of one account from what the window shell gives every panel: the
// page session's calls, the household's access object and the shell's timers.
class MonthClosePages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/monthclose/page/MonthCloseModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit MonthClosePages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the panel), on the month before the current one; null without a shell,
    // stores or account.
    Q_INVOKABLE fenlark::monthclose::MonthCloseModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                           fenlark::shell::SessionPageStores *stores, const QString &accountId,
                                                           QObject *owner) const;
};

} // namespace fenlark::monthclose
