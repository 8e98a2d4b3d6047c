/*
 * Stands in for the backend connection by recording what is asked and leaving the answers to the
 * test. Queries, mutations and actions all go through record(), which notes a request when its
 * publisher is subscribed; the test then answers through the stored subscriber. Logins wait in a
 * list until answerLogin(), while a logout completes at once.
 */
#include "FakeBackendClient.h"

namespace fenlark::backend::testing {

void FakeBackendClient::Request::send(std::string json) const { subscriber.send(std::move(json)); }

void FakeBackendClient::Request::fail(ClientError error) const
{
    subscriber.send(rx::Completion<ClientError>::failure(std::move(error)));
}

void FakeBackendClient::Request::finish() const { subscriber.send(rx::Completion<ClientError>::finished()); }

// A value and then the end, as a one-shot call gives; send() alone leaves the subscription open
// for more values.
void FakeBackendClient::Request::answer(std::string json) const
{
    send(std::move(json));
    finish();
}

FakeBackendClient::FakeBackendClient() = default;
FakeBackendClient::~FakeBackendClient() = default;

rx::Publisher<std::string, ClientError> FakeBackendClient::subscribe(std::string name, std::string args)
{
    return record("query", std::move(name), std::move(args));
}

rx::Publisher<std::string, ClientError> FakeBackendClient::mutation(std::string name, std::string args)
{
    return record("mutation", std::move(name), std::move(args));
}

rx::Publisher<std::string, ClientError> FakeBackendClient::action(std::string name, std::string args)
{
    return record("action", std::move(name), std::move(args));
}

void FakeBackendClient::loginFromCache(LoginDone done)
{
    ++loginCount;
    log.push_back("login");
    pendingLogins.push_back(std::move(done));
}

void FakeBackendClient::logout(std::function<void()> done)
{
    log.push_back("logout");
    if (done)
        done();
}

void FakeBackendClient::answerLogin(Expected<std::string, std::string> outcome)
{
    auto done = std::move(pendingLogins.front());
    // Removed before done runs, because the callback may start the next login and add to this
    // list.
    pendingLogins.erase(pendingLogins.begin());
    done(std::move(outcome));
}

rx::Publisher<BackendAuthState> FakeBackendClient::authStates() { return auth.publisher(); }

rx::Publisher<BackendSocketState> FakeBackendClient::socketStates() { return socket.publisher(); }

// Returns a copy taken under the lock, so tests can walk it while new requests arrive. Copies
// still share the cancelled flag, so a later cancellation shows in them.
std::vector<FakeBackendClient::Request> FakeBackendClient::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t FakeBackendClient::liveCount() const
{
    std::size_t live = 0;
    for (const Request &r : requests())
        live += *r.cancelled ? 0 : 1;
    return live;
}

rx::Publisher<std::string, ClientError> FakeBackendClient::record(std::string kind, std::string name, std::string args)
{
    // This body runs per subscription: a publisher nobody subscribes to leaves no request, and one
    // subscribed twice leaves two.
    return rx::Publisher<std::string, ClientError>(
        [this, kind = std::move(kind), name = std::move(name), args = std::move(args)](rx::Subscriber<std::string, ClientError> subscriber) {
            Request request{kind, name, args, std::this_thread::get_id(), subscriber};
            // Taken before the request is moved into the list.
            auto cancelled = request.cancelled;
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(std::move(request));
            }
            // Cancelling only sets the flag; the request stays on record, and live() and
            // liveCount() pass over it.
            return rx::Cancellable([cancelled] { *cancelled = true; });
        });
}

} // namespace fenlark::backend::testing
