#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::transactionforms {

// The transaction and category panels (provided to other features as TransactionPanels), their
// quick-add entries, and the object their views make their forms with (provided as
// TransactionForms, which the panels and the ledger's page take).
void registerTransactionForms(shell::FeatureRegistry &registry);

} // namespace fenlark::transactionforms
