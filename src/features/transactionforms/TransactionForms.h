#pragma once

#include "features/household/exports/HouseholdAccess.h"
#include "features/transactionforms/add/page/AddTransactionForm.h"
#include "features/transactionforms/editor/page/EditTransactionForm.h"
#include "features/transactionforms/exports/NewCategoryForms.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::transactionforms {

// Makes the forms of the transaction and category panels over the session facade; provided
// through the feature registry, the panels take it as a property. Main thread only.
class TransactionForms : public NewCategoryForms
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered with the window shell")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    explicit TransactionForms(backend::BackendSession *facade, QObject *parent = nullptr);

    // A new-category form starting with `name`, its groups kept current with the facade's; the
    // caller (QML) owns it. An empty `lockedType` leaves the type free; "expense" or "income"
    // fixes it.
    Q_INVOKABLE fenlark::transactionforms::AddCategoryForm *newCategoryForm(const QString &name, const QString &lockedType = {}) override;
    // A new-transaction form dated today, following the facade's accounts and categories; the
    // caller (QML) owns it.
    Q_INVOKABLE fenlark::transactionforms::AddTransactionForm *newTransactionForm();

    // The editor of the transaction the presenter's route carries; none when the route carries
    // no transaction. The caller (QML) owns it.
    Q_INVOKABLE fenlark::transactionforms::EditTransactionForm *editTransactionForm(fenlark::shell::SlideOverPresenter *presenter);

    // Whether the member may write; the new-transaction forms and editors made after follow it.
    // None: they may.
    void setAccess(household::HouseholdAccess *access) { m_access = access; }

private:
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::HouseholdAccess> m_access;
};

} // namespace fenlark::transactionforms
