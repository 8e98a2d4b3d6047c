#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::imports {

// The file import. Its page is the content of the settings page's import panel, which this
// registration hands to settings.
void registerImport(shell::FeatureRegistry &registry);

} // namespace fenlark::imports
