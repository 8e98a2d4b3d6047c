#pragma once

#include "features/debt/exports/DebtItem.h"
#include "features/debt/exports/DebtSummary.h"

#include <QObject>

#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::debt {

// What other pages read of the household's debts: the active debts (largest balance first) and
// their totals, each with whether it has arrived. The debt store implements it, and a page opens
// the debt's own panels over it. Main thread only.
class DebtOverview : public QObject
{
    Q_OBJECT

public:
    explicit DebtOverview(QObject *parent = nullptr);
    ~DebtOverview() override;

    virtual const std::vector<DebtItem> &debts() const = 0;
    virtual const DebtSummary &summary() const = 0;
    virtual bool hasLoadedDebts() const = 0;
    virtual bool hasLoadedSummary() const = 0;
    // Opens the debts' feeds with `backend`; only the first call counts.
    virtual void start(backend::BackendCalls *backend) = 0;

Q_SIGNALS:
    void debtsChanged();
    void summaryChanged();
};

} // namespace fenlark::debt
