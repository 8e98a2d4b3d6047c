#pragma once

#include "features/transactionforms/exports/DepositAllocation.h"

#include <QPointer>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::savings {

// What fills the transaction editor's allocation slot: the savings allocation section, made for
// the editor's deposit over the window's facade and following the deposit's access.
class SavingsAllocations : public transactionforms::DepositAllocationSlot
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/savings/allocation/page/SavingsAllocationModel.h")

public:
    explicit SavingsAllocations(backend::BackendCalls *backend, QObject *parent = nullptr);

    QUrl sectionUrl() const override;
    // {"model": the section's model, owned by the engine}.
    QVariantMap sectionProperties(transactionforms::DepositAllocation *deposit) override;
    // The household's gate the section's write goes through.
    void setAccess(household::HouseholdAccess *access) { m_access = access; }

private:
    QPointer<backend::BackendCalls> m_backend;
    QPointer<household::HouseholdAccess> m_access;
};

} // namespace fenlark::savings
