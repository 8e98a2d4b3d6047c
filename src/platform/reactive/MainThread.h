#pragma once

#include <functional>

namespace fenlark::rx::detail {

// Queues fn to run on the Qt main thread, behind everything already queued there; never runs
// it synchronously, also when called on the main thread. Without an application object there
// is no main loop, and fn is dropped.
void postToMain(std::function<void()> fn);

// True on the application's thread, or when there is no application object.
bool isMainThread();

} // namespace fenlark::rx::detail
