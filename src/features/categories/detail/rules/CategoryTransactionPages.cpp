/*
 * Pages a list through a single request slot: request fills it, and the caller must report the end
 * through succeeded, failed or cancelled, or no further request is handed out. Each of those
 * ignores a reply that does not match the slot, then lets settle free it and turn a waiting reset
 * into the next request.
 */
#include "features/categories/detail/rules/CategoryTransactionPages.h"

#include <QCoreApplication>

#include <unordered_set>

namespace fenlark::categories::detail {

std::optional<CategoryTransactionPages::Request> CategoryTransactionPages::request(bool reset)
{
    if (m_inFlight) {
        // Several resets asked for while busy merge into one; a next-page ask is dropped.
        m_resetWaiting = m_resetWaiting || reset;
        return std::nullopt;
    }
    if (!reset && m_isDone)
        return std::nullopt;
    if (reset)
        ++m_generation;
    // A reset sends no cursor but leaves the rows and m_cursor alone until it succeeds, so a
    // failed reload keeps the old list.
    m_inFlight = Request{reset ? std::nullopt : m_cursor, reset, m_generation};
    return m_inFlight;
}

bool CategoryTransactionPages::isCurrent(const Request &request) const
{
    return m_inFlight && m_inFlight->generation == request.generation && m_inFlight->reset == request.reset &&
           m_inFlight->cursor == request.cursor;
}

std::optional<CategoryTransactionPages::Request> CategoryTransactionPages::settle()
{
    // Must come before request(true), which would otherwise see the slot taken and only queue the
    // reset again.
    m_inFlight.reset();
    if (!m_resetWaiting)
        return std::nullopt;
    m_resetWaiting = false;
    return this->request(true);
}

std::optional<CategoryTransactionPages::Request> CategoryTransactionPages::succeeded(const Request &request,
                                                                                    records::CategoryTransactionsPage page)
{
    if (!isCurrent(request))
        return std::nullopt;
    if (request.reset) {
        m_transactions = std::move(page.page);
    } else {
        // Ids known before this page: a row repeated from an earlier page goes, rows repeated
        // within this page stay as the backend sent them.
        std::unordered_set<std::string_view> known;
        known.reserve(m_transactions.size());
        for (const auto &t : m_transactions)
            known.insert(t.id.view());
        // Gathered apart so that m_transactions does not grow while `known` still holds views of
        // its ids.
        std::vector<records::BudgetTransaction> fresh;
        for (auto &t : page.page)
            if (!known.contains(t.id.view()))
                fresh.push_back(std::move(t));
        m_transactions.insert(m_transactions.end(), std::make_move_iterator(fresh.begin()),
                              std::make_move_iterator(fresh.end()));
    }
    m_cursor = page.nextCursor();
    m_isDone = page.isDone;
    m_error.reset();
    m_hasLoadedFirstPage = true;
    return settle();
}

std::optional<CategoryTransactionPages::Request> CategoryTransactionPages::failed(const Request &request, const QString &message)
{
    if (!isCurrent(request))
        return std::nullopt;
    // The cursor is unchanged, so asking again fetches the same page.
    m_error = message.isEmpty() ? QCoreApplication::translate("CategoryDetail", "Something went wrong. Try again.") : message;
    return settle();
}

std::optional<CategoryTransactionPages::Request> CategoryTransactionPages::cancelled(const Request &request)
{
    if (!isCurrent(request))
        return std::nullopt;
    return settle();
}

} // namespace fenlark::categories::detail
