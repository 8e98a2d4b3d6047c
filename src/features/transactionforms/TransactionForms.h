#pragma once

#include "features/household/exports/HouseholdAccess.h"
#include "features/transactionforms/add/page/AddTransactionForm.h"
#include "features/transactionforms/editor/page/EditTransactionForm.h"
#include "features/ledgerkit/category/page/NewCategoryServices.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::platform {
class DayClock;
}
namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::transactionforms {

// Makes the forms of the transaction panels over the session facade, and gives the new-category
// forms the household's groups and their write; provided through the feature registry, the
// panels take it as a property. Main thread only.
class TransactionForms : public NewCategoryServices
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered with the window shell")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    // `today` dates the new forms; it outlives them.
    TransactionForms(backend::BackendSession *facade, platform::DayClock &today, QObject *parent = nullptr);

    // The facade's groups; none without it.
    std::vector<records::BudgetCategoryGroup> categoryGroups() const override;
    rx::Publisher<std::string, realtime::ClientError> addCategory(const CategoryDraft &draft) override;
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
    platform::DayClock &m_today;
    QPointer<household::HouseholdAccess> m_access;
};

} // namespace fenlark::transactionforms
