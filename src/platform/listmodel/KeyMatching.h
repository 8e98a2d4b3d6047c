#pragma once

#include <string_view>
#include <vector>

namespace fenlark::listmodel {

// How the held rows of a list find themselves among the incoming ones, by key.
struct KeyMatch
{
    std::vector<int> target;   // per held row: its incoming row, or -1 when its key went
    std::vector<bool> staying; // per held row: kept, and in order with the other staying rows
};

// Matches each held key with an incoming one, a repeated key with its occurrences in order.
// A few edits are found without hashing (the shortest edit script, whose unchanged runs stay
// and whose paired removals and insertions are moves); beyond them every key is looked up and
// the longest increasing run of targets stays.
KeyMatch matchKeys(const std::vector<std::string_view> &held, const std::vector<std::string_view> &incoming);

} // namespace fenlark::listmodel
