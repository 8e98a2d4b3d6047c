#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::recurring {

// The household's recurring series: their page store (the list with its calendar, and the
// sidebar's Recurring line) and the store of suggested series (the Inbox line).
void registerRecurring(shell::FeatureRegistry &registry);

} // namespace fenlark::recurring
