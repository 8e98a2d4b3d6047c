// Search, paging and links over the facade on a fake client and fake timers: the debounce,
// paging only while nothing is typed and online, the months a date filter spans; the pending
// link's retries, replacement and alerts; the ledger page's open-question marks and links over
// the household's questions.
#include "backend/facade/StoreHarness.h"
#include "features/household/questions/QuestionHarness.h"
#include "features/transactions/LedgerRows.h"

#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/RecordType.h"
#include "features/household/questions/page/TransactionQuestions.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "features/transactions/page/FeedSelectionModel.h"
#include "features/transactions/page/PendingTransactionLink.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "features/transactions/page/TransactionsPages.h"
#include "features/transactions/store/TransactionLinkResolver.h"
#include "features/transactions/store/TransactionsSearchPaging.h"
#include "navigation/SectionNavigator.h"
#include "platform/reactive/PassthroughSubject.h"
#include "shell/SlideOverPresenter.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::transactions {
namespace {

using namespace std::chrono_literals;

// Drives the search and paging object, the pending link and the ledger page with fake timers and
// hand-written replies. A test changes an input, fires a timer or pumps the harness, then counts
// the queries sent and answers them itself, so the order of these steps decides what each check
// sees. Query counts are running totals within a test: an expected 2 after a 1 means one more
// request. The first fixture works on the paging object, LinkBench on a link with a resolver the
// test answers, and LedgerQuestionsTest on a page joined to the household's questions, the
// navigator and the slide-over.
const char *kSearch = "transactions:searchTransactionsPaged";
const char *kSearchHistory = "transactions:getTransactions";

class TransactionsSearchPagingTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    // The clock stands still at 3 February 2026, 09:00, so the result does not depend on the day
    // the test runs. The member must follow timers, because its initializer reads that pointer and
    // members are built in declaration order.
    TransactionsSearchPaging paging{{h.facade.get(), timers, [] { return QDateTime(QDate(2026, 2, 3), QTime(9, 0)); }}};
};

TEST_F(TransactionsSearchPagingTest, OnlyTextThatStandsAQuarterSecondReachesTheBackend)
{
    QSignalSpy refreshes(&paging, &TransactionsSearchPaging::feedRefreshNeeded);
    paging.setSearchText("c");
    paging.setSearchText("co");
    paging.setSearchText("cof ");
    EXPECT_EQ(refreshes.count(), 3) << "the loaded rows are filtered at every keystroke";
    // The whole list is compared, so a wait left over from "c" or "co" would fail here as well as
    // a wrong length.
    EXPECT_EQ(timers->pending(), std::vector<std::chrono::milliseconds>{250ms}) << "one wait, restarted";
    timers->fire();
    pump();
    EXPECT_EQ(queries(kSearch), 1u);
    // The text was typed as "cof " and the term is "cof": the ends are trimmed before the term
    // goes to the facade.
    EXPECT_EQ(h.facade->transactionSearchTerm(), "cof");

    // The text differs from the last one typed by its trailing blank only. After trimming both are
    // "cof", so the count stays at 1 even once the timers have fired.
    paging.setSearchText("cof");
    timers->fire();
    pump();
    EXPECT_EQ(queries(kSearch), 1u) << "the same term again sends nothing";

    EXPECT_TRUE(paging.isSearchActive());
    paging.setSearchText("  \n");
    EXPECT_FALSE(paging.isSearchActive()) << "blanks are no search";
    // Text, type and filter state each count on their own: a blank text with type All and an empty
    // state is no filter, while type Income alone is one.
    EXPECT_FALSE(TransactionsSearchPaging::hasActiveFilters(" ", TransactionTypeScope::All, {}));
    EXPECT_TRUE(TransactionsSearchPaging::hasActiveFilters("", TransactionTypeScope::Income, {}));
}

TEST_F(TransactionsSearchPagingTest, PagesOnlyWhileTheEndShowsNothingIsTypedAndOnline)
{
    // Says that the history has more to load, so the zero counts below come from the search text
    // and the row ids, not from a history at its end.
    h.facade->history().setTransactionHistoryCanLoadMore(true);
    paging.setSearchText("x");
    paging.setSentinelVisible(true);
    pump();
    EXPECT_EQ(queries(kSearchHistory), 0u) << "no paging while searching";

    // Clearing the text does not page by itself, though the sentinel was last reported visible:
    // the count is still 0 after the pump. It takes a row whose id is in the given tail list to
    // start paging.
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
    // The cursor of the page just answered must travel in the next request; otherwise the same
    // page would be fetched again.
    EXPECT_NE(h.live(kSearchHistory)->args.find(R"("cursor":"c1")"), std::string::npos);
    h.answer(kSearchHistory, R"({"page":[],"isDone":false,"continueCursor":"c2"})");
    pump();
    // Read after the pump, so whatever the "c2" answer set off is already counted and the checks
    // below see new queries only.
    const std::size_t before = queries(kSearchHistory);

    h.facade->handleNetworkPath(false);
    ASSERT_TRUE(paging.isOffline());
    // This page arrives while offline. It is the same kind of answer that led to a further request
    // above, and here it must lead to none.
    h.answer(kSearchHistory, R"({"page":[],"isDone":false,"continueCursor":"c3"})");
    pump();
    EXPECT_EQ(queries(kSearchHistory), before) << "no paging while offline";
    // No row appears and no sentinel changes here: the return of the network alone resumes paging,
    // with exactly one request.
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
    // Each month the range touches counts whole, as year and month: 15 November 2025 to 3 February
    // 2026 gives four, across the turn of the year. Swapped dates give the same set. With no end,
    // 31 December runs to the given today and gives three months. An end without a start gives an
    // empty set, as the range has no first month.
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
    filters.startDate = QDate(2026, 1, 20);
    // From 20 January to the fixed today the filter spans 2026-01 and 2026-02. After one pump a
    // single query is out, and it asks for the later of the two.
    paging.setFilterState(filters);
    pump();
    EXPECT_EQ(queries(kSearchHistory), 1u) << "the facade fetches the filter's months";
    EXPECT_NE(h.live(kSearchHistory)->args.find(R"("month":"2026-02")"), std::string::npos) << h.live(kSearchHistory)->args;
}

// A resolver whose answers the test gives.
class FakeResolver final : public TransactionLinkResolver
{
public:
    // Setting this directly makes the resolver ready from the start without a signal. A link
    // already waiting needs setReady(), which also emits readyChanged.
    bool ready = false;
    std::vector<TransactionLink> asked;
    std::vector<rx::PassthroughSubject<TransactionLinkResult>> answers;

    bool isReady() const override { return ready; }
    rx::Publisher<TransactionLinkResult> resolve(const TransactionLink &link) override
    {
        asked.push_back(link);
        answers.emplace_back();
        return answers.back().publisher();
    }
    // Answers the newest request only. resolve() adds to asked and answers together, so their last
    // entries belong to each other; there must have been a request, since back() on an empty
    // vector is undefined. Only the Transaction kind carries a row, made with the id that was
    // asked for.
    void answer(TransactionLinkResult::Kind kind)
    {
        TransactionLinkResult result{kind, std::nullopt};
        if (kind == TransactionLinkResult::Kind::Transaction)
            result.transaction = testing::row(asked.back().id, "2026-03-05", -1);
        answers.back().send(result);
    }
    void setReady()
    {
        // The flag changes before the signal, so a listener that calls isReady() while handling it
        // already gets true.
        ready = true;
        Q_EMIT readyChanged();
    }
};

struct LinkBench
{
    FakeResolver resolver;
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    std::vector<std::string> opened;
    int cleared = 0;
    // Declared last because it takes the address of resolver, reads timers and writes to opened
    // and cleared through its callbacks. It is therefore also destroyed first, while all of these
    // still exist.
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
    // The clear callback runs once for a link that has come to its end, here together with the
    // opening.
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
        // The resolver is ready by now, so setPending() asks at once and the answer on the next
        // line has a request to go to.
        bench.link.setPending(TransactionLink{c.kind, "gone"});
        bench.resolver.answer(TransactionLinkResult::Kind::Unavailable);
        EXPECT_TRUE(bench.link.isAlertShown());
        // Both cases get the same Unavailable result; the wording follows the kind of the link,
        // not the answer.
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
        // at(0) throws when no wait is pending, so a retry that was not scheduled fails the test
        // instead of reading past the end.
        waits.push_back(bench.timers->pendingSeconds().at(0));
        // Firing the wait makes the link ask again, which gives the next round's answer() a fresh
        // request to fail.
        bench.timers->fire();
    }
    // The wait grows by two seconds with each failure. The first request and four retries make the
    // five counted below, and the fifth failure schedules nothing more.
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 6, 8}));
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
    // The second link is only stored while the first request runs. The old request is not
    // cancelled: its answer has to arrive before the new link is asked for.
    bench.link.setPending(TransactionLink{TransactionLink::Kind::Transaction, "new"});
    ASSERT_EQ(bench.resolver.asked.size(), 1u) << "one resolution at a time";
    // This answers the request for "old", and the row it carries has that id. The link throws it
    // away and uses the moment to start on "new".
    bench.resolver.answer(TransactionLinkResult::Kind::Transaction);
    EXPECT_TRUE(bench.opened.empty()) << "the old link's transaction is not opened";
    ASSERT_EQ(bench.resolver.asked.size(), 2u);
    EXPECT_EQ(bench.resolver.asked.back().id, "new");
    bench.resolver.answer(TransactionLinkResult::Kind::Transaction);
    EXPECT_EQ(bench.opened, std::vector<std::string>{"new"});
}

// The ledger page as the window makes it, over the household's questions on a fake client: the
// rows' open-question marks and the links resolved through the questions once they are ready.
class LedgerQuestionsTest : public ::testing::Test
{
protected:
    using Harness = household::questions::testing::QuestionHarness;

    // The history gets its rows before the page is made, and the pump lets the page take them in.
    // The questions are not bound here: each test calls q.bind() itself, because one of them has
    // to change the connection state first.
    void SetUp() override
    {
        q.s.h.facade->history().setTransactionHistory({testing::row("t1", "2026-03-05", -12), testing::row("t2", "2026-03-04", -8)});
        page = makeLedgerPage({q.s.h.facade.get(), nullptr, &slideOver, &navigator, &questions, &panels}, &owner);
        q.s.pump();
    }

    // Whether the feed marks the row of `id`; none when it shows no such row.
    std::optional<bool> marked(const std::string &id) const
    {
        FeedSelectionModel *feed = page->feed();
        const int idRole = feed->roleNames().key("entryId");
        for (int row = 0; row < feed->rowCount(); ++row)
            if (feed->index(row, 0).data(idRole).toString().toStdString() == id)
                return feed->index(row, 0).data(FeedSelectionModel::OpenQuestionRole).toBool();
        return std::nullopt;
    }
    // Sends the complete list of open questions, not a change to it: an id left out is no longer
    // open, and an empty vector sends "[]". Question ids are derived from the transaction's, so
    // "t1" gives "q_t1".
    void sendOpen(const std::vector<std::string> &transactionIds)
    {
        std::string list;
        for (const std::string &id : transactionIds) {
            household::questions::testing::QuestionJson question;
            question.id = "q_" + id;
            question.transactionId = id;
            list += (list.empty() ? "" : ",") + question.json();
        }
        q.s.send(household::questions::testing::kListOpen, "[" + list + "]");
    }
    // Encoded as an optional record, since the same lookup may also be answered with null for a
    // transaction that is not there.
    std::string rowJson(const std::string &id) const
    {
        const std::optional<records::BudgetTransaction> t = testing::row(id, "2026-03-05", -12);
        return records::recordType<std::optional<records::BudgetTransaction>>().encode(&t).value();
    }
    // None when no panel is open or the open one is of another kind. An edit panel without a
    // record id gives an empty string instead, so the two cases stay apart in a comparison.
    std::optional<std::string> opened() const
    {
        if (!slideOver.route() || slideOver.route()->kind != panels.editTransaction)
            return std::nullopt;
        return slideOver.route()->recordId.value_or(QString()).toStdString();
    }

    Harness q;
    // Built on q.store and therefore placed after q. In the same way panels must follow kinds,
    // whose add() supplies its values.
    household::questions::TransactionQuestions questions{q.store};
    // The transaction panels as the transaction forms register them.
    shell::RouteKinds kinds;
    transactionforms::TransactionPanels panels{
        .addTransaction = kinds.add({.name = QStringLiteral("addTransaction"), .idPrefix = QStringLiteral("addTransaction")}),
        .editTransaction = kinds.add({.name = QStringLiteral("editTransaction"),
                                      .idPrefix = QStringLiteral("transaction:"),
                                      .identity = shell::RouteIdentity::Record}),
    };
    shell::SlideOverPresenter slideOver;
    navigation::SectionNavigator navigator;
    // Destroyed before the navigator, slide-over, panels and questions declared above it, to which
    // the page is given pointers.
    QObject owner;
    TransactionsPageModel *page = nullptr;
};

TEST_F(LedgerQuestionsTest, RowsCarryTheMarkOfTheStoresOpenQuestions)
{
    q.bind();
    // The comparison is with an optional: false means the row is shown unmarked, while a row
    // missing from the feed gives none and fails.
    EXPECT_EQ(marked("t1"), false);
    // The steps run on one another's state, so marks must go as well as come: in the third, "t1"
    // loses its mark and "t2" keeps it. The question on "t_elsewhere" has no row in the feed and
    // changes nothing there.
    const std::vector<std::pair<std::vector<std::string>, std::pair<bool, bool>>> steps = {
        {{"t1"}, {true, false}},
        {{"t1", "t2"}, {true, true}},
        {{"t2", "t_elsewhere"}, {false, true}},
        {{}, {false, false}},
    };
    for (const auto &[open, expected] : steps) {
        sendOpen(open);
        EXPECT_EQ(marked("t1"), expected.first) << open.size();
        EXPECT_EQ(marked("t2"), expected.second) << open.size();
    }
    sendOpen({"t1"});
    // The question on "t1" was open for the sign-in before. No new list is sent after this bind,
    // so the mark has to go with the change of user itself.
    q.bind("user_9", "org_1");
    EXPECT_EQ(marked("t1"), false) << "another sign-in starts with no marks";
}

TEST_F(LedgerQuestionsTest, ALinkWaitsUntilTheStoreIsReady)
{
    // Set before the bind, so the questions are bound but not ready, which is the state the link
    // has to wait out.
    q.s.h.facade->setConnectionState(records::BackendConnectionState::connecting());
    q.bind();
    ASSERT_FALSE(questions.isReady());
    navigator.open(QStringLiteral("/transactions?transaction=t1"));
    q.s.pump();
    EXPECT_EQ(q.s.queries("transactions:getTransaction"), 0u) << "nothing is asked before the store is ready";
    EXPECT_TRUE(navigator.pendingLink()) << "the link waits with the navigator";

    q.s.h.facade->setConnectionState(records::BackendConnectionState::connected());
    q.s.pump();
    ASSERT_TRUE(questions.isReady());
    ASSERT_EQ(q.s.queries("transactions:getTransaction"), 1u);
    navigator.open(QStringLiteral("/transactions?transaction=t2"));
    q.s.pump();
    EXPECT_EQ(q.s.queries("transactions:getTransaction"), 1u) << "a second link waits for the running one";

    q.s.h.answer("transactions:getTransaction", rowJson("t1"), "\"t1\"");
    q.s.pump();
    EXPECT_FALSE(opened()) << "the first link's transaction is not opened once replaced";
    // The reply for "t1" both ends the first lookup and starts the one for "t2", so the total goes
    // from 1 to 2 without another open().
    ASSERT_EQ(q.s.queries("transactions:getTransaction"), 2u);
    q.s.h.answer("transactions:getTransaction", rowJson("t2"), "\"t2\"");
    q.s.pump();
    EXPECT_EQ(opened(), "t2");
    EXPECT_FALSE(navigator.pendingLink());
}

TEST_F(LedgerQuestionsTest, QuestionLinksOpenTheirTransactionOrSayItIsUnavailable)
{
    struct Case
    {
        const char *path;
        std::optional<std::string> question; // the question lookup's reply; none: no lookup
        std::optional<std::string> transaction; // the transaction lookup's reply; none: no lookup
        std::optional<std::string> opens;
        const char *alertTitle;
    };
    household::questions::testing::QuestionJson question;
    question.transactionId = "t2";
    // A question link takes two lookups, the question and then its transaction. If both are found,
    // t2 opens; a null for either ends in the question's alert, even when only the transaction is
    // missing, because the link was to a question. A transaction link skips the first lookup and
    // gets the transaction's alert.
    const Case cases[] = {
        {"/transactions?question=q1", question.json(), rowJson("t2"), "t2", ""},
        {"/transactions?question=q_gone", "null", std::nullopt, std::nullopt, "Question unavailable"},
        {"/transactions?question=q1", question.json(), "null", std::nullopt, "Question unavailable"},
        {"/transactions?transaction=t_gone", std::nullopt, "null", std::nullopt, "Transaction unavailable"},
    };
    q.bind();
    for (const Case &c : cases) {
        // A panel left open by the case before would make opened() report its id again. The alert
        // is dismissed at the end of the round for the same reason.
        slideOver.close();
        navigator.open(QString::fromLatin1(c.path));
        q.s.pump();
        if (c.question) {
            // Shows that the lookup is really out before it is answered, and stops the test here
            // if it is not.
            ASSERT_TRUE(q.s.h.live("transactionQuestions:getQuestion")) << c.path;
            q.s.h.answer("transactionQuestions:getQuestion", *c.question);
            q.s.pump();
        }
        if (c.transaction) {
            ASSERT_TRUE(q.s.h.live("transactions:getTransaction")) << c.path;
            q.s.h.answer("transactions:getTransaction", *c.transaction);
            q.s.pump();
        }
        EXPECT_EQ(opened(), c.opens) << c.path;
        // An empty title in the table stands for no alert at all.
        EXPECT_EQ(page->hasAlert(), *c.alertTitle != '\0') << c.path;
        EXPECT_EQ(page->hasAlert() ? page->alertTitle().toStdString() : std::string(), c.alertTitle) << c.path;
        EXPECT_FALSE(navigator.pendingLink()) << c.path;
        page->dismissAlert();
    }
}

} // namespace
} // namespace fenlark::transactions
