/*
 * Loads transactions page by page, keeps the matching ones and hands the Done callback a finished
 * CSV or an error text. fetchPage() asks for a page and Run::take() filters it off the main
 * thread; back on the main thread the outcome either delivers the document or sets the next
 * cursor, and the page's completion then fetches again. m_generation tells the current run from
 * older ones: cancel() and the end of a fetched run raise it, so late outcomes no longer match and
 * are ignored.
 */
#include "features/transactions/store/TransactionsExportFetch.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "backend/records/QtText.h"
#include "backend/records/TransactionPage.h"
#include "features/transactions/rules/TransactionsCsvExport.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace fenlark::transactions {

namespace {

// What a page leaves for the main thread: where the next one starts, or the whole export.
struct PageOutcome
{
    std::optional<std::string> next;
    std::shared_ptr<const TransactionsCsvExport> csv;
};

} // namespace

// One run's state; a page's matching touches it off the main thread while no other step does.
struct TransactionsExportFetch::Run
{
    // Members are initialised in the order of their declaration: `request` must stay declared
    // before `query`, which is built from it and not from the moved-from `r`.
    Run(Request r, Done d, std::uint64_t g)
        : request(std::move(r))
        , query(request.query, request.categories)
        , done(std::move(d))
        , generation(g)
    {
    }

    const Request request;
    const PreparedQuery query;
    const Done done;
    const std::uint64_t generation;
    std::vector<records::BudgetTransaction> kept;
    // Ids of the rows in `kept`, so a transaction that turns up on two pages is exported once.
    std::unordered_set<std::string> seen;
    // Where the page being fetched starts; unset for the first page.
    std::optional<std::string> cursor;

    PageOutcome take(records::TransactionPage page);
    std::shared_ptr<const TransactionsCsvExport> csv() const;

    bool matches(const records::BudgetTransaction &transaction) const
    {
        // Stands in when the request has no meta, since the filters take a reference.
        static const TransactionMetaMap noMeta;
        const TransactionMetaMap &meta = request.meta ? *request.meta : noMeta;
        if (!query.matchesFilters(transaction, meta))
            return false;
        // The haystack is built only for rows that passed the filters, and only when there is a
        // search.
        return !query.hasSearch() || query.matchesSearch(transaction, searchHaystack(transaction));
    }
};

TransactionsExportFetch::TransactionsExportFetch(backend::BackendCalls *calls, QObject *parent)
    : QObject(parent)
    , m_calls(calls)
{
}

TransactionsExportFetch::~TransactionsExportFetch() = default;

void TransactionsExportFetch::start(Request request, Done done)
{
    // Ends the previous run without calling its callback, and raises m_generation, so the new run
    // gets a number of its own.
    cancel();
    auto run = std::make_shared<Run>(std::move(request), std::move(done), m_generation);
    // Here the callback runs before start() returns.
    if (!m_calls) {
        run->done({nullptr, tr("The transactions could not be loaded.")});
        return;
    }
    fetchPage(run);
}

void TransactionsExportFetch::cancel()
{
    // Cancelling the page alone would not mark an outcome already on its way to the main thread;
    // the raised number does.
    ++m_generation;
    m_page.cancel();
}

void TransactionsExportFetch::fetchPage(const std::shared_ptr<Run> &run)
{
    const backend::BackendArgs args =
        backend::BackendArgs().set("paginationOpts", backend::BackendArgs::pagination(kPageSize, run->cursor));
    // Each page is decoded, matched and kept where it arrives, off the main thread, and the
    // document is made there after the last one; the main thread only asks for the next page.
    m_page = m_calls->backgroundOneShotQuery<records::TransactionPage>("transactions:getTransactions", args)
                 .map([run](records::TransactionPage page) { return run->take(std::move(page)); })
                 .receiveOnMain()
                 .subscribe(
                     [this, run](PageOutcome outcome) {
                         if (run->generation != m_generation)
                             return;
                         if (outcome.csv) {
                             // Raised before the callback: the completion that follows this value
                             // then no longer matches and asks for no further page.
                             ++m_generation;
                             run->done({std::move(outcome.csv), {}});
                             return;
                         }
                         // Only stored here; the next fetch waits for this page's completion.
                         run->cursor = std::move(outcome.next);
                     },
                     [this, run](rx::Completion<backend::OneShotFailure> completion) {
                         if (run->generation != m_generation)
                             return;
                         if (completion.isFailure()) {
                             // Closes the run before its callback, as on success; rows kept from
                             // earlier pages are not delivered.
                             ++m_generation;
                             const std::string reason = backend::userFacingErrorMessage(completion.error(), "");
                             run->done({nullptr, reason.empty() ? tr("The transactions could not be loaded.")
                                                                : tr("The transactions could not be loaded: %1")
                                                                      .arg(records::qstr(reason))});
                             return;
                         }
                         // Reached only when more pages follow, because the last page has already
                         // raised the generation in the value handler.
                         fetchPage(run);
                     });
}

PageOutcome TransactionsExportFetch::Run::take(records::TransactionPage page)
{
    // The match is tested first, so ids of rejected rows never enter `seen`; insert() reports
    // false in `second` for an id already there.
    for (records::BudgetTransaction &transaction : page.page)
        if (matches(transaction) && seen.insert(transaction.id.str()).second)
            kept.push_back(std::move(transaction));
    // Ends with either `next` or `csv` set. If the page fetched from cursor "a" names "a" again,
    // the run stops and the document holds what was kept so far.
    PageOutcome outcome;
    // A cursor that does not move would page forever.
    if (!page.isDone && page.nextCursor() && page.nextCursor() != cursor)
        outcome.next = page.nextCursor();
    else
        outcome.csv = csv();
    return outcome;
}

std::shared_ptr<const TransactionsCsvExport> TransactionsExportFetch::Run::csv() const
{
    // Feed order: the day, newest first, then the newest made first, a missing time last; the
    // backend's own order among equals stays.
    std::vector<const records::BudgetTransaction *> ordered;
    // Sorts pointers into `kept`, not the records. They need to hold only during this call, as the
    // export makes its own cells in its constructor.
    ordered.reserve(kept.size());
    for (const records::BudgetTransaction &row : kept)
        ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(), [](const records::BudgetTransaction *a, const records::BudgetTransaction *b) {
        // Dates compare as text, which gives day order for year-first dates: "2025-02-01" comes
        // before "2025-01-31".
        if (a->date.view() != b->date.view())
            return a->date.view() > b->date.view();
        // A missing time counts as -1 and so sorts after any time from 0 up.
        return a->creationTime.value_or(-1) > b->creationTime.value_or(-1);
    });
    // The keys are views into request.tags, which is const and outlives the map. For a repeated id
    // the first tag stays, since emplace() does not replace.
    std::unordered_map<std::string_view, const records::BudgetTag *> tagsById;
    for (const records::BudgetTag &tag : request.tags)
        tagsById.emplace(tag.id.view(), &tag);
    const auto tagNames = [&](const std::string &id) {
        std::vector<std::string> names;
        if (!request.meta)
            return names;
        const auto entry = request.meta->find(records::Text(id));
        if (entry == request.meta->end() || !entry->second.tagIds)
            return names;
        // Names follow the order of the entry's tag ids; an id with no tag in the request is left
        // out.
        for (const records::Text &tagId : *entry->second.tagIds)
            if (const auto found = tagsById.find(tagId.view()); found != tagsById.end())
                names.push_back(found->second->name.str());
        return names;
    };
    return std::make_shared<const TransactionsCsvExport>(ordered, tagNames, request.now);
}

} // namespace fenlark::transactions
