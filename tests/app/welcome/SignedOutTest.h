#pragma once

#include "app/welcome/SignedOutServices.h"
#include "localbackend/LocalBackend.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/SessionStore.h"
#include "platform/realtime/QtTimerSource.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>

namespace fenlark::app::testing {

inline bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }

// The signed-out side of a run on an embedded local backend of its own, once the sign-in client
// has loaded: what the welcome screen works with.
class SignedOutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        backend = std::make_unique<localbackend::LocalBackend>(localbackend::LocalBackend::Options{});
        ASSERT_TRUE(backend->start());
        client = std::make_unique<auth::AuthClient>(
            auth::AuthConfiguration{QStringLiteral("pk_local"), QStringLiteral("fenlark-tests"), {}, backend->deploymentUrl()},
            std::make_shared<auth::MemorySessionStore>());
        client->load();
        ASSERT_TRUE(waitFor([&] { return client->isLoaded(); }));
        services = std::make_unique<SignedOutServices>(*client, timers);
    }

    std::unique_ptr<localbackend::LocalBackend> backend;
    std::unique_ptr<auth::AuthClient> client;
    realtime::QtTimerSource timers;
    std::unique_ptr<SignedOutServices> services;
};

} // namespace fenlark::app::testing
