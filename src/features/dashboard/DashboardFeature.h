#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::dashboard {

// The dashboard: its page stores and its page.
void registerDashboard(shell::FeatureRegistry &registry);

} // namespace fenlark::dashboard
