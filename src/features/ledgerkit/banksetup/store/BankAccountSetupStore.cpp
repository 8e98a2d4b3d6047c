/*
 * Runs the setup of one bank link from its live pending record to a single close. load subscribes
 * to the record, and receive stores each value, fills in the first choices and closes when nothing
 * is pending. choose edits those choices, finish sends them as decisions through finalize, and
 * finished either keeps the sheet open with an error or announces the import and closes. While
 * m_submitting is set, edits and other ways to close are held off; once m_didClose is set, no
 * further choice or finish is accepted.
 */
#include "features/ledgerkit/banksetup/store/BankAccountSetupStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "platform/reactive/Factories.h"

#include <QCoreApplication>

namespace fenlark::bankconnections {

namespace {

struct SetupTr
{
    Q_DECLARE_TR_FUNCTIONS(BankAccountSetup)
};

// Builds the array by hand from one object per decision; no decisions give "[]". A new account has
// no linkToAccountId, which is handed to setIfGiven as an empty optional.
std::string decisionsJson(const std::vector<setupchoices::Decision> &decisions)
{
    std::string out = "[";
    for (const auto &d : decisions) {
        // Beyond the opening bracket, a length above 1 means an object is already written, so the
        // comma goes only between objects.
        if (out.size() > 1)
            out += ',';
        out += backend::BackendArgs()
                   .set("externalAccountId", d.externalAccountId)
                   .setIfGiven("linkToAccountId", d.linkToAccountId)
                   .toJson();
    }
    return out + ']';
}

} // namespace

BankAccountSetupStore::BankAccountSetupStore(BankAccountSetupRequest request, Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_deps(dependencies)
{
}

BankAccountSetupStore::~BankAccountSetupStore() = default;

void BankAccountSetupStore::load(backend::BackendCalls *facade)
{
    // A null facade leaves the subscription empty, so a later call with a real one can still start
    // the query.
    if (!m_subscription.isEmpty() || !facade)
        return;
    m_backend = facade;
    QPointer<BankAccountSetupStore> self(this);
    m_subscription = facade
                         ->liveQuery<std::optional<PendingAccountSetup>>("plaid:getPendingAccountSetup",
                                                                         backend::BackendArgs().set("itemId", m_request.itemId))
                         .subscribe(
                             [self](std::optional<PendingAccountSetup> setup) {
                                 if (self)
                                     self->receive(setup);
                             },
                             [self](const rx::Completion<realtime::ClientError> &completion) {
                                 // A completion without failure changes nothing; the last value
                                 // received stays in place.
                                 if (self && completion.isFailure())
                                     self->fail();
                             });
}

rx::Publisher<bool, PlaidCallError> BankAccountSetupStore::finalize(const std::string &itemId,
                                                                    const std::vector<setupchoices::Decision> &decisions) const
{
    // The lambda below runs on subscription, perhaps after the backend is gone, so it holds a
    // guarded pointer and its own copy of the JSON instead of references to the arguments.
    QPointer<backend::BackendCalls> backend = m_backend;
    const std::string json = decisionsJson(decisions);
    return rx::deferred([backend, itemId, json, refusal = m_deps.refusal]() -> rx::Publisher<bool, PlaidCallError> {
        if (!backend)
            return rx::fail<bool>(PlaidCallError(PlaidStoreError::notConfigured()));
        // Asked at subscription and not when finalize is called, so the answer is current when the
        // decisions would go out.
        if (const std::optional<realtime::ClientError> refused = refusal ? refusal() : std::nullopt)
            return rx::fail<bool>(PlaidCallError(*refused));
        return backend->action("plaid:finalizeAccountSetup", backend::BackendArgs().set("itemId", itemId).setRaw("decisions", json))
            .map([](const std::string &) { return true; })
            .mapError([](const realtime::ClientError &error) { return PlaidCallError(error); });
    });
}

void BankAccountSetupStore::receive(const std::optional<PendingAccountSetup> &setup)
{
    // True when an earlier answer was already null. It has to be read before m_setup is
    // overwritten, and it keeps a repeated null from asking for another close.
    const bool wasResolved = m_hasLoaded && !m_setup;
    m_setup = setup;
    if (m_setup && m_setup->institutionName)
        m_institutionName = *m_setup->institutionName;
    m_hasLoaded = true;
    m_loadFailed = false;
    // Chosen once, from the first pending value; later values leave the choices alone.
    if (m_setup && m_selections.empty()) {
        m_selections = setupchoices::defaultSelections(*m_setup);
        Q_EMIT selectionsChanged();
    }
    Q_EMIT stateChanged();
    // During a send, a null answer does not close the sheet as Resolved; finished decides the
    // outcome, so a successful send is still announced and reported as Finished.
    if (!m_setup && !wasResolved && !m_submitting)
        close(BankAccountSetupOutcome::Resolved);
}

void BankAccountSetupStore::fail()
{
    // m_hasLoaded stays as it was: a failure before the first value shows Failed, while one after
    // it leaves the sheet in Choosing with the data it has.
    m_loadFailed = true;
    Q_EMIT stateChanged();
}

BankAccountSetupStore::State BankAccountSetupStore::state() const
{
    // The order matters: after a successful finish m_submitting is still set when close emits, and
    // testing m_didClose first makes listeners see Closed.
    if (m_didClose)
        return State::Closed;
    if (m_submitting)
        return State::Submitting;
    if (!m_hasLoaded)
        return m_loadFailed ? State::Failed : State::Loading;
    return State::Choosing;
}

QString BankAccountSetupStore::title() const
{
    if (m_setup && m_setup->institutionName)
        return setupchoices::setupTitle(std::string(*m_setup->institutionName));
    return setupchoices::setupTitle(m_request.institutionName);
}

QString BankAccountSetupStore::refusal() const
{
    if (!m_setup)
        return {};
    return setupchoices::finishRefusal(*m_setup, m_selections).value_or(QString());
}

bool BankAccountSetupStore::canFinish() const
{
    // m_setup is tested separately because refusal is also empty when there is no setup to judge.
    return m_hasLoaded && m_setup && !m_submitting && !m_didClose && refusal().isEmpty();
}

QString BankAccountSetupStore::errorLine() const
{
    return m_error ? SetupTr::tr("Couldn't finish setup. %1").arg(*m_error) : QString();
}

bool BankAccountSetupStore::choose(const QString &externalAccountId, const QString &choice)
{
    if (!m_setup || m_submitting || m_didClose)
        return false;
    const std::string id = externalAccountId.toStdString();
    const std::string target = choice.toStdString();
    // Any number of bank accounts may become new ones, so that choice skips the search. For a real
    // target, if "a" holds "x", choosing "x" for "b" returns false, but choosing it again for "a"
    // succeeds.
    if (target != setupchoices::kCreateNew) {
        for (const auto &[other, selected] : m_selections)
            if (other != id && selected == target)
                return false;
    }
    m_selections[id] = target;
    Q_EMIT selectionsChanged();
    Q_EMIT stateChanged();
    return true;
}

void BankAccountSetupStore::finish()
{
    // The same conditions as canFinish are tested again, since finish can be invoked directly
    // whatever the button shows.
    if (!m_setup || m_submitting || m_didClose || !refusal().isEmpty())
        return;
    // Set before subscribing, so a second finish, or one called from a stateChanged listener,
    // returns at the guard above.
    m_submitting = true;
    m_error.reset();
    Q_EMIT stateChanged();
    QPointer<BankAccountSetupStore> self(this);
    m_finalize = finalize(m_request.itemId, setupchoices::decisions(*m_setup, m_selections))
                     .subscribe([](bool) {},
                                [self](const rx::Completion<PlaidCallError> &completion) {
                                    if (self)
                                        self->finished(completion.isFailure() ? std::optional(completion.error()) : std::nullopt);
                                });
}

void BankAccountSetupStore::finished(const std::optional<PlaidCallError> &failure)
{
    if (failure) {
        // A client error goes through the rules shared with the panel, using the sheet's fallback
        // text; the store's own error already has a text to show.
        if (const auto *client = std::get_if<realtime::ClientError>(&*failure))
            m_error = setupchoices::finishErrorText(*client, setupchoices::kSheet);
        else
            m_error = QString::fromStdString(describe(*failure));
        m_submitting = false;
        Q_EMIT stateChanged();
        return;
    }
    if (m_deps.announcements) {
        BackfillSession session{QString::fromStdString(m_request.itemId), std::nullopt, false};
        if (m_institutionName)
            session.institutionName = QString::fromStdString(*m_institutionName);
        // Listeners run inside this call while m_submitting is still set, so a finishLater from
        // one of them cannot close the sheet with another outcome first.
        m_deps.announcements->announce(session);
    }
    close(BankAccountSetupOutcome::Finished);
    m_submitting = false;
    Q_EMIT stateChanged();
}

void BankAccountSetupStore::finishLater()
{
    // Once the decisions are on their way, the sheet waits for their result before it can close.
    if (m_submitting)
        return;
    close(BankAccountSetupOutcome::Later);
}

void BankAccountSetupStore::close(BankAccountSetupOutcome outcome)
{
    if (m_didClose)
        return;
    // Set before the signals, so a listener that leads back here returns at once and
    // closeRequested is emitted a single time.
    m_didClose = true;
    Q_EMIT stateChanged();
    Q_EMIT closeRequested(outcome);
}

} // namespace fenlark::bankconnections
