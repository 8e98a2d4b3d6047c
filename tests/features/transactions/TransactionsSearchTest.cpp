// Search, paging and links over the facade on a fake client and fake timers: the debounce,
// paging only while nothing is typed and online, the months a date filter spans; the pending
// link's retries, replacement and alerts; the facade's answers turned into link results.
#include "../../backend/facade/StoreHarness.h"
#include "LedgerRows.h"

#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/RecordType.h"
#include "features/transactions/search/PendingTransactionLink.h"
#include "features/transactions/search/TransactionLinkResolver.h"
#include "features/transactions/search/TransactionsSearchPaging.h"
#include "platform/reactive/PassthroughSubject.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::transactions {
namespace {

using namespace std::chrono_literals;

// The backend functions whose queries the tests count and answer: one for a typed search, the
// other for pages of history.
const char *kSearch = "transactions:searchTransactionsPaged";
const char *kSearchHistory = "transactions:getTransactions";

// Runs paging against the harness's facade with fake timers and a clock fixed at February 3, 2026,
// so waits end when a test fires them and "today" never moves.
class TransactionsSearchPagingTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Declared before paging, whose initializer reads it; members are built in the order they are
    // declared.
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    TransactionsSearchPaging paging{{h.facade.get(), timers, [] { return QDateTime(QDate(2026, 2, 3), QTime(9, 0)); }}};
};

TEST_F(TransactionsSearchPagingTest, OnlyTextThatStandsAQuarterSecondReachesTheBackend)
{
    QSignalSpy refreshes(&paging, &TransactionsSearchPaging::feedRefreshNeeded);
    paging.setSearchText("c");
    paging.setSearchText("co");
    paging.setSearchText("cof ");
    EXPECT_EQ(refreshes.count(), 3) << "the loaded rows are filtered at every keystroke";
    EXPECT_EQ(timers->pending(), std::vector<std::chrono::milliseconds>{250ms}) << "one wait, restarted";
    timers->fire();
    pump();
    EXPECT_EQ(queries(kSearch), 1u);
    // The blank typed after "cof" is not part of the term, which is why typing "cof" next counts
    // as the same search.
    EXPECT_EQ(h.facade->transactionSearchTerm(), "cof");

    paging.setSearchText("cof");
    timers->fire();
    pump();
    EXPECT_EQ(queries(kSearch), 1u) << "the same term again sends nothing";

    EXPECT_TRUE(paging.isSearchActive());
    paging.setSearchText("  \n");
    EXPECT_FALSE(paging.isSearchActive()) << "blanks are no search";
    EXPECT_FALSE(TransactionsSearchPaging::hasActiveFilters(" ", TransactionTypeScope::All, {}));
    EXPECT_TRUE(TransactionsSearchPaging::hasActiveFilters("", TransactionTypeScope::Income, {}));
}

TEST_F(TransactionsSearchPagingTest, PagesOnlyWhileTheEndShowsNothingIsTypedAndOnline)
{
    // With a further page marked as available, the zero counts below come from the search and the
    // row, not from an exhausted history.
    h.facade->history().setTransactionHistoryCanLoadMore(true);
    paging.setSearchText("x");
    paging.setSentinelVisible(true);
    pump();
    EXPECT_EQ(queries(kSearchHistory), 0u) << "no paging while searching";

    // Clearing the text doesn't ask for a page by itself, though the end is still marked visible;
    // the count stays zero until a tail row appears.
    paging.setSearchText("");
    paging.rowAppeared("other", {"tail"});
    pump();
    EXPECT_EQ(queries(kSearchHistory), 0u) << "a row that is not a tail row asks nothing";
    paging.rowAppeared("tail", {"tail"});
    pump();
    EXPECT_EQ(queries(kSearchHistory), 1u);

    // The page arrives while the end still shows: the next one is asked for.
    h.answer(kSearchHistory, R"({"page":[],"isDone":false,"continueCursor":"c1"})");
    pump();
    EXPECT_EQ(queries(kSearchHistory), 2u);
    // The second request carries the cursor of the page just answered, so paging goes on from
    // there instead of starting over.
    EXPECT_NE(h.live(kSearchHistory)->args.find(R"("cursor":"c1")"), std::string::npos);
    h.answer(kSearchHistory, R"({"page":[],"isDone":false,"continueCursor":"c2"})");
    pump();
    // Taken after the second answer, which may have sent a request of its own; the offline checks
    // compare against it instead of a fixed number.
    const std::size_t before = queries(kSearchHistory);

    h.facade->handleNetworkPath(false);
    ASSERT_TRUE(paging.isOffline());
    // A page that arrives after the connection dropped must not start another request, even with
    // the end in view.
    h.answer(kSearchHistory, R"({"page":[],"isDone":false,"continueCursor":"c3"})");
    pump();
    EXPECT_EQ(queries(kSearchHistory), before) << "no paging while offline";
    h.facade->handleNetworkPath(true);
    pump();
    EXPECT_EQ(queries(kSearchHistory), before + 1) << "back online with the end on screen";
}

TEST_F(TransactionsSearchPagingTest, ADateFilterAsksForEveryMonthItSpans)
{
    struct Case
    {
        std::optional<QDate> start, end;
        std::set<std::string> months;
    };
    // The ends may come in either order. November 15 to February 3 spans four months, both end
    // months included; a start without an end runs to the given today, and an end without a start
    // asks for no months.
    const Case cases[] = {
        {QDate(2025, 11, 15), QDate(2026, 2, 3), {"2025-11", "2025-12", "2026-01", "2026-02"}},
        {QDate(2026, 2, 3), QDate(2025, 11, 15), {"2025-11", "2025-12", "2026-01", "2026-02"}},
        {QDate(2025, 12, 31), std::nullopt, {"2025-12", "2026-01", "2026-02"}}, // up to today
        {std::nullopt, QDate(2026, 1, 1), {}},
    };
    for (const Case &c : cases) {
        TransactionsFilterState filters;
        filters.startDate = c.start;
        filters.endDate = c.end;
        EXPECT_EQ(TransactionsSearchPaging::filterMonths(filters, QDate(2026, 2, 3)), c.months);
    }

    h.facade->history().setTransactionHistoryCanLoadMore(true);
    TransactionsFilterState filters;
    // Against the fixture's clock this open-ended filter spans January and February 2026, and the
    // query checked is the one for February.
    filters.startDate = QDate(2026, 1, 20);
    paging.setFilterState(filters);
    pump();
    EXPECT_EQ(queries(kSearchHistory), 1u) << "the facade fetches the filter's months";
    EXPECT_NE(h.live(kSearchHistory)->args.find(R"("month":"2026-02")"), std::string::npos) << h.live(kSearchHistory)->args;
}

// A resolver whose answers the test gives.
class FakeResolver final : public TransactionLinkResolver
{
public:
    bool ready = false;
    // Links in the order they were resolved; the subject at the same index in answers completes
    // that resolution.
    std::vector<TransactionLink> asked;
    std::vector<rx::PassthroughSubject<TransactionLinkResult>> answers;

    bool isReady() const override { return ready; }
    rx::Publisher<TransactionLinkResult> resolve(const TransactionLink &link) override
    {
        asked.push_back(link);
        answers.emplace_back();
        return answers.back().publisher();
    }
    // Answers the latest resolution, so resolve() must have been called first. A Transaction
    // result carries a row with the asked id, so the opened ids show which link it came from.
    void answer(TransactionLinkResult::Kind kind)
    {
        TransactionLinkResult result{kind, std::nullopt};
        if (kind == TransactionLinkResult::Kind::Transaction)
            result.transaction = testing::row(asked.back().id, "2026-03-05", -1);
        answers.back().send(result);
    }
    void setReady()
    {
        // Set before the signal, so that a listener that checks isReady() in its slot finds it
        // true.
        ready = true;
        Q_EMIT readyChanged();
    }
};

// A pending link with its collaborators, recording what it opens and how often it is cleared. The
// link comes last because it points at the resolver and its callbacks write to the members above,
// so it is destroyed before them.
struct LinkBench
{
    FakeResolver resolver;
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    std::vector<std::string> opened;
    int cleared = 0;
    PendingTransactionLink link{{&resolver, timers, [this](const records::BudgetTransaction &t) { opened.push_back(t.id.str()); },
                                 [this] { ++cleared; }}};
};

TEST(PendingTransactionLinkTest, WaitsForTheResolverThenOpensOrReports)
{
    LinkBench bench;
    bench.link.setPending(TransactionLink{TransactionLink::Kind::Transaction, "t1"});
    EXPECT_TRUE(bench.resolver.asked.empty()) << "not before the resolver is ready";
    bench.resolver.setReady();
    ASSERT_EQ(bench.resolver.asked.size(), 1u);
    bench.resolver.answer(TransactionLinkResult::Kind::Transaction);
    EXPECT_EQ(bench.opened, std::vector<std::string>{"t1"});
    EXPECT_EQ(bench.cleared, 1);
    EXPECT_FALSE(bench.link.pending());

    struct Case
    {
        TransactionLink::Kind kind;
        const char *title;
        const char *message;
    };
    const Case cases[] = {
        {TransactionLink::Kind::Transaction, "Transaction unavailable", "This transaction was removed, or it's on an account you can't see."},
        {TransactionLink::Kind::Question, "Question unavailable", "This question was removed, or it's on an account you can't see."},
    };
    for (const Case &c : cases) {
        bench.link.setPending(TransactionLink{c.kind, "gone"});
        bench.resolver.answer(TransactionLinkResult::Kind::Unavailable);
        EXPECT_TRUE(bench.link.isAlertShown());
        EXPECT_EQ(bench.link.alertTitle(), c.title);
        EXPECT_EQ(bench.link.alertMessage(), c.message);
        bench.link.dismissAlert();
        EXPECT_FALSE(bench.link.isAlertShown());
    }
}

TEST(PendingTransactionLinkTest, RetriesFourTimesThenDropsTheLinkSilently)
{
    LinkBench bench;
    bench.resolver.ready = true;
    bench.link.setPending(TransactionLink{TransactionLink::Kind::Question, "q1"});
    std::vector<long long> waits;
    for (int attempt = 0; attempt < 4; ++attempt) {
        bench.resolver.answer(TransactionLinkResult::Kind::Failed);
        // Read before fire(), which ends the wait and lets the next attempt ask the resolver.
        waits.push_back(bench.timers->pendingSeconds().at(0));
        bench.timers->fire();
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 6, 8}));
    // The first attempt and four retries. The wait grows by two seconds per retry, 2 + 4 + 6 + 8 =
    // 20 seconds in all, before a fifth failure gives up.
    EXPECT_EQ(bench.resolver.asked.size(), 5u);
    bench.resolver.answer(TransactionLinkResult::Kind::Failed);
    EXPECT_TRUE(bench.timers->pending().empty());
    EXPECT_FALSE(bench.link.pending());
    EXPECT_EQ(bench.cleared, 1);
    EXPECT_FALSE(bench.link.isAlertShown()) << "no message";
}

TEST(PendingTransactionLinkTest, AReplacedLinkDropsTheOldResultAndResolvesTheNewOne)
{
    LinkBench bench;
    bench.resolver.ready = true;
    bench.link.setPending(TransactionLink{TransactionLink::Kind::Transaction, "old"});
    bench.link.setPending(TransactionLink{TransactionLink::Kind::Transaction, "new"});
    ASSERT_EQ(bench.resolver.asked.size(), 1u) << "one resolution at a time";
    // This completes the resolution of "old", the only one asked for so far; the replacement is
    // resolved once that result has come in and been dropped.
    bench.resolver.answer(TransactionLinkResult::Kind::Transaction);
    EXPECT_TRUE(bench.opened.empty()) << "the old link's transaction is not opened";
    ASSERT_EQ(bench.resolver.asked.size(), 2u);
    EXPECT_EQ(bench.resolver.asked.back().id, "new");
    bench.resolver.answer(TransactionLinkResult::Kind::Transaction);
    EXPECT_EQ(bench.opened, std::vector<std::string>{"new"});
}

class FacadeLinkResolverTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Resolves a link and returns its result. The answer is a callback because it has to be given
    // after the subscription is made. keep holds that subscription until the result is in, and a
    // missing result fails the check but yields a default instead of reading an empty optional.
    TransactionLinkResult resolve(TransactionLink link, const std::function<void()> &answer)
    {
        std::optional<TransactionLinkResult> result;
        auto keep = resolver.resolve(link).subscribe([&](TransactionLinkResult r) { result = std::move(r); });
        pump();
        answer();
        pump();
        EXPECT_TRUE(result);
        return result.value_or(TransactionLinkResult{});
    }
    std::string rowJson(const std::string &id)
    {
        // Encoded as an optional because the backend can also answer null, as the tests below do.
        const std::optional<records::BudgetTransaction> t = testing::row(id, "2026-03-05", -12);
        return records::recordType<std::optional<records::BudgetTransaction>>().encode(&t).value();
    }

    FacadeTransactionLinkResolver resolver{h.facade.get()};
};

TEST_F(FacadeLinkResolverTest, AnswersAreTurnedIntoLinkResults)
{
    const TransactionLink transaction{TransactionLink::Kind::Transaction, "t1"};
    const char *kGet = "transactions:getTransaction";
    using Kind = TransactionLinkResult::Kind;
    EXPECT_EQ(resolve(transaction, [&] { h.answer(kGet, rowJson("t1")); }).transaction->id, "t1");
    EXPECT_EQ(resolve(transaction, [&] { h.answer(kGet, "null"); }).kind, Kind::Unavailable);
    // The kind of failure decides what follows: an id the backend rejects is Unavailable, which
    // shows an alert, while another server error is Failed, which the pending link retries.
    EXPECT_EQ(resolve(transaction, [&] { h.live(kGet)->fail(realtime::ClientError::serverError("ArgumentValidationError: bad id")); }).kind,
              Kind::Unavailable);
    EXPECT_EQ(resolve(transaction, [&] { h.live(kGet)->fail(realtime::ClientError::serverError("socket closed")); }).kind, Kind::Failed);

    const TransactionLink question{TransactionLink::Kind::Question, "q1"};
    const char *kQuestion = "transactionQuestions:getQuestion";
    EXPECT_EQ(resolve(question, [&] { h.answer(kQuestion, "null"); }).kind, Kind::Unavailable);
    // A question link takes two queries: the question names transaction "t7", which is then
    // fetched. The pump() between the answers gives the resolver its turn to ask for it.
    const auto viaQuestion = resolve(question, [&] {
        EXPECT_NE(h.live(kQuestion)->args.find(R"("questionId":"q1")"), std::string::npos);
        h.answer(kQuestion, R"({"_id":"q1","transactionId":"t7","status":"open"})");
        pump();
        h.answer(kGet, rowJson("t7"));
    });
    EXPECT_EQ(viaQuestion.kind, Kind::Transaction);
    EXPECT_EQ(viaQuestion.transaction->id, "t7");
}

} // namespace
} // namespace fenlark::transactions
