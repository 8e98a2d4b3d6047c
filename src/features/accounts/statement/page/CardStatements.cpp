/*
 * Makes a statement model and feeds it one account, found by id in the facade's list now and again
 * after each change to that list. While the id is not in the list, the model keeps the account it
 * last had.
 */
#include "features/accounts/statement/page/CardStatements.h"

#include "backend/facade/BackendSession.h"
#include "shell/SessionPageStores.h"

namespace fenlark::accounts {

CardStatementModel *CardStatements::make(shell::SessionPageStores *stores, CardStatementModel::Variant variant,
                                         const QString &accountId, QObject *owner) const
{
    if (!stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    auto *model = new CardStatementModel(variant, facade ? backend::callsOf(facade) : nullptr, {}, owner);
    const std::string id = accountId.toStdString();
    // Captures the facade unchecked, so it may be called only inside the null check below.
    const auto follow = [model, facade, id] {
        for (const auto &account : facade->accounts())
            if (account.id == id) {
                model->setAccount(account);
                return;
            }
    };
    if (facade) {
        follow();
        QObject::connect(facade, &backend::AppDataSets::accountsChanged, model, follow);
    }
    return model;
}

} // namespace fenlark::accounts
