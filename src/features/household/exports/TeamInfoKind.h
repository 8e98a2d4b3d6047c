#pragma once

namespace fenlark::household {

// What a team information text reports, so a reader tells them apart without reading the words.
enum class TeamInfoKind { Done, InvitationAlreadyResolved };

} // namespace fenlark::household
