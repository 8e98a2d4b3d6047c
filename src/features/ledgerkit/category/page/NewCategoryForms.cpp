/*
 * Builds a new-category form for QML, ties its save action to the shared services and hands it the
 * category groups, at creation and again when the services signal a change. The form's callbacks
 * hold guarded pointers to the services rather than to this factory, so they do not depend on the
 * factory's lifetime, and saving answers with an error once the services are gone.
 */
#include "features/ledgerkit/category/page/NewCategoryForms.h"

#include "features/ledgerkit/category/page/NewCategoryServices.h"
#include "platform/reactive/Factories.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace fenlark::transactionforms {

NewCategoryForms::NewCategoryForms(NewCategoryServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

NewCategoryForms::~NewCategoryForms() = default;

AddCategoryForm *NewCategoryForms::newCategoryForm(const QString &name, const QString &lockedType)
{
    // Text other than these two exact words, such as "Expense", leaves the type free.
    std::optional<AddCategoryForm::Type> locked;
    if (lockedType == QStringLiteral("expense"))
        locked = AddCategoryForm::Type::Expense;
    else if (lockedType == QStringLiteral("income"))
        locked = AddCategoryForm::Type::Income;

    QPointer<NewCategoryServices> services = m_services;
    AddCategoryForm::Dependencies dependencies{[services](const CategoryDraft &draft) {
        if (!services)
            return rx::fail<std::string>(realtime::ClientError::internalError(
                QCoreApplication::translate("AddCategoryForm", "The backend is not available.").toStdString()));
        return services->addCategory(draft);
    }};
    auto *form = new AddCategoryForm(std::move(dependencies), name, locked);
    // The form has no parent, so QML's garbage collector is what deletes it.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    if (services) {
        form->setGroups(services->categoryGroups());
        // With the form as context, the connection ends when the form is deleted, so the raw
        // pointer captured here is not used afterwards.
        connect(services, &NewCategoryServices::categoryGroupsChanged, form,
                [form, services] { if (services) form->setGroups(services->categoryGroups()); });
    }
    return form;
}

} // namespace fenlark::transactionforms
