// The category panel's transaction pages: paging, duplicates, failures and a reload asked for
// while a page is on its way.
#include "features/categories/detail/rules/CategoryTransactionPages.h"

#include <gtest/gtest.h>

using namespace fenlark;
using fenlark::categories::detail::CategoryTransactionPages;

namespace {

// Ids are added in the given order, repeats included, so a test can send duplicates within a page.
// The done flag and the cursor are independent: a last page may still carry a cursor.
records::CategoryTransactionsPage page(std::initializer_list<const char *> ids, bool done, const char *cursor)
{
    records::CategoryTransactionsPage p;
    for (const char *id : ids) {
        records::BudgetTransaction t;
        t.id = id;
        p.page.push_back(t);
    }
    p.isDone = done;
    p.continueCursor = cursor;
    return p;
}

std::vector<std::string> ids(const CategoryTransactionPages &pages)
{
    std::vector<std::string> out;
    for (const auto &t : pages.transactions())
        out.push_back(t.id.str());
    return out;
}

} // namespace

TEST(CategoryTransactionPages, PagesForwardDroppingRowsAlreadyLoaded)
{
    CategoryTransactionPages pages;
    // The returned request is the ticket for this page. It must be handed back to succeeded,
    // failed or cancelled, and until then a further request yields nothing.
    const auto first = pages.request(true);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->cursor) << "the first page has no cursor";
    EXPECT_FALSE(pages.request(false)) << "one page at a time";
    EXPECT_FALSE(pages.succeeded(*first, page({"a", "b"}, false, "c1")));
    EXPECT_TRUE(pages.hasLoadedFirstPage());

    const auto second = pages.request(false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->cursor, "c1");
    // "b" goes because the first page already holds it. Both "c" rows stay, as rows are compared
    // with earlier pages and not with each other. The cursor "c2" is not followed, since the page
    // is marked as the last.
    pages.succeeded(*second, page({"b", "c", "c"}, true, "c2"));
    EXPECT_EQ(ids(pages), (std::vector<std::string>{"a", "b", "c", "c"}))
        << "a row of an earlier page goes; a row twice in one page stays as sent";
    EXPECT_TRUE(pages.isDone());
    EXPECT_FALSE(pages.request(false)) << "nothing after the last page";
}

TEST(CategoryTransactionPages, AnEmptyCategoryAsksOnce)
{
    CategoryTransactionPages pages;
    pages.succeeded(*pages.request(true), page({}, true, ""));
    // This flag separates a category that is empty from one that has not been loaded yet; the list
    // is empty in both cases.
    EXPECT_TRUE(pages.hasLoadedFirstPage());
    EXPECT_TRUE(pages.transactions().empty());
    EXPECT_FALSE(pages.request(false));
}

TEST(CategoryTransactionPages, FailuresKeepTheListAndRetryTheSamePage)
{
    CategoryTransactionPages pages;
    const auto first = pages.request(true);
    // An empty message is replaced by the general text, so the panel has something to show.
    pages.failed(*first, QString());
    EXPECT_EQ(pages.error(), "Something went wrong. Try again.");
    EXPECT_FALSE(pages.hasLoadedFirstPage());
    EXPECT_FALSE(pages.isLoading());

    pages.succeeded(*pages.request(true), page({"a"}, false, "c1"));
    EXPECT_FALSE(pages.error()) << "a page clears the error";
    const auto next = pages.request(false);
    // A failure leaves both the rows and the cursor alone, which is why the next request can
    // repeat "c1".
    pages.failed(*next, QStringLiteral("Offline"));
    EXPECT_EQ(pages.error(), "Offline");
    EXPECT_EQ(ids(pages), std::vector<std::string>{"a"});
    EXPECT_EQ(pages.request(false)->cursor, "c1") << "the retry asks for the same page";
}

TEST(CategoryTransactionPages, AReloadAskedForDuringAPageRunsWhenThatPageEnds)
{
    CategoryTransactionPages pages;
    pages.succeeded(*pages.request(true), page({"a", "b"}, false, "c1"));
    const auto next = pages.request(false);
    ASSERT_TRUE(next);
    EXPECT_FALSE(pages.request(true)) << "the reload waits for the page in flight";

    // The page's rows are still added, and the return value is the waiting reload, already in
    // flight. The caller has to send it, or the reload never happens.
    const auto reload = pages.succeeded(*next, page({"c"}, false, "c2"));
    ASSERT_TRUE(reload) << "an edit's reload was lost";
    EXPECT_TRUE(reload->reset);
    EXPECT_FALSE(reload->cursor);
    EXPECT_FALSE(pages.succeeded(*next, page({"late"}, false, "cx"))) << "a reply that is not in flight changes nothing";
    EXPECT_EQ(ids(pages), (std::vector<std::string>{"a", "b", "c"}));

    // "a" was loaded before but is kept here: a reset page starts a new list, so there are no
    // earlier rows to compare it with.
    pages.succeeded(*reload, page({"b2", "a"}, false, "r1"));
    EXPECT_EQ(ids(pages), (std::vector<std::string>{"b2", "a"})) << "the reload replaces the list";
    EXPECT_EQ(pages.request(false)->cursor, "r1");
}

TEST(CategoryTransactionPages, ACancelledPageStillRunsTheWaitingReload)
{
    CategoryTransactionPages pages;
    const auto first = pages.request(true);
    // The result is empty and can be ignored; the call matters because it leaves a reload waiting
    // behind the first page.
    pages.request(true);
    const auto again = pages.cancelled(*first);
    ASSERT_TRUE(again);
    EXPECT_FALSE(pages.error()) << "a cancellation says nothing";
    // The higher generation lets a late reply to the cancelled page be told from the reply to the
    // reload, as both ask for the first page.
    EXPECT_GT(again->generation, first->generation);
}
