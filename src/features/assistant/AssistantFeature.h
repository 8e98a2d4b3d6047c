#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::assistant {

// The assistant of the signed-in user: its store, bound at each change of user or household,
// its launcher over the page, and its links.
void registerAssistant(shell::FeatureRegistry &registry);

class IntelligenceStore;
// The launcher and links of an assistant whose store the caller keeps and binds.
void addAssistant(shell::FeatureRegistry &registry, IntelligenceStore &intelligence);

} // namespace fenlark::assistant
