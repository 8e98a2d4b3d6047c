/*
 * Builds the add and edit forms for QML and serves categories to the new-category forms, all over
 * one session facade. The facade and the household access are held as guarded pointers, so either
 * may be absent or go away. Each form gets the current day and access when made, then follows the
 * access.
 */
#include "features/transactionforms/TransactionForms.h"

#include "backend/facade/BackendSession.h"
#include "features/transactionforms/add/page/AddTransactionForm.h"
#include "features/transactionforms/add/page/AddTransactionModel.h"
#include "features/transactionforms/store/TransactionFormWrites.h"
#include "platform/core/DayClock.h"
#include "platform/reactive/Factories.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace fenlark::transactionforms {

TransactionForms::TransactionForms(backend::BackendSession *facade, platform::DayClock &today, QObject *parent)
    : NewCategoryServices(parent)
    , m_facade(facade)
    , m_today(today)
{
    // The session's signal is passed on as this object's own, so listeners need not know the
    // facade.
    if (m_facade)
        connect(m_facade, &backend::AppDataSets::categoryGroupsChanged, this, &NewCategoryServices::categoryGroupsChanged);
}

std::vector<records::BudgetCategoryGroup> TransactionForms::categoryGroups() const
{
    return m_facade ? m_facade->categoryGroups() : std::vector<records::BudgetCategoryGroup>{};
}

rx::Publisher<std::string, realtime::ClientError> TransactionForms::addCategory(const CategoryDraft &draft)
{
    // Without a session the caller still gets a publisher, which fails with a readable message, so
    // it handles one kind of error path.
    if (!m_facade)
        return rx::fail<std::string>(realtime::ClientError::internalError(
            QCoreApplication::translate("AddCategoryForm", "The backend is not available.").toStdString()));
    return TransactionFormWrites(m_facade.data(), household::HouseholdWrites(m_access.data())).addCategory(draft.name, draft.type, draft.categoryGroupId, draft.color, draft.icon);
}

AddTransactionForm *TransactionForms::newTransactionForm()
{
    auto *form = new AddTransactionForm(std::make_unique<AddTransactionModel>(m_facade.data(), m_today.today(), household::HouseholdWrites(m_access.data())), m_facade.data());
    household::followAccess(form, m_access.data());
    // The form has no parent, so ownership is given to the QML engine, which deletes it once no
    // script refers to it.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    return form;
}

EditTransactionForm *TransactionForms::editTransactionForm(shell::SlideOverPresenter *presenter)
{
    // Checks presenter, route and record in turn, as each is needed to reach the next; a null
    // result tells the panel there is nothing to edit.
    if (!presenter || !presenter->route() || !presenter->route()->record.canConvert<records::BudgetTransaction>())
        return nullptr;
    // The form gets its own copy of the transaction, so it does not depend on the route staying
    // open.
    auto *form = new EditTransactionForm(m_facade, presenter->route()->record.value<records::BudgetTransaction>(),
                                         m_today.today(), m_access.data());
    household::followAccess(form, m_access.data());
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    return form;
}

} // namespace fenlark::transactionforms
