#include "Recorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace fenlark::rx::test {
namespace {

using Inner = Publisher<int, Failure>;

// Stores keep their tokens after a stream has ended; what the callbacks capture (often the
// store's own state) must not live on because of that.
struct Pipeline
{
    const char *name;
    // Builds the stream over the given sources, with a hook that captures the sentinel.
    std::function<Publisher<int, Failure>(PassthroughSubject<int, Failure> &, PassthroughSubject<Inner, Failure> &,
                                          std::shared_ptr<int>)>
        build;
    // Makes the stream end.
    std::function<void(PassthroughSubject<int, Failure> &, PassthroughSubject<Inner, Failure> &)> end;
};

std::vector<Pipeline> pipelines()
{
    using Values = PassthroughSubject<int, Failure>;
    using Streams = PassthroughSubject<Inner, Failure>;
    const auto endValues = [](Values &values, Streams &) { values.send(finished()); };
    return {
        {"map", [](Values &v, Streams &, auto) { return v.publisher().map([](int x) { return x; }); }, endValues},
        {"handleEvents",
         [](Values &v, Streams &, std::shared_ptr<int> sentinel) {
             return v.publisher().handleEvents({.onCancel = [sentinel] {}});
         },
         endValues},
        {"first", [](Values &v, Streams &, auto) { return v.publisher().first(); },
         [](Values &v, Streams &) { v.send(1); }},
        {"append", [](Values &v, Streams &, auto) { return just<Failure>(0).append(v.publisher()); }, endValues},
        {"switchToLatest",
         [](Values &v, Streams &s, auto) {
             auto switched = s.publisher().switchToLatest();
             s.send(v.publisher());
             return switched;
         },
         [](Values &v, Streams &s) {
             s.send(finished());
             v.send(finished());
         }},
        {"receiveOnMain", [](Values &v, Streams &, auto) { return v.publisher().receiveOnMain(); }, endValues},
    };
}

// The sources of one pipeline, and a sentinel that only the subscriber's callbacks keep alive
// once subscribed.
struct Bench
{
    PassthroughSubject<int, Failure> values;
    PassthroughSubject<Inner, Failure> streams;
    std::shared_ptr<int> sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;

    Cancellable subscribe(const Pipeline &pipeline, bool &ended)
    {
        auto token = pipeline.build(values, streams, sentinel)
                         .subscribe([sentinel = sentinel](int) {},
                                    [sentinel = sentinel, &ended](Completion<Failure>) { ended = true; });
        sentinel.reset();
        return token;
    }
};

TEST(LifetimeTest, AnEndedStreamReleasesItsCallbacksWhileTheTokenIsKept)
{
    for (const auto &pipeline : pipelines()) {
        SCOPED_TRACE(pipeline.name);
        Bench bench;
        bool ended = false;
        const Cancellable token = bench.subscribe(pipeline, ended);
        EXPECT_FALSE(bench.watch.expired());
        pipeline.end(bench.values, bench.streams);
        QCoreApplication::processEvents();

        EXPECT_TRUE(ended);
        EXPECT_TRUE(bench.watch.expired());
    }
}

TEST(LifetimeTest, CancellingReleasesTheCallbacks)
{
    for (const auto &pipeline : pipelines()) {
        SCOPED_TRACE(pipeline.name);
        Bench bench;
        bool ended = false;
        auto token = bench.subscribe(pipeline, ended);
        bench.values.send(1);
        token.cancel();
        QCoreApplication::processEvents();

        EXPECT_TRUE(bench.watch.expired());
    }
}

// A main-thread subscriber's callbacks may own main-thread objects; a worker that ends the
// stream and lets go of it last must not destroy them on its own thread.
TEST(LifetimeTest, MainThreadCallbacksAreDestroyedOnTheMainThread)
{
    struct Owned
    {
        QThread **destroyedOn;
        ~Owned() { *destroyedOn = QThread::currentThread(); }
    };
    QThread *destroyedOn = nullptr;
    std::optional<Subscriber<int, Failure>> source;
    bool ended = false;
    auto owned = std::make_shared<Owned>(&destroyedOn);
    auto token = Publisher<int, Failure>([&source](Subscriber<int, Failure> s) {
                     source = s;
                     return Cancellable();
                 })
                     .receiveOnMain()
                     .subscribe([owned](int) {}, [owned, &ended](Completion<Failure>) { ended = true; });
    owned.reset();

    std::thread([&source] { source->send(finished()); }).join();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ended);
    std::thread([&source] { source.reset(); }).join();
    EXPECT_EQ(destroyedOn, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(destroyedOn, qApp->thread());
}

} // namespace
} // namespace fenlark::rx::test
