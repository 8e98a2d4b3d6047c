// The one rule of the series a link may go to, and its search and arrow keys, as the page's link
// panel and the series form's link sheet both use them.
#include "LinkFixtures.h"

#include "features/recurring/rules/RecurringLinkCandidates.h"

#include <gtest/gtest.h>

namespace fenlark::recurring::testing {
namespace {

using records::RecurringSeriesItem;

// Feeds series written as JSON, decoded by the record codec, to the free functions behind linking:
// linkCandidates, matchesLinkSearch, searchedLinkCandidates and steppedLinkTarget. No store or
// client takes part, so each result depends on its arguments alone. Results are reduced to their
// ids, which makes both membership and order visible in one comparison. Most checks run over
// tables in which a row differs from its neighbours in one respect.
std::vector<std::string> ids(const std::vector<RecurringSeriesItem> &series)
{
    std::vector<std::string> out;
    for (const auto &s : series)
        out.push_back(s.id.str());
    return out;
}

// Keeps the order in which the series are given; the tests of equal names and of the searched
// order rely on that.
std::vector<RecurringSeriesItem> list(std::initializer_list<std::string> json)
{
    return records::decode<std::vector<RecurringSeriesItem>>(listJson(json)).value();
}

// An outflow series with the id "src". Candidates are judged against its direction and its id.
const RecurringSeriesItem kSource = decodedSeries(linkSeries("src", "Gym"));

TEST(RecurringLinkCandidates, TrackedRunningSeriesOfTheSameDirectionButNotItself)
{
    // Each row varies the first in one respect, so a wrong result points at a single condition.
    // Status and direction are matched by exact spelling, and a null lifecycle counts as running.
    const struct
    {
        const char *name;
        std::string series;
        bool offered;
    } cases[] = {
        {"confirmed", linkSeries("a", "A"), true},
        {"missed", linkSeries("a", "A", "outflow", "missed"), true},
        {"detected", linkSeries("a", "A", "outflow", "detected"), false},
        {"ended", linkSeries("a", "A", "outflow", "ended"), false},
        {"a status in capitals", linkSeries("a", "A", "outflow", "Confirmed"), false},
        {"the other direction", linkSeries("a", "A", "inflow"), false},
        {"a direction of another spelling", linkSeries("a", "A", "Outflow"), false},
        {"paused", linkSeries("a", "A", "outflow", "confirmed", R"(,"lifecycle":"paused")"), false},
        {"archived", linkSeries("a", "A", "outflow", "confirmed", R"(,"lifecycle":"archived")"), false},
        {"a null lifecycle", linkSeries("a", "A", "outflow", "confirmed", R"(,"lifecycle":null)"), true},
        {"the series itself", linkSeries("src", "Gym"), false},
    };
    // The list holds a single series, so a size of 1 means offered and 0 means left out.
    for (const auto &c : cases)
        EXPECT_EQ(linkCandidates(list({c.series}), kSource).size(), c.offered ? 1u : 0u) << c.name;
    EXPECT_TRUE(linkCandidates(std::nullopt, kSource).empty()) << "no list yet";
}

TEST(RecurringLinkCandidates, ByNameIgnoringCaseWithEqualNamesInListOrder)
{
    // "gym", "Gym" and "gym" tie when case is ignored, so they stay in list order: gym, gym2,
    // gym3. Breaking ties by case would move gym2. The locale is passed in so that the order does
    // not hang on the machine's own.
    const auto sorted = linkCandidates(list({linkSeries("zoo", "Zoo Pass"), linkSeries("gym", "gym"),
                                             linkSeries("tv", "Apple TV"), linkSeries("gym2", "Gym"),
                                             linkSeries("gym3", "gym")}),
                                       kSource, "en_US");
    EXPECT_EQ(ids(sorted), (std::vector<std::string>{"tv", "gym", "gym2", "gym3", "zoo"}));
}

TEST(RecurringLinkCandidates, SearchTrimsFoldsCaseAndKeepsAccents)
{
    // Only the ends are trimmed: the space inside "net flix" counts, so "Netflix" does not match
    // it.
    const struct
    {
        const char *name;
        const char *search;
        bool matches;
    } cases[] = {
        {"City Gym", "  gym\t", true},
        {"Gym Pass", "GYM", true},
        {"Rent", "gym", false},
        {"Rent", " \n ", true},  // a blank search keeps everything
        {"Café Luna", "cafe", false}, // accents count
        {"Café Luna", "CAFÉ", true},
        {"Cafe\u0301 Luna", "café", true}, // a decomposed accent is the same letter
        {"ÅSA", "åsa", true},
        {"Netflix", "net flix", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(matchesLinkSearch(c.name, c.search), c.matches) << c.name << " / " << c.search;

    const auto shown = searchedLinkCandidates(
        list({linkSeries("c", "City Gym"), linkSeries("g", "Gym Pass"), linkSeries("r", "Rent")}), " gym ");
    EXPECT_EQ(ids(shown), (std::vector<std::string>{"c", "g"})) << "in the candidates' order";
}

TEST(RecurringLinkCandidates, ArrowKeysStepAndWrapOverTheShownRows)
{
    const auto shown = list({linkSeries("a", "A"), linkSeries("b", "B"), linkSeries("c", "C")});
    const struct
    {
        // No target and a hidden target behave alike: a step down enters at the first row, a step
        // up at the last.
        std::optional<std::string> target;
        int step;
        std::optional<std::string> next;
    } cases[] = {
        {"a", +1, "b"},          {"c", +1, "a"}, // wraps at the end
        {"a", -1, "c"},          {"b", -1, "a"},
        {std::nullopt, +1, "a"}, {std::nullopt, -1, "c"},
        {"hidden", +1, "a"},     {"hidden", -1, "c"}, // a target the search hides counts as none
    };
    for (const auto &c : cases)
        EXPECT_EQ(steppedLinkTarget(shown, c.target, c.step), c.next) << c.target.value_or("none") << " " << c.step;
    // With no rows there is nothing to wrap to, so even a given target yields none.
    EXPECT_EQ(steppedLinkTarget({}, std::string("a"), +1), std::nullopt) << "no rows: not handled";
}

} // namespace
} // namespace fenlark::recurring::testing
