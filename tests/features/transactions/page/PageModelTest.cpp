/*
 * Runs TransactionsPageModel against a world held in the tests: Page answers for the ledger's data
 * and FakeActions takes the writes. A test sets rows or surround, then calls refreshFeed() or
 * refreshSurround() so that the model reads them, and checks the state, texts and signals that
 * follow. Writes stay unanswered until the test calls the stored callback, which lets it look at
 * the busy state in between. The cases cover what fills the page, selection and bulk editing,
 * paging, downloads, category pickers and write access.
 */
#include "backend/records/BudgetTransaction.h"
#include "features/transactions/page/BulkActions.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "features/transactions/page/FeedSelectionModel.h"
#include "features/transactions/page/LedgerPageServices.h"
#include "features/transactions/page/TransactionsCsvSaver.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "features/transactions/rules/TransactionsCsvExport.h"

#include "support/NamedCase.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using Content = TransactionsPageModel::Content;
using Footer = TransactionsPageModel::Footer;
using Surround = TransactionsPageModel::Surround;

struct FakeRow
{
    std::string id;
    RowFacts facts;
};

FakeRow row(const char *id, const char *type = "Expense", bool linked = false)
{
    // Filled by position, so the order must follow the fields of RowFacts. The type "Transfer"
    // sets the third fact as well, and each row starts in category "food", which the test of an
    // unchanged category relies on.
    return {id, {type, "food", std::string(type) == "Transfer", linked, false, true}};
}

records::BudgetCategory pageCategory(const char *id, const char *type)
{
    records::BudgetCategory c;
    c.id = id;
    // The name is the id, so the texts expected below read "rent" or "salary" where a real
    // category would show its name.
    c.name = id;
    c.type = type;
    c.isActive = true;
    return c;
}

// Records every write and answers when the test says so.
class FakeActions : public bulk::BulkActions
{
public:
    void updateCategory(const std::vector<std::string> &ids, const records::BudgetCategory &c,
                        std::function<void(bulk::Answer<bulk::CategoryOutcome>)> done) override
    {
        categoryIds = ids;
        categoryId = c.id.str();
        // Kept, not called: the page stays busy until the test answers. A later call replaces the
        // callback, so a test answers one write before it starts the next of the same kind.
        categoryDone = std::move(done);
    }
    void markAsTransfers(const std::vector<std::string> &ids, std::function<void(bulk::Answer<bulk::TransferOutcome>)> done) override
    {
        transferIds = ids;
        transferDone = std::move(done);
    }
    void undoTransfers(const std::string &actionId, std::function<void(bulk::Answer<QString>)> done) override
    {
        undoneAction = actionId;
        undoDone = std::move(done);
    }
    void updateRowCategory(const std::string &transactionId, const std::string &id, const std::optional<records::BudgetCategory> &,
                           std::function<void(bulk::Answer<bool>)> done) override
    {
        // Appended rather than overwritten, so the size tells whether a write was sent at all.
        rowUpdates.emplace_back(transactionId, id);
        rowDone = std::move(done);
    }

    std::vector<std::string> categoryIds;
    std::string categoryId;
    std::function<void(bulk::Answer<bulk::CategoryOutcome>)> categoryDone;
    std::vector<std::string> transferIds;
    std::function<void(bulk::Answer<bulk::TransferOutcome>)> transferDone;
    std::string undoneAction;
    std::function<void(bulk::Answer<QString>)> undoDone;
    std::vector<std::pair<std::string, std::string>> rowUpdates;
    std::function<void(bulk::Answer<bool>)> rowDone;
};

// The page's world held here: its rows, surround and categories, and what the page asked of it.
struct Page : LedgerPageServices
{
    Page()
    {
        // Made in the body, once the fields the model may ask for exist. The model gets this page
        // as its services and the fake as its actions, and both must outlive it.
        model = std::make_unique<TransactionsPageModel>(TransactionsPageModel::Dependencies{nullptr, this, &actions});
        // Checks the feed's model signals during each test and aborts on a breach, even where the
        // test itself looks at something else.
        tester = std::make_unique<QAbstractItemModelTester>(model->feed(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The narrowing is ignored: setting a search or filter changes no rows here. A test plays the
    // filter by replacing `rows` and refreshing.
    FeedFacts refreshFeed(const LedgerNarrowing &) override
    {
        FeedFacts facts;
        facts.visibleCount = rows.size();
        // A linked row is visible but cannot be selected: one plain and one linked row give a
        // visible count of 2 and a selectable count of 1. selectableIds() must follow the same
        // rule, or the count and the ids would disagree.
        for (const FakeRow &r : rows)
            facts.selectableCount += r.facts.isLinked ? 0 : 1;
        facts.tailIds = tailIds;
        return facts;
    }
    std::optional<RowFacts> rowFacts(const std::string &id) const override
    {
        for (const FakeRow &r : rows)
            if (r.id == id)
                return r.facts;
        // No value for a row the feed does not show, which happens here when a selected row is
        // hidden or a picker's row leaves.
        return std::nullopt;
    }
    std::vector<std::string> selectableIds() const override
    {
        std::vector<std::string> ids;
        for (const FakeRow &r : rows)
            if (!r.facts.isLinked)
                ids.push_back(r.id);
        return ids;
    }
    void prepareSearch() override {}
    void setDark(bool) override {}
    // Answers before it returns, so prepareDownload() can be judged on the next line without
    // waiting. The document is null until a test sets one.
    void exportTransactions(const LedgerNarrowing &, std::function<void(LedgerExport)> done) override { done({exportDoc, {}}); }
    LedgerSurround surround() const override { return around; }
    std::vector<records::BudgetCategory> categories() const override { return categoryList; }
    std::vector<records::BudgetCategoryGroup> categoryGroups() const override { return {}; }
    std::vector<records::BudgetAccount> accounts() const override { return {}; }
    std::optional<std::vector<records::BudgetTag>> tags() const override { return std::nullopt; }
    std::vector<TransactionTypeScope> availableTypes() const override { return {TransactionTypeScope::All}; }
    // A fixed day, so no result depends on when the tests run.
    QDate today() const override { return QDate(2026, 12, 17); }
    void searchChanged(const QString &) override {}
    void filterChanged(const TransactionsFilterState &) override {}
    void sentinelVisible(bool visible) override { sentinel = visible; }
    void rowShown(const std::string &id, const std::vector<std::string> &tail) override { shown.emplace_back(id, tail); }
    void retryPaging() override {}
    void openTransaction(const std::string &id) override { opened.push_back(id); }
    void openAddTransaction() override {}

    std::vector<FakeRow> rows;
    std::vector<std::string> tailIds;
    Surround around;
    std::vector<records::BudgetCategory> categoryList{pageCategory("salary", "Income"), pageCategory("food", "Expense"),
                                                      pageCategory("rent", "Expense")};
    FakeActions actions;
    std::vector<std::string> opened;
    std::shared_ptr<const TransactionsCsvExport> exportDoc;
    bool sentinel = false;
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    // Declared after the data and the actions, so it is destroyed before them; the tester, which
    // watches the model's feed, goes before the model.
    std::unique_ptr<TransactionsPageModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// One state of the page and what it should show. The name sits in the base, which is why each case
// below opens with its own inner braces.
struct SurroundCase : fenlark::testing::NamedCase
{
    bool hasRows;
    const char *search;
    Surround surround;
    Content content;
    Footer footer;
    const char *text; // the content's or the footer's
};

class PageSurroundTest : public ::testing::TestWithParam<SurroundCase>
{
};

TEST_P(PageSurroundTest, ChoosesWhatFillsThePage)
{
    const SurroundCase &c = GetParam();
    Page page;
    if (c.hasRows)
        page.rows = {row("a")};
    page.around = c.surround;
    // The search is set before the refresh, so content and footer are judged with both the term
    // and the rows in place.
    page.model->setSearchText(QString::fromUtf8(c.search));
    page.model->refreshFeed();
    EXPECT_EQ(page.model->content(), c.content);
    EXPECT_EQ(page.model->footer(), c.footer);
    // With rows the wording is in the footer, without them it is in the content, so one expected
    // text serves both kinds of case.
    const QString text = c.hasRows ? page.model->footerText() : page.model->contentText();
    EXPECT_EQ(text.toStdString(), c.text);
}

Surround loading()
{
    Surround s;
    s.historyIsLoading = true;
    return s;
}
Surround loaded(bool canLoadMore, bool failed = false)
{
    Surround s;
    // Says that the history has transactions, so an empty feed comes from the narrowing and not
    // from an empty ledger.
    s.historyIsEmpty = false;
    s.canLoadMore = canLoadMore;
    s.pagingFailed = failed;
    return s;
}
Surround searching(bool inProgress, std::optional<QString> note = std::nullopt)
{
    // More pages could be loaded here, yet the cases with a search expect no sentinel: while a
    // search is on, the footer tells of the search instead of paging.
    Surround s = loaded(true);
    s.searchInProgress = inProgress;
    // The same term as the cases type, so the results belong to the search in the field.
    s.searchResultsTerm = "rent";
    s.truncationNote = std::move(note);
    return s;
}
Surround filterFetch()
{
    // Rows are still being fetched for a filter, so an empty feed must not yet be called a lack of
    // matches: the case expects a placeholder.
    Surround s = loaded(true);
    s.filterFetchInProgress = true;
    return s;
}

// The cases pair up to show which fact wins. With rows and more to load, the footer is the
// sentinel, but a failed page puts PagingFailed there even though more could load; with nothing
// more to load it is the end of the list. Without rows, a finished search that has a truncation
// note says how far it looked, so that "no matches" is not read as covering the whole history.
INSTANTIATE_TEST_SUITE_P(
    States, PageSurroundTest,
    ::testing::Values(
        SurroundCase{{"firstPageLoads"}, false, "", loading(), Content::Skeleton, Footer::NoFooter, ""},
        SurroundCase{{"filterMatchesNothing"}, false, "", loaded(false), Content::NoResults, Footer::NoFooter,
                     "No transactions match your filters."},
        SurroundCase{{"filterFetchWithoutSearch"}, false, "", filterFetch(), Content::Placeholder, Footer::NoFooter, ""},
        SurroundCase{{"searchRunsWithoutMatch"}, false, "rent", searching(true), Content::Message, Footer::NoFooter,
                     "Searching your full history..."},
        SurroundCase{{"searchEndedShort"}, false, "rent", searching(false, QStringLiteral("searched the newest 5,000")),
                     Content::Message, Footer::NoFooter, "No matches in the transactions searched (searched the newest 5,000)."},
        SurroundCase{{"rowsWhileSearching"}, true, "rent", searching(true), Content::Rows, Footer::Progress,
                     "Searching your full history..."},
        SurroundCase{{"rowsAfterSearch"}, true, "rent", searching(false), Content::Rows, Footer::NoFooter, ""},
        SurroundCase{{"rowsPaging"}, true, "", loaded(true), Content::Rows, Footer::Sentinel, ""},
        SurroundCase{{"pageFailed"}, true, "", loaded(true, true), Content::Rows, Footer::PagingFailed, ""},
        SurroundCase{{"everythingLoaded"}, true, "", loaded(false), Content::Rows, Footer::EndOfList, "All transactions loaded"}),
    testing::CaseName{});

TEST(PageModelTest, RowClicksFollowBulkMode)
{
    Page page;
    page.rows = {row("a"), row("linked", "Expense", true)};
    page.model->refreshFeed();

    // Outside bulk mode the three kinds of click together open the transaction once, and the chip
    // answers true for its picker.
    page.model->titleClicked(QStringLiteral("a"));
    page.model->rowClicked(QStringLiteral("a"));
    EXPECT_TRUE(page.model->chipClicked(QStringLiteral("a"))); // the picker opens
    EXPECT_EQ(page.opened, std::vector<std::string>{"a"});

    page.model->toggleBulkMode();
    // In bulk mode the title selects instead of opening, and the chip then toggles the same row
    // off again. Its false tells the caller to open no picker.
    page.model->titleClicked(QStringLiteral("a"));
    EXPECT_EQ(page.model->selectedIds(), (std::set<std::string>{"a"}));
    EXPECT_FALSE(page.model->chipClicked(QStringLiteral("a")));
    EXPECT_TRUE(page.model->selectedIds().empty());
    // Neither the row nor the chip can select a linked row.
    page.model->rowClicked(QStringLiteral("linked"));
    page.model->chipClicked(QStringLiteral("linked"));
    EXPECT_TRUE(page.model->selectedIds().empty());
    page.model->titleClicked(QStringLiteral("linked")); // a linked row opens, even in bulk mode
    EXPECT_EQ(page.opened, (std::vector<std::string>{"a", "linked"}));

    // Two rows are visible but one is linked, so selecting "a" alone already counts as all
    // visible.
    page.model->toggleVisibleSelection();
    EXPECT_TRUE(page.model->allVisibleSelected());
    EXPECT_EQ(page.model->bulkToggleLabel().toStdString(), "Unselect Visible");
    // Leaving bulk mode drops the selection, so nothing stays selected where the user cannot see
    // it.
    page.model->toggleBulkMode();
    EXPECT_TRUE(page.model->selectedIds().empty());
    EXPECT_FALSE(page.model->showsBulkBar());
}

// The backend changes every selected row, also one a filter hid after it was selected; the
// page must hand it every one, or the hidden row keeps its old category in the loaded lists.
TEST(PageModelTest, BulkCategoryGoesToEverySelectedRowAndReports)
{
    Page page;
    page.rows = {row("a"), row("b"), row("t", "Transfer")};
    page.model->refreshFeed();
    page.model->toggleBulkMode();
    // Selects all three, the transfer too: a transfer is selectable as long as it is not linked.
    page.model->toggleVisibleSelection();
    page.model->chooseBulkCategory("rent");
    page.rows = {row("a")}; // a filter hid b and t
    page.model->refreshFeed();
    // The refresh must not prune the selection down to the rows still shown.
    EXPECT_EQ(page.model->selectedIds().size(), 3u);

    page.model->applyBulkCategory();
    EXPECT_EQ(page.actions.categoryIds, (std::vector<std::string>{"a", "b", "t"}));
    EXPECT_EQ(page.actions.categoryId, "rent");
    // The write is unanswered, so the label shows progress and the other bulk action is blocked as
    // well.
    EXPECT_EQ(page.model->bulkUpdateLabel().toStdString(), "Updating...");
    EXPECT_FALSE(page.model->canMarkTransfers());
    page.model->markSelectedAsTransfers(); // busy: nothing starts
    EXPECT_TRUE(page.actions.transferIds.empty());

    // Three rows were sent and the answer counts 2 changed, so the report speaks of 1 transfer
    // skipped. Row t has left the feed by now, and rowFacts() can no longer tell its type.
    page.actions.categoryDone({bulk::CategoryOutcome{2, std::nullopt}, {}});
    EXPECT_TRUE(page.model->selectedIds().empty());
    // Success clears the selection and the chosen category but stays in bulk mode, ready for the
    // next batch.
    EXPECT_TRUE(page.model->isBulkMode());
    EXPECT_FALSE(page.model->bulkCategory());
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Categories Updated");
    EXPECT_EQ(page.model->alertMessage().toStdString(), "2 moved to rent \u00B7 1 transfer skipped");
    page.model->dismissAlert();
    EXPECT_FALSE(page.model->hasAlert());
}

TEST(PageModelTest, FailuresKeepTheSelectionAndSayWhy)
{
    Page page;
    page.rows = {row("a")};
    page.model->refreshFeed();
    page.model->toggleBulkMode();
    page.model->toggleVisibleSelection();
    page.model->chooseBulkCategory("food");
    page.model->applyBulkCategory();
    // No outcome and no reason: the alert falls back to a general "Try again.".
    page.actions.categoryDone({std::nullopt, {}});
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Bulk Action Failed");
    EXPECT_EQ(page.model->alertMessage().toStdString(), "Try again.");
    // The selection and the category survive a failure, so the same action can be repeated without
    // choosing again.
    EXPECT_EQ(page.model->selectedIds().size(), 1u);
    EXPECT_TRUE(page.model->bulkCategory());
    page.model->dismissAlert();

    page.model->toggleBulkMode();
    page.model->assignCategory("a", "food"); // the category it has: nothing is sent
    EXPECT_TRUE(page.actions.rowUpdates.empty());
    page.model->assignCategory("a", "rent");
    ASSERT_EQ(page.actions.rowUpdates.size(), 1u);
    // Here the answer carries a reason, and the alert shows it word for word.
    page.actions.rowDone({std::nullopt, QStringLiteral("Month is sealed")});
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Update Failed");
    EXPECT_EQ(page.model->alertMessage().toStdString(), "Month is sealed");
}

TEST(PageModelTest, TransfersOfferUndoOnlyWithAnAction)
{
    Page page;
    page.rows = {row("a"), row("b")};
    page.model->refreshFeed();
    page.model->toggleBulkMode();
    page.model->toggleVisibleSelection();
    page.model->markSelectedAsTransfers();
    EXPECT_EQ(page.model->bulkMarkLabel().toStdString(), "Marking...");
    // The answer comes by hand: a headline, a detail and the id of the action that an undo needs.
    page.actions.transferDone(
        {bulk::TransferOutcome{QStringLiteral("Marked 2 transactions as transfers"), QStringLiteral("2 linked to their other account"), "act1"},
         {}});
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Marked as Transfers");
    // The alert joins headline and detail as two sentences and adds the full stops, which the
    // texts in the outcome lack.
    EXPECT_EQ(page.model->alertMessage().toStdString(), "Marked 2 transactions as transfers. 2 linked to their other account.");
    EXPECT_TRUE(page.model->alertOffersUndo());
    page.model->undoTransfers();
    // The undo names the action, not the rows. The alert closes at once, before the answer, so the
    // offer cannot be taken twice.
    EXPECT_EQ(page.actions.undoneAction, "act1");
    EXPECT_FALSE(page.model->hasAlert());
    // The backend's own sentence is shown as it is, under a plain title and with no further undo.
    page.actions.undoDone({QStringLiteral("Restored 2 transactions."), {}});
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Done");
    EXPECT_EQ(page.model->alertMessage().toStdString(), "Restored 2 transactions.");
    EXPECT_FALSE(page.model->alertOffersUndo());
    page.model->dismissAlert();

    page.model->toggleVisibleSelection();
    page.model->markSelectedAsTransfers();
    // Without an action id there is nothing to take back, so no undo is offered even though the
    // call succeeded.
    page.actions.transferDone({bulk::TransferOutcome{QStringLiteral("No transactions changed"), {}, std::nullopt}, {}});
    EXPECT_FALSE(page.model->alertOffersUndo());
}

TEST(PageModelTest, MarkingStopsAboveOneHundredRows)
{
    Page page;
    std::vector<FakeRow> rows;
    std::vector<std::string> ids;
    // 101 rows, one more than the limit, so that taking a single row away lands exactly on it.
    for (int i = 0; i < 101; ++i)
        ids.push_back("r" + std::to_string(i));
    for (const std::string &id : ids)
        rows.push_back(row(id.c_str()));
    page.rows = std::move(rows);
    page.model->refreshFeed();
    page.model->toggleBulkMode();
    page.model->toggleVisibleSelection();
    EXPECT_FALSE(page.model->canMarkTransfers());
    EXPECT_FALSE(page.model->bulkLimitLine().isEmpty());
    // The action refuses by itself too; it does not count on a disabled button.
    page.model->markSelectedAsTransfers();
    EXPECT_TRUE(page.actions.transferIds.empty());
    // This unselects r0 and leaves 100, which is still allowed: the limit is inclusive, and the
    // line that explains it goes away.
    page.model->rowClicked(QStringLiteral("r0"));
    EXPECT_TRUE(page.model->canMarkTransfers());
    EXPECT_TRUE(page.model->bulkLimitLine().isEmpty());
}

TEST(PageModelTest, BulkPickerOffersWhatFitsTheSelection)
{
    Page page;
    page.rows = {row("pay", "Income"), row("shop", "Expense")};
    page.model->refreshFeed();
    page.model->toggleBulkMode();
    page.model->toggleVisibleSelection();
    page.model->chooseBulkCategory("rent");
    EXPECT_EQ(page.model->bulkCategoryCandidates().size(), 3u); // mixed types: every one
    page.model->rowClicked(QStringLiteral("shop")); // only income left: rent no longer fits
    EXPECT_FALSE(page.model->bulkCategory());
    // With the income row alone selected, "salary" is the one category of that type. The choice of
    // "rent" was dropped with the change of selection, so an expense category cannot be applied to
    // income.
    ASSERT_EQ(page.model->bulkCategoryCandidates().size(), 1u);

    CategoryPickerModel *picker = page.model->makeBulkPicker();
    ASSERT_TRUE(picker);
    picker->choose(1); // the one group's one category
    // Choosing in the picker sets the bar's category; nothing is written until applyBulkCategory()
    // is called.
    EXPECT_EQ(page.model->bulkCategoryName().toStdString(), "salary");
}

TEST(PageModelTest, PagingHearsOfTheTailAndTheSentinel)
{
    Page page;
    page.rows = {row("a")};
    page.tailIds = {"a"};
    page.model->refreshFeed();
    page.model->rowShown(QStringLiteral("a"));
    page.model->setSentinelVisible(true);
    // Unlike the sentinel, a shown row is reported at once, together with the tail ids that the
    // last refresh gave.
    ASSERT_EQ(page.shown.size(), 1u);
    EXPECT_EQ(page.shown.front().second, std::vector<std::string>{"a"});
    EXPECT_FALSE(page.sentinel); // told a turn later, the footer it changes being drawn now
    // Lets the postponed report run; without a turn of the event loop it would never arrive in
    // this test.
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.sentinel);
}

TEST(PageModelTest, ResetUndoesEveryNarrowing)
{
    Page page;
    // Search, type and filter are three separate narrowings, and each is set so that a reset that
    // missed one would be caught.
    page.model->setSearchText(QStringLiteral("rent"));
    page.model->setTypeScope(QStringLiteral("Income"));
    TransactionsFilterState filter;
    filter.transfersOnly = true;
    page.model->setFilter(filter);
    EXPECT_EQ(page.model->typeScope().toStdString(), "Income");
    page.model->reset();
    EXPECT_FALSE(page.model->hasActiveFilters());
    EXPECT_EQ(page.model->typeScope().toStdString(), "All");
    // An unknown scope name must not narrow the page: it ends up at no active filter.
    page.model->setTypeScope(QStringLiteral("nonsense"));
    EXPECT_FALSE(page.model->hasActiveFilters());
}

// The page shows one row, `shown`, which a download writes.
void showOneRow(Page &page, records::BudgetTransaction &shown)
{
    shown.id = "a";
    shown.date = "2026-12-17";
    shown.description = "Rent";
    // The document is given a pointer to the record, so the record belongs to the caller and
    // outlives this helper. The fixed time keeps the export the same on every run.
    page.exportDoc = std::make_shared<const TransactionsCsvExport>(
        std::vector<const records::BudgetTransaction *>{&shown}, [](const std::string &) { return std::vector<std::string>{}; },
        QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    page.rows = {row("a")};
    page.model->refreshFeed();
}

// A download that cannot be written says so, whether the save could not start or the file
// failed on its way to the disk; nothing to download says why.
TEST(PageModelTest, DownloadsThatFailAreTold)
{
    Page page;
    // Neither rows nor a document exist yet, so preparing answers false and raises the alert
    // itself.
    EXPECT_FALSE(page.model->prepareDownload());
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Nothing to download");
    EXPECT_EQ(page.model->alertMessage().toStdString(), "Adjust your filters to export transactions.");
    page.model->dismissAlert();

    records::BudgetTransaction shown;
    showOneRow(page, shown);
    ASSERT_TRUE(page.model->prepareDownload());
    EXPECT_FALSE(page.model->hasAlert());

    // A web address is no place a file can be written to, so the save fails before it starts and
    // the alert is there without waiting.
    page.model->saveDownload(QUrl(QStringLiteral("https://example.com/transactions.csv")));
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Download Failed");
    // The old alert must go first: the wait below ends on any alert and would otherwise take this
    // one for the new failure.
    page.model->dismissAlert();

    // A local path this time, but its folder does not exist. The failure is found while writing
    // and arrives later, hence the wait, which keeps the event loop running.
    page.model->saveDownload(QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder-of-the-test/transactions.csv")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.model->hasAlert(); }));
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Download Failed");
    EXPECT_FALSE(page.model->alertMessage().isEmpty());
}

// A download that was written says where it went.
TEST(PageModelTest, ASavedDownloadSaysWhereItWent)
{
    Page page;
    records::BudgetTransaction shown;
    showOneRow(page, shown);
    ASSERT_TRUE(page.model->prepareDownload());
    // The folder is deleted with this object, so it has to live until the save has reported.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    page.model->saveDownload(QUrl::fromLocalFile(folder.filePath(QStringLiteral("mine.csv"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.model->hasAlert(); }));
    EXPECT_EQ(page.model->alertTitle().toStdString(), "Download Saved");
    // Only the file's name is compared, because the temporary folder's path differs from run to
    // run.
    EXPECT_TRUE(page.model->alertMessage().contains(QStringLiteral("mine.csv"))) << page.model->alertMessage().toStdString();
    EXPECT_FALSE(page.model->alertOffersUndo());
    page.model->dismissAlert();
    EXPECT_FALSE(page.model->hasAlert());
}

TEST(PageModelTest, AMatchedCategoryScopesTheFilterAndLetsGo)
{
    Page page;
    page.around = searching(false);
    page.around.matchedCategories = {{QStringLiteral("food"), QStringLiteral("Groceries"), QStringLiteral("🛒")}};
    page.model->refreshFeed();
    // Reads the chip anew each time, since the list is a snapshot. With no match value(0) gives an
    // empty map, so a missing chip fails the text checks rather than crashing.
    auto chip = [&] { return page.model->matchedCategories().value(0).toMap(); };
    EXPECT_FALSE(chip().value(QStringLiteral("isScoped")).toBool());
    EXPECT_EQ(chip().value(QStringLiteral("scopeText")).toString().toStdString(), "\u00B7 Category");
    // The first toggle puts the category into the filter and the second takes it out, so the same
    // chip both scopes and lets go.
    page.model->toggleCategoryFilter(QStringLiteral("food"));
    EXPECT_EQ(page.model->filter().categoryIds, std::set<std::string>{"food"});
    EXPECT_TRUE(chip().value(QStringLiteral("isScoped")).toBool());
    EXPECT_EQ(chip().value(QStringLiteral("scopeText")).toString().toStdString(), "\u00B7 Only this category");
    page.model->toggleCategoryFilter(QStringLiteral("food"));
    EXPECT_TRUE(page.model->filter().categoryIds.empty());
}

// A category made from a picker goes where the picker was asked from: the bar while rows are
// selected, the row while the feed still shows it.
TEST(PageModelTest, ANewCategoryGoesToItsPickersTarget)
{
    Page page;
    page.rows = {row("a"), row("b")};
    page.model->refreshFeed();
    // The picker can ask for a new category with nothing selected. The sheet opens and closes as
    // usual, but the new category is not kept for the bar.
    page.model->makeBulkPicker()->requestNewCategory();
    EXPECT_TRUE(page.model->isAddCategoryShown());
    page.model->completeNewCategory(QStringLiteral("pets"));
    EXPECT_FALSE(page.model->isAddCategoryShown());
    EXPECT_FALSE(page.model->bulkCategory()); // nothing was selected

    page.model->toggleBulkMode();
    page.model->rowClicked(QStringLiteral("a"));
    page.model->makeBulkPicker()->requestNewCategory();
    // Now "a" is selected, so the finished category becomes the bar's choice.
    page.model->completeNewCategory(QStringLiteral("rent"));
    EXPECT_EQ(page.model->bulkCategoryName().toStdString(), "rent");
    // Leaves bulk mode, so that what follows is about a row and not about the selection.
    page.model->toggleBulkMode();

    CategoryPickerModel *rowPicker = page.model->makeRowPicker(QStringLiteral("b"));
    rowPicker->setSearch(QStringLiteral("Pets"));
    // No category is called "Pets", so submitting the search asks for a new one and passes the
    // typed text on as its name.
    ASSERT_TRUE(rowPicker->submitSearch());
    EXPECT_EQ(page.model->addCategoryPrefill().toStdString(), "Pets");
    page.model->completeNewCategory(QStringLiteral("pets"));
    ASSERT_EQ(page.actions.rowUpdates.size(), 1u);
    // The new category goes straight to row b as a write. Its id is not in the page's category
    // list, and the update is sent all the same.
    EXPECT_EQ(page.actions.rowUpdates.front(), (std::pair<std::string, std::string>{"b", "pets"}));

    page.model->makeRowPicker(QStringLiteral("b"))->requestNewCategory();
    page.rows = {row("a")}; // the row left the feed meanwhile
    page.model->refreshFeed();
    page.model->completeNewCategory(QStringLiteral("pets"));
    // Still the one update from before: a row that is gone receives nothing.
    EXPECT_EQ(page.actions.rowUpdates.size(), 1u);
}

TEST(PageModelTest, ThePageHoldsOnePickerAtATime)
{
    Page page;
    page.rows = {row("a"), row("b")};
    page.model->refreshFeed();
    // QPointer turns null when its object is deleted, so these can be checked after the pickers
    // they point to are gone.
    QPointer<CategoryPickerModel> first = page.model->makeRowPicker(QStringLiteral("a"));
    QPointer<CategoryPickerModel> second = page.model->makeBulkPicker();
    QPointer<CategoryPickerModel> third = page.model->makeRowPicker(QStringLiteral("b"));
    // Replaced pickers are deleted later, not on the spot. No event loop runs here, so the test
    // has to deliver the pending deletions itself before it looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_TRUE(third);
    // The model is the picker's parent, so the last picker is deleted with the page's model at the
    // latest.
    EXPECT_EQ(third->parent(), page.model.get());
    EXPECT_FALSE(page.model->makeRowPicker(QStringLiteral("gone"))) << "no picker for a row the feed does not show";
}

TEST(PageModelTest, TheSurroundIsToldOnlyWhenItChanges)
{
    Page page;
    page.rows = {row("a")};
    page.around.historyIsEmpty = false;
    page.around.canLoadMore = true;
    page.model->refreshFeed();
    // Attached after the first refresh, so the signal for the initial state is not counted.
    QSignalSpy told(page.model.get(), &TransactionsPageModel::surroundChanged);
    page.model->refreshFeed();
    page.model->refreshSurround();
    EXPECT_EQ(told.count(), 0) << "nothing changed";

    // Each change is told once: the first refresh sees loading begin and moves the footer to
    // Progress, the second finds the same state and stays silent.
    page.around.historyIsLoading = true;
    page.model->refreshSurround();
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(page.model->footer(), Footer::Progress);
    page.model->refreshSurround();
    EXPECT_EQ(told.count(), 1);

    page.rows.clear();
    // The surround itself is unchanged, but losing the last row changes what fills the page, so
    // the same signal is due. Loading is still on, yet the page reads NoResults and not Skeleton;
    // the history was marked as not empty above.
    page.model->refreshFeed();
    EXPECT_EQ(told.count(), 2) << "the rows went";
    EXPECT_EQ(page.model->content(), Content::NoResults);
}

// The ledger offers bulk editing to whoever may write; the backend's roles reach the page as
// the household's read-only flag.
struct RoleCase : fenlark::testing::NamedCase
{
    bool isReadOnly;
    bool canEdit;
};

class PageRoleTest : public ::testing::TestWithParam<RoleCase>
{
};

TEST_P(PageRoleTest, OffersBulkEditingOnlyToWhoMayWrite)
{
    const RoleCase &c = GetParam();
    Page page;
    page.rows = {row("a")};
    page.around.isReadOnly = c.isReadOnly;
    page.model->refreshFeed();
    EXPECT_EQ(page.model->canEdit(), c.canEdit);
    // For a read-only household the toggle does nothing, so the mode stays off even if the call is
    // made.
    page.model->toggleBulkMode();
    EXPECT_EQ(page.model->isBulkMode(), c.canEdit) << "a viewer cannot enter bulk editing";
}

// Owner and member give the same flag, since the page does not tell them apart; the names label
// the cases.
INSTANTIATE_TEST_SUITE_P(Roles, PageRoleTest,
                         ::testing::Values(RoleCase{{"owner"}, false, true}, RoleCase{{"member"}, false, true},
                                           RoleCase{{"viewer"}, true, false}),
                         testing::CaseName{});

TEST(PageModelTest, LosingWriteAccessLeavesBulkEditingAndTellsOnce)
{
    Page page;
    page.rows = {row("a")};
    page.model->refreshFeed();
    page.model->toggleBulkMode();
    ASSERT_TRUE(page.model->isBulkMode());
    // Attached once bulk mode is on, so it counts just the loss of access.
    QSignalSpy told(page.model.get(), &TransactionsPageModel::canEditChanged);
    page.around.isReadOnly = true;
    // The first refresh sees the flag turn, ends bulk mode and tells of it; the second finds
    // nothing new and must not tell again.
    page.model->refreshSurround();
    page.model->refreshSurround();
    EXPECT_FALSE(page.model->canEdit());
    EXPECT_FALSE(page.model->isBulkMode());
    EXPECT_EQ(told.count(), 1);
}

TEST(PageModelTest, SearchFieldWidthFollowsThePage)
{
    Page page;
    QSignalSpy changes(page.model.get(), &TransactionsPageModel::pageWidthChanged);
    page.model->setPageWidth(801); // stored as 800
    EXPECT_EQ(page.model->searchFieldWidth(), 301);
    // 801 and 799.5 both come to 800, so the second call changes nothing and sends no signal.
    // Small steps while a window is resized thus do not lay the page out again.
    page.model->setPageWidth(799.5);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
} // namespace fenlark::transactions
