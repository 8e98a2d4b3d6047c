#pragma once

#include "FakeBackendClient.h"

#include "../snapshots/SnapshotTestSupport.h"

#include "backend/facade/FenlarkBackend.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace fenlark::backend::testing {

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

// The facade on a fake client and a real cache in a temporary folder.
struct FacadeHarness
{
    FacadeHarness()
        : client(std::make_shared<FakeBackendClient>())
    {
        snapshots.cache->prepare("user_1:org_1");
        facade = std::make_unique<FenlarkBackend>(client, snapshots.cache);
    }

    snapshots::OfflineSnapshotCache &cache() { return *snapshots.cache; }
    void deliver() { QCoreApplication::processEvents(); }
    void settle() { snapshots.settle(); }

    snapshots::testing::CacheHarness snapshots;
    std::shared_ptr<FakeBackendClient> client;
    std::unique_ptr<FenlarkBackend> facade;
};

} // namespace fenlark::backend::testing
