/*
 * Carries the session calls over to the backend facade, converting strings and failure types on
 * the way. Mutations and JSON live queries use the facade's client directly, so their payloads
 * stay undecoded. The facade is checked before each use: without it plain commands do nothing, and
 * calls with a callback still get an answer. Streams guard their own pointer to the facade, since
 * they can be held longer than this object.
 */
#include "app/FacadeSessionBackend.h"

#include "app/AppLogging.h"
#include "backend/facade/FenlarkBackend.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "platform/reactive/Factories.h"

#include <QTimer>

namespace fenlark::app {

using realtime::ClientError;

namespace {

// An absent value stays absent and does not become an empty string.
std::optional<std::string> toStd(const std::optional<QString> &text)
{
    return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
}

} // namespace

FacadeSessionBackend::FacadeSessionBackend(backend::FenlarkBackend &facade)
    : m_facade(&facade)
    , m_calls(std::make_shared<std::map<std::uint64_t, rx::Cancellable>>())
{
}

FacadeSessionBackend::~FacadeSessionBackend() = default;

void FacadeSessionBackend::hydrateSnapshots(const QString &userId, const std::optional<QString> &organizationId)
{
    if (m_facade)
        m_facade->hydrateSnapshots(userId.toStdString(), toStd(organizationId));
}

void FacadeSessionBackend::refreshAuthentication()
{
    // Nobody waits for the login: the client reports its outcome through its auth states.
    if (m_facade)
        m_facade->refreshAuthentication();
}

void FacadeSessionBackend::refreshCurrentMonth()
{
    if (m_facade)
        m_facade->refreshCurrentMonth();
}

void FacadeSessionBackend::resetForSignOut()
{
    if (m_facade)
        m_facade->resetForSignOut();
}

rx::Publisher<bool> FacadeSessionBackend::signingIn() const
{
    return m_facade ? m_facade->signingIn() : rx::just(false);
}

void FacadeSessionBackend::sendMutation(const std::string &name, const std::string &jsonArgs,
                                        std::function<void(bool)> done)
{
    if (!m_facade) {
        // Posted to the event loop, so that done runs after this call has returned.
        QTimer::singleShot(0, [done = std::move(done)] { done(false); });
        return;
    }
    // Straight on the client, not the facade's write call: nothing is decoded or patched.
    const std::uint64_t id = ++m_nextCall;
    // The map holds the call's token, so a strong pointer in the call's own callback would be a
    // cycle keeping both alive. Once the map is gone, lock() gives null and the erase is skipped.
    std::weak_ptr<std::map<std::uint64_t, rx::Cancellable>> calls = m_calls;
    auto call = m_facade->client()->mutation(name, jsonArgs).receiveOnMain().subscribe(
        [](std::string) {},
        [calls, id, done](rx::Completion<ClientError> completion) {
            // The token goes once this delivery is over, not from inside it.
            QTimer::singleShot(0, [calls, id] {
                if (auto held = calls.lock())
                    held->erase(id);
            });
            done(completion.isFinished());
        });
    // The token is kept here while the call runs. Should the completion arrive before subscribe()
    // returns, the posted erase still runs after this insertion, so no finished entry is left
    // behind.
    m_calls->emplace(id, std::move(call));
}

rx::Publisher<std::string, ClientError> FacadeSessionBackend::liveQueryJson(const std::string &name,
                                                                            const std::string &jsonArgs)
{
    if (!m_facade)
        return rx::never<std::string, ClientError>();
    // The facade's live query without decoding: the store decodes what it asked for.
    auto subscribeWhileSignedIn = [client = m_facade->client(), name, jsonArgs](bool signedIn) {
        // Signed out, the query turns silent instead of completing, so the stream can pick up
        // again at the next sign-in.
        if (!signedIn)
            return rx::never<std::string, ClientError>();
        return client->subscribe(name, jsonArgs).receiveOnMain();
    };
    QPointer<backend::FenlarkBackend> facade = m_facade;
    // Each sign-in change yields a new inner stream, and switchToLatest() drops the one before:
    // signed in, out and in again gives a subscription, silence, then a fresh subscription. A
    // failure also goes to the facade, if it still exists, besides reaching the subscriber.
    return m_facade->signedInPublisher()
        .map(std::move(subscribeWhileSignedIn))
        .switchToLatest()
        .handleEvents({.onCompletion = [facade](const rx::Completion<ClientError> &completion) {
            if (completion.isFailure() && facade)
                facade->handleLiveQueryCompletion(completion.error());
        }});
}

bool FacadeSessionBackend::isOffline() const
{
    return m_facade && m_facade->isOffline();
}

rx::Publisher<bool> FacadeSessionBackend::accountBlocked() const
{
    QPointer<backend::FenlarkBackend> facade = m_facade;
    // Runs anew for each subscriber, who gets the current state first and the changes after it. If
    // the facade is already gone, nothing is sent and the token is empty.
    return rx::Publisher<bool>([facade](rx::Subscriber<bool> down) {
        if (!facade)
            return rx::Cancellable();
        down.send(facade->isAccountBlocked());
        // The facade is also the context object, so the connection ends with it even if the
        // subscriber never cancels.
        const QMetaObject::Connection changes =
            QObject::connect(facade, &backend::FenlarkBackend::isAccountBlockedChanged, facade,
                             [facade, down] { down.send(facade->isAccountBlocked()); });
        return rx::Cancellable([changes] { QObject::disconnect(changes); });
    });
}

rx::Cancellable FacadeSessionBackend::bootstrapHousehold(const QString &userId, const QString &userName, bool force,
                                                         BootstrapDone done)
{
    if (!m_facade) {
        // Without a facade the bootstrap counts as cancelled, with no message, and is answered
        // from the event loop.
        QTimer::singleShot(0, [done = std::move(done)] { done(BootstrapFailure{true, {}}); });
        return {};
    }
    // The facade reports a failure itself too (failed state, blocked flag, log).
    return m_facade->bootstrapHousehold(userId.toStdString(), userName.toStdString(), force)
        .subscribe([](bool) {},
                   [done = std::move(done)](const rx::Completion<backend::FenlarkBackend::BootstrapFailure> &completion) {
                       if (!completion.isFailure())
                           return done(std::nullopt);
                       const auto &failure = completion.error();
                       done(BootstrapFailure{failure.cancelled, QString::fromStdString(failure.message)});
                   });
}

void FacadeSessionBackend::clearSnapshots()
{
    // Goes to the facade's snapshot cache itself, unlike resetAllData(), which leaves the extent
    // of the reset to the facade.
    if (m_facade)
        m_facade->snapshots()->clear();
}

void FacadeSessionBackend::resetAllData()
{
    if (m_facade)
        m_facade->resetAllData();
}

} // namespace fenlark::app
