#pragma once

#include "../../../backend/facade/StoreHarness.h"

#include <QSignalSpy>

namespace fenlark::dashboard::testing {

using backend::testing::FacadeHarness;
using records::BackendConnectionState;

// The facade on a fake client, connected, with a clock the test moves.
struct DashboardHarness : backend::testing::StoreHarness
{
    std::function<std::chrono::system_clock::time_point()> clock()
    {
        return [this] { return h.now; };
    }
};

} // namespace fenlark::dashboard::testing
