#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTag.h"
#include "features/transactions/records/TransactionRowMeta.h"
#include "features/transactions/store/TransactionsQuery.h"
#include "platform/reactive/Cancellable.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::transactions {

class TransactionsCsvExport;

// Every transaction of the household that a ledger query matches, as a CSV document: the
// history is paged from the backend newest first and each page is matched and kept off the
// window's thread, so an export is the whole filter, not the rows the page has loaded. A new
// run drops the one before it.
class TransactionsExportFetch : public QObject
{
    Q_OBJECT

public:
    static constexpr double kPageSize = 500;

    // What the run reads, copied when it starts: the query, the categories its search names,
    // and the rows' meta and the household's tags for the tags cells and the transfer flags.
    struct Request
    {
        TransactionsQuery query;
        std::vector<records::BudgetCategory> categories;
        std::shared_ptr<const TransactionMetaMap> meta;
        std::vector<records::BudgetTag> tags;
        QDateTime now;
    };
    struct Outcome
    {
        std::shared_ptr<const TransactionsCsvExport> csv; // none when it failed
        QString error;
    };
    using Done = std::function<void(Outcome)>;

    explicit TransactionsExportFetch(backend::BackendCalls *calls, QObject *parent = nullptr);
    ~TransactionsExportFetch() override;

    // `done` comes on the main thread, unless a newer run or the fetch's end came first.
    void start(Request request, Done done);
    void cancel();

private:
    struct Run;
    void fetchPage(const std::shared_ptr<Run> &run);

    backend::BackendCalls *m_calls;
    std::uint64_t m_generation = 0;
    rx::Cancellable m_page;
};

} // namespace fenlark::transactions
