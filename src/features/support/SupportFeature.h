#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::support {

// Makes the diagnostic summaries (subscribed to the platform's payloads) and the updater at
// start-up and provides them; brings the contact-support panel, the settings sections and the
// "Check for Updates…" command.
void registerSupport(shell::FeatureRegistry &registry);

} // namespace fenlark::support
