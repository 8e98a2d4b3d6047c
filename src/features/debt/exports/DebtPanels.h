#pragma once

#include "shell/RouteKind.h"

namespace fenlark::debt {

// The debt feature's side panels, provided through the feature registry for the pages of other
// features that open them (the dashboard opens a debt's edit panel).
struct DebtPanels
{
    shell::RouteKindId addDebt;      // over the debt store, with the accounts a debt may link to
    shell::RouteKindId planSettings; // over the debt store
    shell::RouteKindId editDebt;     // on one debt of the debt store
    shell::RouteKindId recordPayment;

    // One debt's panels: its edit and its payment.
    bool isDebtPanel(shell::RouteKindId kind) const { return kind.isValid() && (kind == editDebt || kind == recordPayment); }
};

} // namespace fenlark::debt
