#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::bankconnections {

// The household's bank links as a page store of the signed-in window, the announcements of
// their history imports and the maker of link sheets for every feature.
void registerBankConnections(shell::FeatureRegistry &registry);

} // namespace fenlark::bankconnections
