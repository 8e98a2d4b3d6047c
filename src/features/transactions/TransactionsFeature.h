#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::transactions {

// The ledger's page, its page store and its routes in the signed-in window.
void registerTransactions(shell::FeatureRegistry &registry);

} // namespace fenlark::transactions
