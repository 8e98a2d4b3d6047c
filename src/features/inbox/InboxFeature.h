#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::inbox {

// The review inbox: the page of the "review" section, its set-aside store among the household's
// page stores, and the keeper of the refile runs it follows, which belongs to the signed-in session.
void registerInbox(shell::FeatureRegistry &registry);

} // namespace fenlark::inbox
