#include "features/transactionforms/TransactionForms.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerCalls.h"
#include "features/transactionforms/add/page/AddTransactionForm.h"
#include "features/transactionforms/add/page/AddTransactionModel.h"
#include "platform/reactive/Factories.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace fenlark::transactionforms {

namespace {

// The form's writes follow the member's access for as long as both live; none: it may write.
template<class Form>
void followAccess(Form *form, household::HouseholdAccess *access)
{
    if (!access)
        return;
    QPointer<household::HouseholdAccess> guarded = access;
    const auto follow = [form, guarded] {
        if (guarded)
            form->setCanEdit(!guarded->isReadOnly());
    };
    QObject::connect(access, &household::HouseholdAccess::changed, form, follow);
    follow();
}

} // namespace

TransactionForms::TransactionForms(backend::BackendSession *facade, QObject *parent)
    : NewCategoryServices(parent)
    , m_facade(facade)
{
    if (m_facade)
        connect(m_facade, &backend::AppDataSets::categoryGroupsChanged, this, &NewCategoryServices::categoryGroupsChanged);
}

std::vector<records::BudgetCategoryGroup> TransactionForms::categoryGroups() const
{
    return m_facade ? m_facade->categoryGroups() : std::vector<records::BudgetCategoryGroup>{};
}

rx::Publisher<std::string, realtime::ClientError> TransactionForms::addCategory(const CategoryDraft &draft)
{
    if (!m_facade)
        return rx::fail<std::string>(realtime::ClientError::internalError(
            QCoreApplication::translate("AddCategoryForm", "The backend is not available.").toStdString()));
    return backend::LedgerCalls(*m_facade).addCategory(draft.name, draft.type, draft.categoryGroupId, draft.color, draft.icon);
}

AddTransactionForm *TransactionForms::newTransactionForm()
{
    auto *form = new AddTransactionForm(std::make_unique<AddTransactionModel>(m_facade.data(), QDate::currentDate()), m_facade.data());
    followAccess(form, m_access.data());
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    return form;
}

EditTransactionForm *TransactionForms::editTransactionForm(shell::SlideOverPresenter *presenter)
{
    if (!presenter || !presenter->route() || !presenter->route()->record.canConvert<records::BudgetTransaction>())
        return nullptr;
    auto *form = new EditTransactionForm(m_facade, presenter->route()->record.value<records::BudgetTransaction>(),
                                         QDate::currentDate());
    followAccess(form, m_access.data());
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    return form;
}

} // namespace fenlark::transactionforms
