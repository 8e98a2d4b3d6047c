#pragma once

#include "support/FakeTimers.h"

namespace fenlark::shell::testing {
using fenlark::testing::FakeTimers;
} // namespace fenlark::shell::testing
