#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::monthclose {

// Fills the account detail screen's month close panel with this feature's view.
void registerMonthClose(shell::FeatureRegistry &registry);

} // namespace fenlark::monthclose
