/*
 * Registers the category edit panel and builds its form from the record its route carries. The
 * form saves through a callback that looks up the backend only when called, and is kept up to date
 * with groups and access after it is made.
 */
#include "features/categories/edit/page/CategoryEditForms.h"

#include "backend/facade/BackendSession.h"
#include "features/categories/store/CategoryCalls.h"
#include "features/categories/edit/page/EditCategoryForm.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/reactive/Factories.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace fenlark::categories {

CategoryEditForms::CategoryEditForms(backend::BackendSession *facade, QObject *parent)
    : QObject(parent)
    , m_facade(facade)
{
}

EditCategoryForm *CategoryEditForms::editCategoryForm(shell::SlideOverPresenter *presenter)
{
    if (!presenter || !presenter->route() || !presenter->route()->record.canConvert<records::BudgetCategory>())
        return nullptr;
    // Both captures are guarded pointers, since the form may outlive what they point to. `access`
    // is copied now, so a later setAccess reaches only forms made after it.
    QPointer<backend::BackendSession> facade = m_facade;
    auto *form = new EditCategoryForm(
        [facade, access = m_access](const CategoryUpdate &update) {
            // Reported as a failed stream, so the form shows it the way it shows a refused save.
            if (!facade)
                return rx::fail<std::string>(realtime::ClientError::internalError(
                    QCoreApplication::translate("EditCategoryForm", "The backend is not available.").toStdString()));
            return CategoryCalls(*facade, household::HouseholdWrites(access.data())).updateCategory(update);
        },
        presenter->route()->record.value<records::BudgetCategory>());
    // The form has no parent; the engine may collect it once QML drops it, so C++ must not keep a
    // plain pointer.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    if (m_facade) {
        // Groups already loaded send no change signal, hence the first fill by hand. Using the
        // form as context ends the connection with it.
        form->setGroups(m_facade->categoryGroups());
        connect(m_facade, &backend::AppDataSets::categoryGroupsChanged, form, [form, facade] {
            if (facade)
                form->setGroups(facade->categoryGroups());
        });
    }
    household::followAccess(form, m_access.data());
    return form;
}

shell::RouteKindId registerCategoryEditing(shell::FeatureRegistry &registry)
{
    auto &forms = registry.own(std::make_unique<CategoryEditForms>(registry.services().backend));
    // Captures the address of the registry's object, not of this local reference, so it stays
    // usable after this function returns.
    registry.whenProvided<household::HouseholdAccess>([forms = &forms](household::HouseholdAccess &access) { forms->setAccess(&access); });
    const shell::RouteKindId kind = registry.addRouteKind({.name = QStringLiteral("editCategory"),
                           .idPrefix = QStringLiteral("editCategory:"),
                           .identity = shell::RouteIdentity::Record,
                           .title = QCoreApplication::translate("SlideOverRoute", "Edit Category"),
                           .newTitle = {},
                           .panelWidth = 520,
                           .ownSlot = false,
                           .resumeLabel = {},
                           .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Categories/EditCategoryPanel.qml")),
                           .panelServices = {shell::takes<CategoryEditForms>(QStringLiteral("categoryForms"))}});
    registry.provide<CategoryEditForms>(forms);
    return kind;
}

} // namespace fenlark::categories
