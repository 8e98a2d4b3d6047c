/*
 * Keeps a live copy of the household's bank links and wraps the bank-linking actions in publishers
 * that start their work on subscription. The list flows from bind() through the cached query into
 * receive(), the one place that writes m_connections; the calls leave it alone. Each call goes
 * through withBackend(), which looks up backend and access at that moment, and client errors come
 * out as PlaidCallError. Link exit reports skip that path: they are sent at once and nobody waits
 * for them.
 */
#include "features/bankconnections/store/PlaidConnectionsStore.h"

#include "backend/records/RecordCodec.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/ledgerkit/banklink/rules/PlaidLinkExitRules.h"
#include "platform/reactive/Factories.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <iterator>

Q_LOGGING_CATEGORY(lcPlaidLink, "fenlark.plaid-link")

namespace fenlark::bankconnections {

namespace {

using realtime::ClientError;

// The error data of a refused duplicate link.
struct DuplicateInstitutionPayload
{
    // The code is required, so error data of another shape fails to decode and is not taken for a
    // duplicate.
    records::Text code;
    std::optional<records::Text> institutionName;

    template<class R = DuplicateInstitutionPayload>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("code", &R::code), optional("institutionName", &R::institutionName));
    }
};

// Relies on the implicit conversion from ClientError to PlaidCallError, and gives mapError() a
// plain function to call.
PlaidCallError clientError(const ClientError &error) { return error; }

template<class T>
rx::Publisher<T, PlaidCallError> notConfigured()
{
    return rx::fail<T>(PlaidCallError(PlaidStoreError::notConfigured()));
}

// The facade is read when the call is subscribed, so one gone by then never gets a call.
// The access is read then too: each of these calls changes the household's links, so each goes
// through the household's gate.
template<class T, class Call>
rx::Publisher<T, PlaidCallError> withBackend(QPointer<backend::BackendCalls> backend, QPointer<household::HouseholdAccess> access,
                                             Call call)
{
    return rx::deferred([backend, access, call]() -> rx::Publisher<T, PlaidCallError> {
        if (!backend)
            return notConfigured<T>();
        // The access is null both when none was given and when it has since been destroyed.
        // `writes` ends with this lambda, so a call may build its publisher from it but must not
        // keep the reference.
        const household::HouseholdWrites writes(access.data());
        return call(writes, *backend);
    });
}

} // namespace

PlaidConnectionsStore::PlaidConnectionsStore(Dependencies dependencies, QObject *parent)
    : BankConnections(parent)
    , m_feeds(dependencies.backend)
    , m_access(dependencies.access)
{
}

void PlaidConnectionsStore::bind(backend::BackendCalls *facade)
{
    // A backend set earlier, by the constructor or by setBackend(), also ends bind() here: such a
    // store can make calls but does not subscribe the list.
    if (m_feeds.backend() || !facade)
        return;
    m_feeds.setBackend(facade);
    // A failed list ends quietly: the last list stays and nothing retries.
    m_feeds.keep(*this,
                 facade->cachedLiveQuery<std::vector<BankConnection>>("plaid:getConnections", {}, snapshotKey).receiveOnMain(),
                 &PlaidConnectionsStore::receive, backend::StoreFeeds::ignoreEnd);
}

void PlaidConnectionsStore::receive(std::vector<BankConnection> connections)
{
    m_connections = std::move(connections);
    // Sent before m_hasLoaded is set, so on the first delivery a handler of this signal still sees
    // hasLoaded() as false. An empty list counts as loaded too.
    Q_EMIT connectionsChanged();
    if (!m_hasLoaded) {
        m_hasLoaded = true;
        Q_EMIT hasLoadedChanged();
    }
}

std::vector<BankConnection> PlaidConnectionsStore::activeConnections() const
{
    // Works on a copy, so m_connections keeps the disconnected links and the delivered order.
    // Links created at 10, 30 and 30 come out as the two 30s in their list order, then 10.
    std::vector<BankConnection> active;
    std::copy_if(m_connections.begin(), m_connections.end(), std::back_inserter(active),
                 [](const BankConnection &c) { return c.status != "disconnected"; });
    std::stable_sort(active.begin(), active.end(),
                     [](const BankConnection &a, const BankConnection &b) { return a.createdAt > b.createdAt; });
    return active;
}

rx::Publisher<std::string, PlaidCallError> PlaidConnectionsStore::createLinkToken() const
{
    return withBackend<std::string>(m_feeds.backend(), m_access, [](const household::HouseholdWrites &writes, backend::BackendCalls &b) {
        return writes.action<std::string>(b, "plaid:createLinkToken", backend::BackendArgs().set("platform", "web")).mapError(clientError);
    });
}

rx::Publisher<std::string, PlaidCallError> PlaidConnectionsStore::createUpdateLinkToken(const std::string &itemId) const
{
    // Calls the same backend function as createLinkToken(); the itemId is what sets the two apart.
    // It is captured by value because the lambda runs at subscription, when the caller's string
    // may be gone.
    return withBackend<std::string>(m_feeds.backend(), m_access, [itemId](const household::HouseholdWrites &writes, backend::BackendCalls &b) {
        return writes.action<std::string>(b, "plaid:createLinkToken", backend::BackendArgs().set("itemId", itemId).set("platform", "web"))
            .mapError(clientError);
    });
}

rx::Publisher<ExchangeResult, PlaidCallError>
PlaidConnectionsStore::exchangePublicToken(const std::string &publicToken, const std::optional<std::string> &institutionId,
                                           const std::optional<std::string> &institutionName, bool allowDuplicateInstitution) const
{
    backend::BackendArgs args;
    args.set("publicToken", publicToken);
    // Absent values are left out, never sent as null; an empty text goes as it is.
    if (institutionId)
        args.set("institutionId", *institutionId);
    if (institutionName)
        args.set("institutionName", *institutionName);
    // Sent only when true; otherwise the argument is left out like the absent ones above.
    if (allowDuplicateInstitution)
        args.set("allowDuplicateInstitution", true);
    return withBackend<ExchangeResult>(m_feeds.backend(), m_access, [args, institutionName](const household::HouseholdWrites &writes, backend::BackendCalls &b) {
        // The given name travels into the error mapping as a fallback for a refusal that carries
        // none. Errors that are not a duplicate refusal pass through unchanged.
        return writes.action<ExchangeResult>(b, "plaid:exchangePublicToken", args).mapError([institutionName](const ClientError &error) {
            if (auto name = duplicateInstitutionName(error, institutionName))
                return PlaidCallError(PlaidStoreError::duplicateInstitution(std::move(*name)));
            return PlaidCallError(error);
        });
    });
}

rx::Publisher<bool, PlaidCallError> PlaidConnectionsStore::unlinkConnection(const std::string &itemId) const
{
    // The text answer is replaced by true, so the value is never false: a refusal arrives as an
    // error, not as a value.
    return withBackend<bool>(m_feeds.backend(), m_access, [itemId](const household::HouseholdWrites &writes, backend::BackendCalls &b) {
        return writes.action(b, "plaid:unlinkConnection", backend::BackendArgs().set("itemId", itemId))
            .map([](const std::string &) { return true; })
            .mapError(clientError);
    });
}

rx::Publisher<SyncRequestResult, PlaidCallError> PlaidConnectionsStore::requestSync(const std::string &itemId) const
{
    return withBackend<SyncRequestResult>(m_feeds.backend(), m_access, [itemId](const household::HouseholdWrites &writes, backend::BackendCalls &b) {
        return writes.action<SyncRequestResult>(b, "plaid:requestSync", backend::BackendArgs().set("itemId", itemId)).mapError(clientError);
    });
}

rx::Publisher<bool, PlaidCallError> PlaidConnectionsStore::requestSyncAfterReconnect(const std::string &itemId) const
{
    return withBackend<bool>(m_feeds.backend(), m_access, [itemId](const household::HouseholdWrites &writes, backend::BackendCalls &b) {
        // Same function as requestSync() with one more flag. The detailed answer is dropped, so
        // true means only that the request was accepted without an error.
        return writes.action<SyncRequestResult>(b, "plaid:requestSync", backend::BackendArgs().set("itemId", itemId).set("afterReconnect", true))
            .map([](const SyncRequestResult &) { return true; })
            .mapError(clientError);
    });
}

void PlaidConnectionsStore::reportLinkExit(const PlaidLinkExitDetails &details, bool updateMode)
{
    auto *facade = m_feeds.backend();
    // Checked before the log line, so an exit that is not going to be reported is not logged
    // either.
    if (!isReportable(details.input) || !facade)
        return;
    qCInfo(lcPlaidLink).noquote() << linkExitLogLine(details);
    const household::HouseholdWrites writes(m_access.data());
    // This method returns before the answer arrives, so m_reports holds the subscription
    // meanwhile.
    m_reports.add(writes.mutation(*facade, "plaidLinkDiagnostics:reportLinkExit", linkExitReportArgs(details, updateMode))
                      .subscribe([](const std::string &) {},
                                 [](const rx::Completion<ClientError> &completion) {
                                     // A completion also arrives after success, hence the test
                                     // before logging.
                                     if (completion.isFailure())
                                         qCWarning(lcPlaidLink).noquote()
                                             << "Plaid Link exit report failed:" << QString::fromStdString(completion.error().message);
                                 }));
}

std::optional<std::string> PlaidConnectionsStore::duplicateInstitutionName(const ClientError &error,
                                                                          const std::optional<std::string> &given)
{
    // Only errors raised by the backend function itself are searched for the refusal payload;
    // other kinds end here.
    if (error.kind != ClientError::Kind::Function)
        return std::nullopt;
    const auto payload = records::decode<DuplicateInstitutionPayload>(error.data);
    if (!payload || payload->code != "DUPLICATE_INSTITUTION")
        return std::nullopt;
    // From here on the error is known to be a duplicate, so some name has to come back: with
    // nullopt, exchangePublicToken() would pass it on as an ordinary client error.
    if (payload->institutionName)
        return payload->institutionName;
    if (given)
        return given;
    return QCoreApplication::translate("PlaidConnections", "This bank", "a bank without a name").toStdString();
}

} // namespace fenlark::bankconnections
