#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::accounts {

// The accounts page: its page store with the sidebar's accounts line, and its page.
void registerAccounts(shell::FeatureRegistry &registry);

} // namespace fenlark::accounts
