#pragma once

#include "FacadeHarness.h"

#include <QTest>

namespace fenlark::backend::testing {

// A feature store's test bench: the facade on a fake client, connected, with the steps store
// tests take on its live queries and calls.
struct StoreHarness
{
    StoreHarness() { h.facade->setConnectionState(BackendConnectionState::connected()); }

    // Lets snapshot reads and queued deliveries run.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    std::size_t queries(const std::string &name) const
    {
        std::size_t n = 0;
        for (const auto &r : h.client->requests())
            n += r.kind == "query" && r.name == name ? 1 : 0;
        return n;
    }
    void send(const std::string &name, const std::string &json, const std::string &argsPart = {})
    {
        auto request = h.live(name, argsPart);
        ASSERT_TRUE(request) << name;
        request->send(json);
        pump();
    }
    void fail(const std::string &name, const std::string &message = "boom")
    {
        auto request = h.live(name);
        ASSERT_TRUE(request) << name;
        request->fail(realtime::ClientError::serverError(message));
        pump();
    }
    // A query a store asks for off the window's thread: the latest one of `name` whose arguments
    // hold `argsPart`, once it is asked (none if it is not within a few seconds).
    std::optional<FakeBackendClient::Request> asked(const std::string &name, const std::string &argsPart = {})
    {
        if (!QTest::qWaitFor([&] { return h.live(name, argsPart).has_value(); }, 5000))
            return std::nullopt;
        return h.live(name, argsPart);
    }
    // Answers such a query once it is asked.
    void answerWhenAsked(const std::string &name, const std::string &json, const std::string &argsPart = {})
    {
        auto request = asked(name, argsPart);
        ASSERT_TRUE(request) << name;
        request->answer(json);
        pump();
    }
    // Answers the latest call of `name` with a value, or with a failure.
    void reply(const std::string &name, const std::string &json)
    {
        auto call = h.call(name);
        ASSERT_TRUE(call) << name;
        call->answer(json);
        pump();
    }
    void refuse(const std::string &name, const std::string &message)
    {
        auto call = h.call(name);
        ASSERT_TRUE(call) << name;
        call->fail(realtime::ClientError::serverError(message));
        pump();
    }
    // Answers the latest call of `name` with a refusal the function threw, as the backend throws
    // one: its code and its sentence.
    void refuseWith(const std::string &name, const std::string &code, const std::string &sentence)
    {
        auto call = h.call(name);
        ASSERT_TRUE(call) << name;
        call->fail(realtime::ClientError::functionError("Uncaught Error: " + sentence,
                                                        R"({"code":")" + code + R"(","message":")" + sentence + R"("})"));
        pump();
    }

    FacadeHarness h;
};

} // namespace fenlark::backend::testing
