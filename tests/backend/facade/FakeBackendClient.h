#pragma once

#include "backend/facade/BackendClient.h"
#include "platform/reactive/Reactive.h"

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

        void send(std::string json) const;
        void fail(ClientError error) const;
        void finish() const;
        void answer(std::string json) const;
    };

    FakeBackendClient();
    ~FakeBackendClient() override;

    rx::Publisher<std::string, ClientError> subscribe(std::string name, std::string args) override;
    rx::Publisher<std::string, ClientError> mutation(std::string name, std::string args) override;
    rx::Publisher<std::string, ClientError> action(std::string name, std::string args) override;
    void loginFromCache(LoginDone done) override;
    void logout(std::function<void()> done) override;
    // Answers the oldest login still waiting.
    void answerLogin(Expected<std::string, std::string> outcome);
    rx::Publisher<BackendAuthState> authStates() override;
    rx::Publisher<BackendSocketState> socketStates() override;

    std::vector<Request> requests() const;
    Request request(std::size_t index) const { return requests().at(index); }
    std::size_t count() const { return requests().size(); }
    std::size_t liveCount() const;
    Request last() const { return requests().back(); }

    // No state until a test sends one.
    rx::PassthroughSubject<BackendAuthState> auth;
    int loginCount = 0;
    std::vector<std::string> log; // "login" and "logout", in the order asked
    std::vector<LoginDone> pendingLogins;
    rx::CurrentValueSubject<BackendSocketState> socket{BackendSocketState::Connecting};

private:
    rx::Publisher<std::string, ClientError> record(std::string kind, std::string name, std::string args);

    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
};

} // namespace fenlark::backend::testing
