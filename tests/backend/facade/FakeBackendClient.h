#pragma once

#include "backend/facade/BackendClient.h"
#include "platform/reactive/Reactive.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fenlark::backend::testing {

using realtime::ClientError;

// An in-process backend client: records every subscription and call, and lets the test
// answer them, from whichever thread it likes.
class FakeBackendClient : public BackendClient
{
public:
    struct Request
    {
        std::string kind; // "query", "mutation" or "action"
        std::string name;
        std::string args;
        std::thread::id thread;
        rx::Subscriber<std::string, ClientError> subscriber;
        std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);

        void send(std::string json) const { subscriber.send(std::move(json)); }
        void fail(ClientError error) const { subscriber.send(rx::Completion<ClientError>::failure(std::move(error))); }
        void finish() const { subscriber.send(rx::Completion<ClientError>::finished()); }
        void answer(std::string json) const
        {
            send(std::move(json));
            finish();
        }
    };

    rx::Publisher<std::string, ClientError> subscribe(std::string name, std::string args) override
    {
        return record("query", std::move(name), std::move(args));
    }
    rx::Publisher<std::string, ClientError> mutation(std::string name, std::string args) override
    {
        return record("mutation", std::move(name), std::move(args));
    }
    rx::Publisher<std::string, ClientError> action(std::string name, std::string args) override
    {
        return record("action", std::move(name), std::move(args));
    }
    void loginFromCache(LoginDone done) override
    {
        ++loginCount;
        log.push_back("login");
        pendingLogins.push_back(std::move(done));
    }
    void logout(std::function<void()> done) override
    {
        log.push_back("logout");
        if (done)
            done();
    }
    // Answers the oldest login still waiting.
    void answerLogin(Expected<std::string, std::string> outcome)
    {
        auto done = std::move(pendingLogins.front());
        pendingLogins.erase(pendingLogins.begin());
        done(std::move(outcome));
    }
    rx::Publisher<BackendAuthState> authStates() override { return auth.publisher(); }
    rx::Publisher<BackendSocketState> socketStates() override { return socket.publisher(); }

    std::vector<Request> requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    Request request(std::size_t index) const { return requests().at(index); }
    std::size_t count() const { return requests().size(); }
    std::size_t liveCount() const
    {
        std::size_t live = 0;
        for (const Request &r : requests())
            live += *r.cancelled ? 0 : 1;
        return live;
    }
    Request last() const { return requests().back(); }

    // No state until a test sends one.
    rx::PassthroughSubject<BackendAuthState> auth;
    int loginCount = 0;
    std::vector<std::string> log; // "login" and "logout", in the order asked
    std::vector<LoginDone> pendingLogins;
    rx::CurrentValueSubject<BackendSocketState> socket{BackendSocketState::Connecting};

private:
    rx::Publisher<std::string, ClientError> record(std::string kind, std::string name, std::string args)
    {
        return rx::Publisher<std::string, ClientError>(
            [this, kind = std::move(kind), name = std::move(name), args = std::move(args)](rx::Subscriber<std::string, ClientError> subscriber) {
                Request request{kind, name, args, std::this_thread::get_id(), subscriber};
                auto cancelled = request.cancelled;
                {
                    std::lock_guard lock(m_mutex);
                    m_requests.push_back(std::move(request));
                }
                return rx::Cancellable([cancelled] { *cancelled = true; });
            });
    }

    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
};

} // namespace fenlark::backend::testing
