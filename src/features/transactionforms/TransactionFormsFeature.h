#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::transactionforms {

// The new-category panel of the window's slide-over route, and the object its views make
// their forms with.
void registerTransactionForms(shell::FeatureRegistry &registry);

} // namespace fenlark::transactionforms
