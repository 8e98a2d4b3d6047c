#pragma once

#include "features/debt/page/DebtPageServices.h"

namespace fenlark::debt {

// The page's services with no panel open, no width change and no save: what a bench needs to
// show the page.
class QuietDebtServices : public DebtPageServices
{
public:
    bool isBootstrapping() const override { return false; }
    bool isReadOnly() const override { return false; }
    std::optional<QString> editingDebtId() const override { return std::nullopt; }
    bool isDebtPanelOpen() const override { return false; }
    void startData() override {}
    void openDebt(const DebtItem &) override {}
    void openAddDebt() override {}
    void openPlanSettings() override {}
    void savePlan(const backend::BackendArgs &, Done) override {}
};

} // namespace fenlark::debt
