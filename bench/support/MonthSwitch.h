#pragma once

#include "LiveBench.h"
#include "localbackend/LocalBackend.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace fenlark::bench {

// The embedded backend's options for the generator's 100,000-transaction household (size 23
// over ten years) kept in `folder`, with its today.
localbackend::LocalBackend::Options generatedHousehold(const QString &folder, const QDate &today);
// A new person who owns the backend's one household; their user id.
QString addOwner(localbackend::LocalBackend &local);
// Signed in, the facade arms its data sets; settled once none has moved for a second.
bool settled(LiveFacade &live, std::chrono::milliseconds deadline);

struct LiveCopy;

// A copy of the prepared household for `today` opened, its facade signed in without notes of
// handled values, and settled (`settled`, within three minutes); null, with the state's error
// set, when not.
std::unique_ptr<LiveCopy> settledCopy(const QDate &today, benchmark::State &state);

// The months a switch goes to in turn, none received before (nor remembered by the facade).
const std::vector<std::string> &unseenMonths();

// Switches to each month in turn and times it from `switchTo` until `shows` holds, with the
// window thread's longest stall meanwhile and, beside it, over as long again when idle. The
// medians and maxima go to the state's counters; false (with the state's error set) when a
// month never shows.
bool measureMonthSwitches(benchmark::State &state, const std::function<void(const std::string &)> &switchTo,
                          const std::function<bool(const std::string &)> &shows);

} // namespace fenlark::bench
