#pragma once

#include "features/transactionforms/store/TransactionFormWrites.h"
#include "features/transactionforms/add/rules/AddTransactionState.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>

#include <functional>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::transactionforms {

// The new-transaction form's state, kept consistent with the household's accounts and
// categories as they change, and its one send. Its work ends with it. Main thread only.
class AddTransactionModel : public QObject
{
    Q_OBJECT

public:
    AddTransactionModel(backend::BackendSession *backend, QDate today, household::HouseholdWrites writes = {}, QObject *parent = nullptr);
    ~AddTransactionModel() override;

    const AddTransactionState &state() const { return m_state; }
    add::Household household() const;
    void edit(const std::function<void(AddTransactionState &)> &change);
    void setType(TransactionType type);
    void setAccount(const std::string &accountId);
    void submit();

Q_SIGNALS:
    void stateChanged();
    void closeRequested();

private:
    void householdChanged();

    backend::BackendSession *m_backend = nullptr;
    TransactionFormWrites m_writes;
    AddTransactionState m_state;
    rx::CancellableBag m_work;
};

} // namespace fenlark::transactionforms
