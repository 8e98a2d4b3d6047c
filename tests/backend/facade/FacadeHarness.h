#pragma once

#include "FakeAuthSource.h"
#include "FakeBackendClient.h"
#include "support/FakeTimers.h"

#include "../snapshots/SnapshotTestSupport.h"

#include "backend/facade/FenlarkBackend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace fenlark::backend::testing {

using fenlark::testing::FakeTimers;

using records::BackendConnectionState;

// Records what one subscription delivers, on the main thread.
template<class T, class E = ClientError>
struct Recorder
{
    std::vector<T> values;
    std::vector<rx::Completion<E>> completions;

    rx::Cancellable subscribe(const rx::Publisher<T, E> &publisher)
    {
        return publisher.subscribe([this](T value) { values.push_back(std::move(value)); },
                                   [this](rx::Completion<E> completion) { completions.push_back(std::move(completion)); });
    }
    bool open() const { return completions.empty(); }
    const E *failure() const
    {
        return completions.size() == 1 && completions.front().isFailure() ? &completions.front().error() : nullptr;
    }
};

// The facade on a fake client, a fake sign-in source, fake timers, a real cache in a
// temporary folder and settings of their own.
struct FacadeHarness
{
    FacadeHarness();
    ~FacadeHarness();

    // Noon of a day, in the pinned time zone.
    static std::chrono::system_clock::time_point day(int year, int month, int dayOfMonth);

    snapshots::OfflineSnapshotCache &cache() { return *snapshots.cache; }

    // Signs user_1 of org_1 in and lets the client report it: the data sets get armed.
    void signInAndArm();
    // The latest live query of `name` that is still subscribed.
    std::optional<FakeBackendClient::Request> live(const std::string &name, const std::string &argsPart = {}) const;
    // The latest mutation or action of `name`.
    std::optional<FakeBackendClient::Request> call(const std::string &name) const;
    std::size_t calls(const std::string &name) const;
    // Answers the latest one-shot query of `name` (its value, then finished).
    void answer(const std::string &name, const std::string &json, const std::string &argsPart = {});
    template<class T>
    void send(const std::string &name, const T &value, const std::string &argsPart = {})
    {
        auto request = live(name, argsPart);
        ASSERT_TRUE(request) << name;
        request->send(records::recordType<T>().encode(&value).value());
        deliver();
    }
    void deliver();
    // Lets chains of queued steps run to their end.
    void drain();
    void settle() { snapshots.settle(); }

    snapshots::testing::CacheHarness snapshots;
    std::chrono::system_clock::time_point now = day(2025, 3, 15);
    std::shared_ptr<FakeBackendClient> client;
    std::shared_ptr<FakeAuthSource> auth;
    std::shared_ptr<FakeTimers> timers;
    std::shared_ptr<QSettings> settings;
    std::unique_ptr<FenlarkBackend> facade;
};

} // namespace fenlark::backend::testing
