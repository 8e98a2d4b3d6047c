#pragma once

#include "features/debt/exports/DebtItem.h"

#include <QString>

#include <functional>
#include <optional>

namespace fenlark::backend {
class BackendArgs;
}

namespace fenlark::debt {

// The world as the debt page uses it beyond its store and feed: the facade's state, the
// household's access, the side panels and the page's one write. One adapter implements it over
// the shell; tests fake it. Main thread only; the adapter tells the model when any of it changed.
class DebtPageServices
{
public:
    virtual ~DebtPageServices() = default;

    virtual bool isBootstrapping() const = 0;
    // The member may only look at the household.
    virtual bool isReadOnly() const = 0;
    // The debt whose edit panel is open.
    virtual std::optional<QString> editingDebtId() const = 0;
    // A debt panel other than the new debt's is open: the plan sheet, an edit or a payment.
    virtual bool isDebtPanelOpen() const = 0;

    // Starts the debt store and the plan feed; each starts once.
    virtual void startData() = 0;
    virtual void openDebt(const DebtItem &debt) = 0;
    virtual void openAddDebt() = 0;
    virtual void openPlanSettings() = 0;
    // Sends the plan; `done` gets no text on success, else the text to show.
    using Done = std::function<void(std::optional<QString> failure)>;
    virtual void savePlan(const backend::BackendArgs &arguments, Done done) = 0;
};

} // namespace fenlark::debt
