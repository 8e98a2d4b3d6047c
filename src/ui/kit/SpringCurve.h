#pragma once

namespace fenlark::ui::kit {

// A spring released from rest at 0 towards 1, given as the design gives springs: `response` is
// the period of its undamped swing in seconds, `dampingFraction` the share of critical damping
// (below 1 it overshoots a little, 1 and above it does not).
struct Spring
{
    double response = 0;
    double dampingFraction = 0;
};

// How far the spring is `seconds` after its release: 0 before, exactly 1 from its settling time
// on. A spring without a positive response or damping is at 1 at once.
double springProgress(const Spring &spring, double seconds);
// When the spring stays within a thousandth of 1 from then on; 0 for a spring that is at 1 at once.
double springSettleSeconds(const Spring &spring);

} // namespace fenlark::ui::kit
