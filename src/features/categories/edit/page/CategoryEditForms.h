#pragma once

#include "features/household/exports/HouseholdAccess.h"
#include "shell/RouteKind.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::shell {
class FeatureRegistry;
class SlideOverPresenter;
}

namespace fenlark::categories {

class EditCategoryForm;

// The window's maker of category edit forms: a form over the category a route carries, fed the
// household's groups and following the member's access.
class CategoryEditForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The categories feature makes the category edit forms.")
    Q_MOC_INCLUDE("features/categories/edit/page/EditCategoryForm.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    explicit CategoryEditForms(backend::BackendSession *facade, QObject *parent = nullptr);

    void setAccess(household::HouseholdAccess *access) { m_access = access; }

    // None when the route carries no category; the caller's engine owns the form.
    Q_INVOKABLE fenlark::categories::EditCategoryForm *editCategoryForm(fenlark::shell::SlideOverPresenter *presenter);

private:
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::HouseholdAccess> m_access;
};

// The category edit panel's route kind ("editCategory", on the category's record) and its maker.
shell::RouteKindId registerCategoryEditing(shell::FeatureRegistry &registry);

} // namespace fenlark::categories
