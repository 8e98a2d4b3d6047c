/*
 * Plays the backend's part in a transaction search. A typical test starts a search through the
 * facade, drains the harness so that the request reaches the fake client, answers or fails that
 * request, and reads rows, note and progress from the history model. Requests are found by
 * function name, and by a piece of their arguments where two could match. The tests cover the
 * paged function with its cursors, the unpaged one used in its place, and what stays shown while
 * replies are late, fail or are fetched anew.
 */
#include "FacadeHarness.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace fenlark::backend::testing {
namespace {

using namespace records;
using snapshots::testing::transaction;

std::vector<BudgetTransaction> rows(const std::string &prefix, int count)
{
    // The prefix keeps ids of different calls apart: rows("p1-", 2) gives p1-0 and p1-1, which
    // cannot collide with a p2- page. The shared date leaves the id as what tells rows apart.
    std::vector<BudgetTransaction> out;
    for (int i = 0; i < count; ++i)
        out.push_back(transaction(prefix + std::to_string(i), "2025-03-01"));
    return out;
}

// An absent cursor or scope leaves its key out instead of writing null; a page without nextCursor
// is the last one. Both texts go in unescaped, so they must hold no quotes or backslashes.
std::string searchPage(const std::vector<BudgetTransaction> &found, std::optional<std::string> next,
                       std::optional<std::string> scope = std::nullopt)
{
    std::string json = R"({"transactions":)" + records::encode(found).value() + R"(,"matchedCategories":[])";
    if (next)
        json += R"(,"nextCursor":")" + *next + "\"";
    if (scope)
        json += R"(,"scope":")" + *scope + "\"";
    return json + "}";
}

// The id x1 belongs to none of the rows the tests pass in, so finding it in the exact matches
// proves that it came from categoryMatchIds and not from the rows.
std::string unpagedReply(const std::vector<BudgetTransaction> &found)
{
    return R"({"transactions":)" + records::encode(found).value() + R"(,"categoryMatchIds":["x1"],"matchedCategories":[]})";
}

const std::string paged = "transactions:searchTransactionsPaged";
const std::string unpaged = "transactions:searchTransactionsWithCategories";

class SearchTest : public ::testing::Test
{
protected:
    const TransactionHistoryModel &history() { return h.facade->history(); }
    std::size_t asked(const std::string &name)
    {
        // Answered and failed requests count too, so asking twice for one term shows as 2.
        std::size_t n = 0;
        for (const auto &r : h.client->requests())
            n += r.name == name ? 1 : 0;
        return n;
    }

    FacadeHarness h;
};

TEST_F(SearchTest, ShortOrBlankTermsClearTheSearch)
{
    // Length is judged after trimming: " b " has three characters but leaves one, which is too
    // short, while two are enough below.
    for (const char *term : {"", "a", "   ", " b "}) {
        h.facade->searchTransactions(std::string(term));
        h.drain();
        EXPECT_EQ(asked(paged), 0u) << term;
        EXPECT_FALSE(history().transactionSearchInProgress());
    }
    h.facade->searchTransactions(std::string("  ab \n"));
    // Read before draining: the search counts as in progress as soon as it is asked for, not once
    // the request goes out.
    EXPECT_TRUE(history().transactionSearchInProgress());
    h.drain();
    EXPECT_EQ(h.live(paged)->args, R"({"searchTerm":"ab"})");
    h.facade->searchTransactions(std::string("ab"));
    h.drain();
    EXPECT_EQ(asked(paged), 1u) << "the running term is not asked again";
}

TEST_F(SearchTest, ANewTermDropsTheRepliesOfTheOldOne)
{
    h.facade->searchTransactions(std::string("coffee"));
    h.drain();
    // The first request is held here so that it can still be answered after the second search has
    // begun.
    auto old = h.live(paged);
    h.facade->searchTransactions(std::string("tea"));
    h.drain();
    // The late reply must neither show its three rows nor end the progress of the search for tea.
    old->answer(searchPage(rows("c", 3), std::nullopt));
    h.drain();
    EXPECT_TRUE(history().transactionSearchResults().empty());
    EXPECT_TRUE(history().transactionSearchInProgress());
    h.answer(paged, searchPage(rows("t", 2), std::nullopt), "tea");
    EXPECT_EQ(history().transactionSearchResultsTerm(), "tea");
    EXPECT_EQ(history().transactionSearchResults().size(), 2u);
    // Paged replies carry no match ids of their own, so the ids of the loaded rows stand as the
    // exact matches.
    EXPECT_EQ(history().transactionSearchExactMatchIds(), (std::set<std::string>{"t0", "t1"}));
    EXPECT_FALSE(history().transactionSearchInProgress());
}

TEST_F(SearchTest, PagedResultsGrowPageByPageUpToTwoThousand)
{
    h.facade->searchTransactions(std::string("market"));
    h.drain();
    h.answer(paged, searchPage(rows("p1-", 900), "c1"));
    EXPECT_EQ(history().transactionSearchResults().size(), 900u);
    EXPECT_TRUE(history().transactionSearchInProgress());
    // The second page brings 900 rows, one of them known: 900 + 899 = 1799. The third would make
    // 2099, so only 201 of its rows fit under the limit of 2000.
    auto second = rows("p2-", 900);
    second[0] = transaction("p1-0", "2025-03-01"); // a row seen before is skipped
    // Matching on the cursor also proves that the next request hands back the one the previous
    // page gave.
    h.answer(paged, searchPage(second, "c2"), "\"cursor\":\"c1\"");
    EXPECT_EQ(history().transactionSearchResults().size(), 1799u);
    h.answer(paged, searchPage(rows("p3-", 300), std::nullopt), "\"cursor\":\"c2\"");
    EXPECT_EQ(history().transactionSearchResults().size(), 2000u);
    // The last page has no cursor, yet the note appears because rows were cut. The number is
    // formatted through QLocale here as well, since its grouping depends on the machine's locale.
    EXPECT_EQ(history().transactionSearchTruncationNote(),
              "newest " + QLocale().toString(qlonglong(2000)).toStdString() + " matches");
    EXPECT_FALSE(history().transactionSearchInProgress());
}

TEST_F(SearchTest, WithoutThePagedFunctionTheOlderOneServesEverySearch)
{
    h.facade->searchTransactions(std::string("rent"));
    h.drain();
    h.live(paged)->fail(ClientError::serverError("Could not find public function for 'transactions:searchTransactionsPaged'"));
    h.drain();
    EXPECT_EQ(h.live(unpaged)->args, R"({"searchTerm":"rent","limit":200})");
    // Exactly as many rows as the limit asked for means there may be more, hence the note; 199
    // rows further down give none.
    h.answer(unpaged, unpagedReply(rows("u", 200)));
    EXPECT_EQ(history().transactionSearchTruncationNote(), "first 200 matches");
    EXPECT_EQ(history().transactionSearchExactMatchIds(), std::set<std::string>{"x1"}) << "the reply's category matches";

    h.facade->searchTransactions(std::string("gas"));
    h.drain();
    // Still one: once the function is known to be missing, a later search goes straight to the
    // older one.
    EXPECT_EQ(asked(paged), 1u);
    h.answer(unpaged, unpagedReply(rows("g", 199)), "gas");
    EXPECT_FALSE(history().transactionSearchTruncationNote());
}

TEST_F(SearchTest, FailuresEndAsNotesAndTheTermCanBeSearchedAgain)
{
    h.facade->searchTransactions(std::string("bills"));
    h.drain();
    h.live(paged)->fail(ClientError::serverError("Connection lost"));
    h.drain();
    // Any other failure of a first page also tries the older function; only when that fails too
    // does the search end with a note.
    h.live(unpaged)->fail(ClientError::serverError("Connection lost"));
    h.drain();
    EXPECT_EQ(history().transactionSearchTruncationNote(), "couldn't search older history");
    EXPECT_TRUE(history().transactionSearchResults().empty());
    EXPECT_FALSE(history().transactionSearchInProgress());
    h.facade->searchTransactions(std::string("bills"));
    h.drain();
    // Unlike a missing function, a lost connection is not remembered: the paged function is asked
    // first again, and the ended term no longer counts as running.
    EXPECT_EQ(asked(paged), 2u);

    // A later page that fails keeps what was found.
    h.answer(paged, searchPage(rows("b", 5), "c1"));
    h.live(paged, "c1")->fail(ClientError::serverError("Connection lost"));
    h.drain();
    EXPECT_EQ(history().transactionSearchResults().size(), 5u);
    EXPECT_EQ(history().transactionSearchTruncationNote(), "older matches didn't load");
}

TEST_F(SearchTest, OfflineASearchOnlyClears)
{
    h.facade->handleNetworkPath(false);
    h.facade->searchTransactions(std::string("coffee"));
    h.drain();
    EXPECT_EQ(asked(paged), 0u);
    EXPECT_FALSE(history().transactionSearchInProgress());
}

TEST_F(SearchTest, ARefreshRunsTheShownSearchAgainAndSwapsTheResultsWhenDone)
{
    h.signInAndArm();
    h.facade->searchTransactions(std::string("market"));
    h.drain();
    h.answer(paged, searchPage(rows("a", 3), std::nullopt, "all"));
    h.facade->refreshTransactionHistory();
    h.drain();
    EXPECT_EQ(history().transactionSearchResults().size(), 3u) << "the shown results stay";
    // This page has a cursor, so the repeated search is unfinished and its two rows are held back.
    h.answer(paged, searchPage(rows("b", 2), "c1", "all"));
    EXPECT_EQ(history().transactionSearchResults().size(), 3u) << "no intermediate page while the same search is shown";
    h.answer(paged, searchPage(rows("c", 1), std::nullopt, "all"), "c1");
    EXPECT_EQ(history().transactionSearchResults().size(), 3u);
    // Old and new results both have three rows (2 + 1 after the refresh), so only the first id
    // shows that the swap took place.
    EXPECT_EQ(history().transactionSearchResults().front().id, "b0");
}

} // namespace
} // namespace fenlark::backend::testing
