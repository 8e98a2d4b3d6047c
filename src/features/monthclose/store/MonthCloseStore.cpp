/*
 * Maps the month close's reads and writes onto named backend functions and their arguments. The
 * two live reads go straight to the session's calls, so a caller checks hasBackend before
 * subscribing. Every write goes through send, which passes it to the household's gate or, without
 * a backend, answers with a failed publisher. Nothing is cached here: results reach the caller
 * through the returned streams and publishers.
 */
#include "features/monthclose/store/MonthCloseStore.h"

#include "features/monthclose/rules/MonthCloseText.h"
#include "platform/reactive/Factories.h"

#include <utility>

namespace fenlark::monthclose {

MonthCloseStore::MonthCloseStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_calls(dependencies.calls)
    , m_writes(std::move(dependencies.writes))
{
}

backend::DecodedStream<std::optional<records::ReconciliationDetail>, realtime::ClientError>
MonthCloseStore::reconciliation(const std::string &accountId, const std::string &month)
{
    // The decoded value is itself optional, so an answer of none, a month without a
    // reconciliation, stays distinct from no answer yet.
    return m_calls->liveQuery<std::optional<records::ReconciliationDetail>>(
        "reconciliation:getReconciliation", backend::BackendArgs().set("accountId", accountId).set("month", month));
}

backend::DecodedStream<std::optional<records::AutomaticBankCheck>, realtime::ClientError>
MonthCloseStore::bankCheck(const std::string &accountId, const std::string &month, const std::string &today)
{
    // The caller supplies the day, so this query keeps the one it was started with; a new day
    // takes a new call.
    return m_calls->liveQuery<std::optional<records::AutomaticBankCheck>>(
        "reconciliation:getAccountBankCheck", backend::BackendArgs().set("accountId", accountId).set("month", month).set("today", today));
}

MonthCloseStore::Write MonthCloseStore::startReconciliation(const std::string &accountId, const std::string &month,
                                                            std::optional<double> statementEndBalance)
{
    backend::BackendArgs args;
    args.set("accountId", accountId).set("month", month);
    // Tests presence, not value: a balance of 0 is sent, while an absent one leaves the argument
    // out altogether.
    if (statementEndBalance)
        args.set("statementEndBalance", *statementEndBalance);
    return send("reconciliation:startReconciliation", std::move(args));
}

MonthCloseStore::Write MonthCloseStore::updateStatementBalance(const std::string &reconciliationId, double statementEndBalance)
{
    return send("reconciliation:updateReconciliation",
                backend::BackendArgs().set("reconciliationId", reconciliationId).set("statementEndBalance", statementEndBalance));
}

MonthCloseStore::Write MonthCloseStore::setTransactionCleared(const std::string &transactionId, bool cleared)
{
    // Sends the mark wanted rather than a request to flip it, so the caller works out the new
    // value first.
    return send("reconciliation:setTransactionCleared", backend::BackendArgs().set("transactionId", transactionId).set("cleared", cleared));
}

MonthCloseStore::Write MonthCloseStore::closeReconciliation(const std::string &reconciliationId)
{
    return send("reconciliation:closeReconciliation", backend::BackendArgs().set("reconciliationId", reconciliationId));
}

MonthCloseStore::Write MonthCloseStore::closeAgain(const std::string &month)
{
    // Keyed by the month alone, with no account or reconciliation id, unlike closeReconciliation.
    return send("monthlyClose:closeAgain", backend::BackendArgs().set("month", month));
}

MonthCloseStore::Write MonthCloseStore::send(const char *name, backend::BackendArgs args)
{
    // The pointer turns null by itself when the calls object is destroyed, so a write made after
    // that ends in an error the caller handles like any other failure.
    if (!m_calls)
        return rx::fail<std::string>(ClientError::internalError(MonthCloseTr::tr("No backend").toStdString()));
    return m_writes.mutation(*m_calls, name, std::move(args));
}

} // namespace fenlark::monthclose
