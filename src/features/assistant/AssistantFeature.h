#pragma once

#include "shell/RouteKind.h"

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::assistant {

// The assistant of the signed-in user: its store, bound at each change of user or household,
// its launcher over the page, and its links.
void registerAssistant(shell::FeatureRegistry &registry);

class AssistantStore;
// The launcher, panel and links of an assistant whose store the caller keeps and binds; the
// store is provided to other features.
void addAssistant(shell::FeatureRegistry &registry, AssistantStore &assistantStore);
// The assistant's side panel kind as it registers it ("intelligence", opened without a record).
shell::RouteKind assistantRouteKind();

} // namespace fenlark::assistant
