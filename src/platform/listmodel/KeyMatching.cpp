/*
 * Finds where each held key goes in the incoming list and which rows can stay while the others
 * move. A shortest edit script is tried first, cheap when the lists differ little; beyond the edit
 * limit, keys are looked up in a hash map and a longest increasing run of targets stays. Either
 * way a row that is gone has target -1, and an incoming position is used at most once, even with
 * duplicate keys. The views are not owned, so the key texts must outlive the call.
 */
#include "platform/listmodel/KeyMatching.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace fenlark::listmodel {

namespace {

// Past this many removals and insertions the edit script costs more than looking keys up.
constexpr int kEditLimit = 24;

// The shortest edit script between the keys (Myers), when it has at most kEditLimit edits.
std::optional<KeyMatch> fewEdits(const std::vector<std::string_view> &a, const std::vector<std::string_view> &b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    const int limit = std::min(n + m, kEditLimit);
    // Shifts diagonal k = x - y to an index that is not negative, with a spare cell at both ends
    // for k - 1 and k + 1. For a limit of 24 there are 51 cells and k = 0 sits at 25.
    const int offset = limit + 1;
    std::vector<int> v(std::size_t(2 * limit + 3), 0);
    std::vector<std::vector<int>> trace; // v after each round, to walk the script back
    int edits = -1;
    for (int d = 0; d <= limit && edits < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            // `v` holds the furthest x reached on each diagonal. Going down inserts from `b` and
            // keeps x; going right removes from `a`. Neighbouring diagonals have the other parity,
            // so they still hold the previous round's values, and a tie goes right.
            const bool down = k == -d || (k != d && v[std::size_t(offset + k - 1)] < v[std::size_t(offset + k + 1)]);
            int x = down ? v[std::size_t(offset + k + 1)] : v[std::size_t(offset + k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m && a[std::size_t(x)] == b[std::size_t(y)])
                ++x, ++y;
            v[std::size_t(offset + k)] = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
        trace.push_back(v);
    }
    if (edits < 0)
        return std::nullopt;

    KeyMatch match{std::vector<int>(std::size_t(n), -1), std::vector<bool>(std::size_t(n), false)};
    std::vector<int> removed;
    std::vector<int> inserted;
    const auto keepRun = [&](int from, int to, int k) {
        for (int x = from; x < to; ++x) {
            match.target[std::size_t(x)] = x - k;
            match.staying[std::size_t(x)] = true;
        }
    };
    // Walks back from the end, repeating each round's choice from the `v` of the round before, so
    // the test for `down` must match the one above. For held a b c and incoming a c d it finds d
    // inserted at 2 and b removed at 1, leaving targets 0, -1, 1.
    int x = n;
    int y = m;
    for (int d = edits; d > 0; --d) {
        const std::vector<int> &before = trace[std::size_t(d - 1)];
        const int k = x - y;
        const bool down = k == -d || (k != d && before[std::size_t(offset + k - 1)] < before[std::size_t(offset + k + 1)]);
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = before[std::size_t(offset + previousK)];
        const int previousY = previousX - previousK;
        // A step right used up row `previousX`, so the matched run starts one past it.
        keepRun(down ? previousX : previousX + 1, x, k);
        if (down)
            inserted.push_back(previousY);
        else
            removed.push_back(previousX);
        x = previousX;
        y = previousY;
    }
    keepRun(0, x, 0);

    // A removal and an insertion of the same key are one row moving.
    std::reverse(removed.begin(), removed.end());
    // Both lists were gathered from the back; in forward order, the first removal of a repeated
    // key pairs with its first insertion.
    std::reverse(inserted.begin(), inserted.end());
    std::vector<bool> paired(inserted.size(), false);
    for (int i : removed)
        for (std::size_t j = 0; j < inserted.size(); ++j)
            if (!paired[j] && a[std::size_t(i)] == b[std::size_t(inserted[j])]) {
                paired[j] = true;
                // Gets a target but is not marked as staying: from a b to b a, b stays and a moves
                // to 1.
                match.target[std::size_t(i)] = inserted[j];
                break;
            }
    return match;
}

// Which of `values` (distinct, -1 left out) form a longest increasing run, not necessarily
// adjacent: the rows that can stay while the others move around them.
std::vector<bool> longestIncreasing(const std::vector<int> &values)
{
    std::vector<int> tails; // index of the smallest tail of each run length
    std::vector<int> before(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 0)
            continue;
        // The values behind `tails` ascend, which the binary search relies on. For 2, 0, 1 the 0
        // replaces 2 as the best run of length one, 1 extends it, and the last two are kept.
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](int index, int value) { return values[std::size_t(index)] < value; });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(int(i));
        else
            *at = int(i);
    }
    std::vector<bool> kept(values.size(), false);
    // `before` links each value to the one preceding it in its run, so the run is read from its
    // end.
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[std::size_t(i)])
        kept[std::size_t(i)] = true;
    return kept;
}

KeyMatch lookedUp(const std::vector<std::string_view> &held, const std::vector<std::string_view> &incoming)
{
    KeyMatch match{std::vector<int>(held.size(), -1), {}};
    std::unordered_map<std::string_view, int> first;
    first.reserve(incoming.size());
    std::vector<int> nextSame(incoming.size(), -1);
    // Going backwards leaves `first` at a key's lowest position and chains the later ones: for x y
    // x, `first` of x is 0 and `nextSame[0]` is 2.
    for (int j = int(incoming.size()) - 1; j >= 0; --j) {
        auto [at, added] = first.try_emplace(incoming[std::size_t(j)], j);
        if (!added) {
            nextSame[std::size_t(j)] = at->second;
            at->second = j;
        }
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        const auto found = first.find(held[i]);
        if (found == first.end() || found->second < 0)
            continue;
        match.target[i] = found->second;
        // Uses up this position. The next held copy of the key takes the following one, or counts
        // as gone once the chain reaches -1.
        found->second = nextSame[std::size_t(found->second)];
    }
    match.staying = longestIncreasing(match.target);
    return match;
}

} // namespace

KeyMatch matchKeys(const std::vector<std::string_view> &held, const std::vector<std::string_view> &incoming)
{
    if (std::optional<KeyMatch> few = fewEdits(held, incoming))
        return std::move(*few);
    return lookedUp(held, incoming);
}

} // namespace fenlark::listmodel
