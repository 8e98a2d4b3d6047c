#pragma once

#include "features/accounts/statement/page/CardStatementModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class SessionPageStores;
}

namespace fenlark::accounts {

// Makes a statement model for views that have only an account id: it follows that account in
// the facade's list.
class CardStatements : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit CardStatements(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner`; null without stores.
    Q_INVOKABLE fenlark::accounts::CardStatementModel *make(fenlark::shell::SessionPageStores *stores,
                                                            fenlark::accounts::CardStatementModel::Variant variant,
                                                            const QString &accountId, QObject *owner) const;
};

} // namespace fenlark::accounts
