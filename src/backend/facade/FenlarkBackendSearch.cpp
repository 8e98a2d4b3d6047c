// The facade's transaction search: paged with a cursor up to 2000 rows, else unpaged.
#include "backend/facade/FenlarkBackend.h"

#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/TransactionSearchMatchedCategory.h"
#include "backend/records/TransactionSearchPage.h"
#include "backend/records/TransactionSearchResponse.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cctype>

namespace fenlark::backend {

using records::BudgetTransaction;
using records::TransactionSearchMatchedCategory;
using records::TransactionSearchPage;
using records::TransactionSearchResponse;

namespace {

// Runs the transaction search and publishes its results to the history model. searchTransactions
// trims the term, cancels the run in progress and queues a new one, which asks for page after page
// and gathers rows without duplicates until the cursor ends or the row limit is reached. If the
// first page fails, one unpaged query takes over. Every callback first checks that its run is
// still current, by flag and by generation number, so a late answer can't overwrite the results of
// a newer search.
constexpr std::size_t pagedSearchRowLimit = 2000;
// A double because it is sent as a query argument. The note in runUnpagedSearch spells out the
// number 200, so the two must be changed together.
constexpr double unpagedSearchLimit = 200;
// Counts restarts and not passes: with 2, the search may begin three times in all.
constexpr int maxScopeRestarts = 2;

std::string searchTrimmed(const std::string &text)
{
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    // The backward search stops at begin, so a text of blanks only gives an empty string: begin is
    // then the end of the text, and both ends meet there.
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isBlank).base();
    return std::string(begin, end);
}

std::size_t characterCount(const std::string &text)
{
    // Counts UTF-16 units and not bytes. A lone "é" is two bytes in UTF-8 but counts as 1 and is
    // too short to search, while an emoji outside the basic plane counts as 2.
    return std::size_t(QString::fromStdString(text).size());
}

std::string failureText(const OneShotFailure &failure)
{
    // The error's data is appended so that a caller looking for a phrase finds it in either part.
    // A failure that isn't a ClientError has to hold a OneShotQueryError, or std::get throws.
    if (const auto *error = std::get_if<realtime::ClientError>(&failure))
        return error->description() + " " + error->data;
    return std::get<OneShotQueryError>(failure).description();
}

std::set<std::string> idsOf(const std::vector<BudgetTransaction> &rows)
{
    std::set<std::string> ids;
    for (const auto &row : rows)
        ids.insert(row.id);
    return ids;
}

} // namespace

// One run of the search, from its first request to its last publication.
struct FenlarkBackend::SearchRun
{
    std::string term;
    // Copy of m_transactionSearchGeneration at the start; the run is stale once the two differ.
    std::int64_t generation = 0;
    bool cancelled = false;
    // Holds the request now under way. Each further page, or the switch to the unpaged search,
    // assigns a new one here.
    rx::Cancellable request;

    std::vector<BudgetTransaction> rows;
    // Ids of the rows gathered so far, used to drop a row that a later page repeats.
    std::set<std::string> seen;
    std::vector<TransactionSearchMatchedCategory> matchedCategories;
    // Scope reported by the last page that was followed by another; later pages must match it.
    std::optional<std::string> recordedScope;
    int restarts = 0;
    // True until a page has been accepted and another asked for, and again after a restart.
    bool firstPage = true;
    // Whether partial results may replace what is shown before the run is finished.
    bool replace = true;
};

bool FenlarkBackend::isCurrent(const SearchRun &run) const
{
    return !run.cancelled && run.generation == m_transactionSearchGeneration;
}

void FenlarkBackend::cancelTransactionSearch()
{
    if (m_transactionSearchTask) {
        // The flag is set before the request is cancelled, so a callback that still arrives finds
        // its run stale.
        m_transactionSearchTask->cancelled = true;
        m_transactionSearchTask->request.cancel();
        m_transactionSearchTask.reset();
    }
    // Raised even when no run exists. A new run must copy the number after this call: if it goes
    // from 4 to 5, the new run holds 5 and anything still holding 4 is ignored.
    ++m_transactionSearchGeneration;
}

void FenlarkBackend::clearTransactionSearchResults()
{
    m_transactionSearchResultsScope.reset();
    m_history->setTransactionSearchResultsTerm({});
    m_history->setTransactionSearchExactMatchIds({});
    m_history->setTransactionSearchMatchedCategories({});
    m_history->setTransactionSearchTruncationNote(std::nullopt);
    // The rows go last here and in publishSearch, so whatever reacts to new rows finds the term,
    // ids, categories and note already in step with them.
    m_history->setTransactionSearchResults({});
}

void FenlarkBackend::publishSearch(std::optional<std::string> scope, const std::string &term, std::set<std::string> ids,
                                   std::vector<TransactionSearchMatchedCategory> categories, std::optional<std::string> note,
                                   std::vector<BudgetTransaction> rows)
{
    m_transactionSearchResultsScope = std::move(scope);
    m_history->setTransactionSearchResultsTerm(term);
    m_history->setTransactionSearchExactMatchIds(std::move(ids));
    m_history->setTransactionSearchMatchedCategories(std::move(categories));
    m_history->setTransactionSearchTruncationNote(std::move(note));
    m_history->setTransactionSearchResults(std::move(rows));
}

void FenlarkBackend::searchTransactions(const std::string &rawTerm)
{
    const std::string term = searchTrimmed(rawTerm);
    if (characterCount(term) > 1) {
        // The same term again is ignored, whether its run is going on or has finished. It can be
        // searched anew only once m_transactionSearchTerm has been cleared, as a failed run, a
        // short term or being offline does.
        if (term == m_transactionSearchTerm)
            return;
        cancelTransactionSearch();
        if (m_isOffline) {
            m_transactionSearchTerm.clear();
            clearTransactionSearchResults();
            m_history->setTransactionSearchInProgress(false);
            return;
        }
        m_transactionSearchTerm = term;
        m_history->setTransactionSearchInProgress(true);
        auto run = std::make_shared<SearchRun>();
        run->term = term;
        run->generation = m_transactionSearchGeneration;
        // If the shown results belong to another term, pages are published as they come in. If
        // they belong to this term, they stay in place until the run ends, unless the first page
        // reports a different scope.
        run->replace = term != m_history->transactionSearchResultsTerm();
        m_transactionSearchTask = run;
        // Started from the event loop, like a task: the caller's own changes come first.
        QPointer<FenlarkBackend> self(this);
        QMetaObject::invokeMethod(this, [self, run] {
            // The run may have been replaced while it waited in the queue. When "ab" is followed
            // at once by "abc", the run for "ab" stops here without sending a request.
            if (!self || !self->isCurrent(*run))
                return;
            if (self->m_pagedTransactionSearchUnavailable)
                self->runUnpagedSearch(run);
            else
                self->runPagedSearchPage(run, std::nullopt);
        }, Qt::QueuedConnection);
        return;
    }
    cancelTransactionSearch();
    m_transactionSearchTerm.clear();
    // Results are cleared only if there are any, so repeated calls with a short or empty term
    // don't go through the setters again.
    if (!m_history->transactionSearchResultsTerm().empty() || !m_history->transactionSearchResults().empty())
        clearTransactionSearchResults();
    m_history->setTransactionSearchInProgress(false);
}

void FenlarkBackend::endSearchRun(const SearchRun &run, bool failed)
{
    // A stale run must not touch the state: it would switch off the progress flag that now belongs
    // to a newer run.
    if (!isCurrent(run))
        return;
    if (failed) {
        publishSearch(std::nullopt, run.term, {}, {}, std::string("couldn't search older history"), {});
        // Without this, searching the same text again would stop at the equal-term test in
        // searchTransactions.
        m_transactionSearchTerm.clear();
    }
    m_history->setTransactionSearchInProgress(false);
}

void FenlarkBackend::runPagedSearchPage(std::shared_ptr<SearchRun> run, std::optional<std::string> cursor)
{
    const BackendArgs args = BackendArgs().set("searchTerm", run->term).setIfGiven("cursor", cursor);
    QPointer<FenlarkBackend> self(this);
    run->request = oneShotQuery<TransactionSearchPage>("transactions:searchTransactionsPaged", args)
                       .subscribe(
                           [self, run](TransactionSearchPage page) {
                               if (!self || !self->isCurrent(*run))
                                   return;
                               // Went on from the event loop: the request slot is reused.
                               QMetaObject::invokeMethod(self.data(), [self, run, page = std::move(page)]() mutable {
                                   // Checked a second time because the run can be cancelled
                                   // between the arrival of the page and this queued call.
                                   if (!self || !self->isCurrent(*run))
                                       return;
                                   SearchRun &r = *run;
                                   if (r.firstPage) {
                                       // Shown rows found under another scope aren't worth keeping
                                       // until the end, so partial results may replace them. A
                                       // page with the same scope leaves the flag as it was.
                                       r.replace = r.replace || page.scope != self->m_transactionSearchResultsScope;
                                       r.matchedCategories = page.matchedCategories;
                                   } else if (page.scope != r.recordedScope) {
                                       // The backend changed what it searches while paging: start over.
                                       r.rows.clear();
                                       r.seen.clear();
                                       // The first change of scope raises restarts to 1 and the
                                       // second to 2; the third finds 2 and ends the search with
                                       // no rows and a note.
                                       if (r.restarts >= maxScopeRestarts) {
                                           self->publishSearch(r.recordedScope, r.term, {}, {}, std::string("search stopped early"), {});
                                           self->endSearchRun(r, false);
                                           return;
                                       }
                                       // Empties the shown results before the restart, since they
                                       // may hold rows of the old scope.
                                       self->publishSearch(r.recordedScope, r.term, {}, {}, std::nullopt, {});
                                       ++r.restarts;
                                       r.firstPage = true;
                                       self->runPagedSearchPage(run, std::nullopt);
                                       return;
                                   }
                                   // The id is copied into seen before the row is moved, and a row
                                   // whose id is already there is skipped, so n below counts
                                   // distinct rows.
                                   for (auto &row : page.transactions)
                                       if (r.seen.insert(row.id).second)
                                           r.rows.push_back(std::move(row));
                                   const std::size_t n = r.rows.size();
                                   if (page.nextCursor && n < pagedSearchRowLimit) {
                                       // The rows are copied, not moved, because the run goes on
                                       // adding to them.
                                       if (r.replace)
                                           self->publishSearch(page.scope, r.term, idsOf(r.rows), r.matchedCategories, std::nullopt, r.rows);
                                       r.recordedScope = page.scope;
                                       r.firstPage = false;
                                       self->runPagedSearchPage(run, page.nextCursor);
                                       return;
                                   }
                                   std::optional<std::string> note;
                                   // Notes a cut only when matches were left out. 2000 rows with
                                   // no further cursor are complete and get no note; 2000 with a
                                   // cursor, or 2040 without one, do.
                                   if (n > pagedSearchRowLimit || (page.nextCursor && n >= pagedSearchRowLimit)) {
                                       r.rows.resize(pagedSearchRowLimit);
                                       note = QCoreApplication::translate("BackendSearch", "newest %1 matches", "how many of a search's matches were searched")
                                                  .arg(QLocale().toString(qlonglong(pagedSearchRowLimit)))
                                                  .toStdString();
                                   }
                                   // The ids are taken from the rows after the cut, so none refers
                                   // to a row that was dropped.
                                   self->publishSearch(page.scope, r.term, idsOf(r.rows), r.matchedCategories, note, r.rows);
                                   self->endSearchRun(r, false);
                               }, Qt::QueuedConnection);
                           },
                           [self, run](rx::Completion<OneShotFailure> completion) {
                               if (!self || !completion.isFailure() || !self->isCurrent(*run))
                                   return;
                               SearchRun &r = *run;
                               // Any failure of a first page leads to the unpaged search for this
                               // run. Only the missing-function message sets the flag that makes
                               // later searches skip the paged query too.
                               if (r.firstPage) {
                                   // No first page: the older search function takes over.
                                   if (failureText(completion.error()).find("Could not find public function") != std::string::npos)
                                       self->m_pagedTransactionSearchUnavailable = true;
                                   // Queued because runUnpagedSearch assigns run->request, whose
                                   // own callback is running at this point.
                                   QMetaObject::invokeMethod(self.data(), [self, run] {
                                       if (self && self->isCurrent(*run))
                                           self->runUnpagedSearch(run);
                                   }, Qt::QueuedConnection);
                                   return;
                               }
                               // The pages that did load are still of use, so their rows are shown
                               // with a note instead of being thrown away.
                               std::vector<BudgetTransaction> rows = r.rows;
                               if (rows.size() > pagedSearchRowLimit)
                                   rows.resize(pagedSearchRowLimit);
                               self->publishSearch(r.recordedScope, r.term, idsOf(rows), r.matchedCategories,
                                                   std::string("older matches didn't load"), std::move(rows));
                               self->endSearchRun(r, false);
                           });
}

// Sends a single request without a cursor. It publishes no scope, so the first page of a later
// paged search that reports one counts as a change of scope.
void FenlarkBackend::runUnpagedSearch(std::shared_ptr<SearchRun> run)
{
    QPointer<FenlarkBackend> self(this);
    run->request = oneShotQuery<TransactionSearchResponse>("transactions:searchTransactionsWithCategories",
                                                            BackendArgs().set("searchTerm", run->term).set("limit", unpagedSearchLimit))
                       .subscribe(
                           [self, run](TransactionSearchResponse response) {
                               if (!self || !self->isCurrent(*run))
                                   return;
                               std::optional<std::string> note;
                               // A full answer is taken as cut off: 199 rows get no note, while
                               // 200 do, even if there were exactly 200 matches.
                               if (response.transactions.size() >= std::size_t(unpagedSearchLimit))
                                   note = "first 200 matches";
                               self->publishSearch(std::nullopt, run->term,
                                                   std::set<std::string>(response.categoryMatchIds.begin(), response.categoryMatchIds.end()),
                                                   std::move(response.matchedCategories), note, std::move(response.transactions));
                               self->endSearchRun(*run, false);
                           },
                           [self, run](rx::Completion<OneShotFailure> completion) {
                               // No check for a current run is needed here, since endSearchRun
                               // makes it before changing anything.
                               if (self && completion.isFailure())
                                   self->endSearchRun(*run, true);
                           });
}

} // namespace fenlark::backend
