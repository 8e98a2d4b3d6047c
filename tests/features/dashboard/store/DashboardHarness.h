#pragma once

#include "../../../backend/facade/FacadeHarness.h"

#include <QSignalSpy>

namespace fenlark::dashboard::testing {

using backend::testing::FacadeHarness;
using records::BackendConnectionState;

// The facade on a fake client, connected, with a clock the test moves.
struct DashboardHarness
{
    DashboardHarness() { h.facade->setConnectionState(BackendConnectionState::connected()); }

    std::function<std::chrono::system_clock::time_point()> clock()
    {
        return [this] { return h.now; };
    }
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

    FacadeHarness h;
};

} // namespace fenlark::dashboard::testing
