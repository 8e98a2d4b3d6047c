#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::imports {

// The file import. Its page is shown by the settings panel, so nothing is registered with the
// window shell yet.
void registerImport(shell::FeatureRegistry &registry);

} // namespace fenlark::imports
