/*
 * Holds the form's state and announces changes to it with stateChanged, emitted after the state
 * has been updated so listeners read the finished result. Type, account and household changes
 * first pass through the rules in the add namespace, which get the state together with the current
 * accounts and categories. Submitting turns that state into a plan, which either moves the focus
 * or carries the arguments for one send.
 */
#include "features/transactionforms/add/page/AddTransactionModel.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"

namespace fenlark::transactionforms {

namespace {

const std::vector<records::BudgetAccount> kNoAccounts;
const std::vector<records::BudgetCategory> kNoCategories;

} // namespace

// A null backend is accepted: no signals are connected and the household is empty. The closing
// sync runs without stateChanged, so an owner reads the initial state itself.
AddTransactionModel::AddTransactionModel(backend::BackendSession *backend, QDate today, household::HouseholdWrites writes, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_writes(backend, std::move(writes))
{
    m_state.transactionDate = today;
    if (m_backend) {
        connect(m_backend, &backend::AppDataSets::accountsChanged, this, &AddTransactionModel::householdChanged);
        connect(m_backend, &backend::AppDataSets::categoriesChanged, this, &AddTransactionModel::householdChanged);
    }
    add::syncAccountSelection(m_state, household());
}

AddTransactionModel::~AddTransactionModel() = default;

add::Household AddTransactionModel::household() const
{
    if (!m_backend)
        return {kNoAccounts, kNoCategories};
    return {m_backend->accounts(), m_backend->categories()};
}

void AddTransactionModel::householdChanged()
{
    add::syncAccountSelection(m_state, household());
    Q_EMIT stateChanged();
}

// Emits even when the callback alters nothing, and runs no household sync; type and account
// changes have their own setters for that.
void AddTransactionModel::edit(const std::function<void(AddTransactionState &)> &change)
{
    change(m_state);
    Q_EMIT stateChanged();
}

void AddTransactionModel::setType(TransactionType type)
{
    // Choosing the current type again returns here, so handleTypeChange does not run and nothing
    // is emitted.
    if (type == m_state.selectedType)
        return;
    m_state.selectedType = type;
    add::handleTypeChange(m_state, household());
    Q_EMIT stateChanged();
}

void AddTransactionModel::setAccount(const std::string &accountId)
{
    if (accountId == m_state.selectedAccountId)
        return;
    m_state.selectedAccountId = accountId;
    add::syncTransferAccountSelection(m_state, household());
    Q_EMIT stateChanged();
}

void AddTransactionModel::submit()
{
    if (m_state.isSaving)
        return;
    auto plan = add::planSubmit(m_state, household());
    if (auto *focus = std::get_if<add::FocusInstead>(&plan))
        m_state.focusedField = focus->field;
    // Emitted for every plan, so listeners see a moved focus even when nothing is sent.
    Q_EMIT stateChanged();
    auto *args = std::get_if<backend::BackendArgs>(&plan);
    if (!args || !m_backend)
        return;
    m_work.add(m_writes.addTransaction(std::move(*args))
                   .subscribe({}, [this](rx::Completion<realtime::ClientError> completion) {
                       m_state.isSaving = false;
                       // A failure leaves the form open with its message, ready for another submit
                       // since isSaving is already cleared.
                       if (completion.isFailure())
                           m_state.errorMessage = add::addTransactionErrorMessage(completion.error());
                       Q_EMIT stateChanged();
                       if (!completion.isFailure()) {
                           m_backend->refreshTransactionHistory();
                           // Last: whoever closes the panel may delete this model.
                           Q_EMIT closeRequested();
                       }
                   }));
}

} // namespace fenlark::transactionforms
