#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fenlark::recurring {

class RecurringStore;

// How a merge ended: the transactions it moved, or the text of its failure.
struct RecurringMergeOutcome
{
    std::optional<std::int64_t> movedCount;
    QString failure;

    bool succeeded() const { return movedCount.has_value(); }
};

// Merges the source series into the target through the store. The call is the store's, not
// the caller's: it runs on when the view that started it goes (its outcome is still reported),
// and ends with the store. `done` runs once, on the main thread.
void mergeRecurringSeries(RecurringStore &store, const std::string &sourceId, const std::string &targetId,
                          std::function<void(const RecurringMergeOutcome &)> done);

} // namespace fenlark::recurring
