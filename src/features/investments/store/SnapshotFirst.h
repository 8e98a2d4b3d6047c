#pragma once

#include "backend/facade/BackendCalls.h"

#include <string>
#include <utility>

namespace fenlark::investments {

// A value of a snapshot-first feed and where it came from: only a live one tells that the feed
// works again.
template<class T>
struct Delivered
{
    T value;
    bool live = false;
};

// The value remembered under `key` first, then the live values, each kept under `key`.
template<class T>
rx::Publisher<Delivered<T>, realtime::ClientError> snapshotFirst(backend::BackendCalls &calls, std::string name, std::string key)
{
    auto live = calls.keptLiveQuery<T>(std::move(name), {}, key).map([](T value) { return Delivered<T>{std::move(value), true}; });
    return calls.rememberedValue<T>(std::move(key)).map([](T value) { return Delivered<T>{std::move(value), false}; }).append(live);
}

} // namespace fenlark::investments
