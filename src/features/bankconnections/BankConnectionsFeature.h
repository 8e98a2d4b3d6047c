#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::bankconnections {

// The household's bank links as a page store of the signed-in window, and the announcements of
// their history imports for every feature.
void registerBankConnections(shell::FeatureRegistry &registry);

} // namespace fenlark::bankconnections
