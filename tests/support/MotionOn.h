#pragma once

#include "support/QuickViewEnvironment.h"

namespace fenlark::testing {

// Motion on for one test (the views are made with it instant); the views read their timings
// again when it changes back.
struct MotionOn
{
    MotionOn() { QuickViewEnvironment::get().theme.metrics().setInstantMotion(false); }
    ~MotionOn() { QuickViewEnvironment::get().theme.metrics().setInstantMotion(true); }
    MotionOn(const MotionOn &) = delete;
    MotionOn &operator=(const MotionOn &) = delete;
};

} // namespace fenlark::testing
