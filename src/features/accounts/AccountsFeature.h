#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::accounts {

// The accounts page; its sidebar line is the window shell's, from the facade's accounts.
void registerAccounts(shell::FeatureRegistry &registry);

} // namespace fenlark::accounts
