#pragma once

#include "backend/records/CategoryTransactionsPage.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::categories::detail {

// One category's transactions as they page in, 100 at a time. One page is in flight at a time;
// a reload asked for meanwhile is kept and runs when that page ends, so a list reloaded after
// an edit is never left stale. A reload starts a new generation: a page of an older one is
// dropped. Main thread only; no I/O of its own.
class CategoryTransactionPages
{
public:
    static constexpr int kPageSize = 100;

    struct Request
    {
        std::optional<std::string> cursor; // none for the first page
        bool reset = false;
        std::uint64_t generation = 0;
    };

    // The request to send now, or none: a page is in flight (a reset then waits for it), or the
    // last page is in and a next page was asked for.
    std::optional<Request> request(bool reset);

    // What a reply does; each returns the request to send next (a reset that waited), if any.
    std::optional<Request> succeeded(const Request &request, records::CategoryTransactionsPage page);
    std::optional<Request> failed(const Request &request, const QString &message);
    // A request given up without a word (the panel closed).
    std::optional<Request> cancelled(const Request &request);

    const std::vector<records::BudgetTransaction> &transactions() const { return m_transactions; }
    bool isDone() const { return m_isDone; }
    bool hasLoadedFirstPage() const { return m_hasLoadedFirstPage; }
    bool isLoading() const { return m_inFlight.has_value(); }
    const std::optional<QString> &error() const { return m_error; }

private:
    std::optional<Request> settle();
    bool isCurrent(const Request &request) const;

    std::vector<records::BudgetTransaction> m_transactions;
    std::optional<std::string> m_cursor;
    bool m_isDone = false;
    bool m_hasLoadedFirstPage = false;
    std::optional<QString> m_error;
    std::optional<Request> m_inFlight;
    bool m_resetWaiting = false;
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::categories::detail
