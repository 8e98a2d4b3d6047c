/*
 * Pins down when the stream factories do their work and deliver: during subscribe, on a later
 * promise, or through the main thread's event loop. Returned tokens are kept in locals so the
 * subscriptions stay alive while a Recorder or a flag shows what arrived. The future tests store
 * the Promise handed to their work function, which lets the test choose when, how often and from
 * which thread it is fulfilled. The last test combines these parts into one snapshot-and-live
 * stream.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTest>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fenlark::rx::test {
namespace {

using Ints = std::vector<int>;

TEST(FactoryTest, ImmediateStreamsDeliverDuringSubscribe)
{
    Recorder<int> fromJust;
    Recorder<int> fromFail;
    Recorder<int> fromEmpty;
    Recorder<int> fromNever;
    auto a = fromJust.subscribe(just<Failure>(5));
    auto b = fromFail.subscribe(fail<int>(Failure{"bad"}));
    auto c = fromEmpty.subscribe(empty<int, Failure>());
    auto d = fromNever.subscribe(never<int, Failure>());

    // No event loop has run by here, so what is recorded was delivered inside the subscribe calls.
    EXPECT_EQ(fromJust.values, (Ints{5}));
    EXPECT_TRUE(fromJust.finished());
    EXPECT_TRUE(fromFail.values.empty());
    EXPECT_TRUE(fromFail.failedWith(Failure{"bad"}));
    EXPECT_TRUE(fromEmpty.values.empty());
    EXPECT_TRUE(fromEmpty.finished());
    EXPECT_TRUE(fromNever.values.empty());
    EXPECT_TRUE(fromNever.open());
}

TEST(FactoryTest, DeferredBuildsItsStreamOnEverySubscribeAndNotBefore)
{
    int built = 0;
    // The increment sits inside the factory, so the value tells which build it came from: the
    // first subscriber gets 1, the second 2.
    const auto stream = deferred([&built] { return just<Failure>(++built); });
    EXPECT_EQ(built, 0);
    Recorder<int> first;
    Recorder<int> second;
    auto a = first.subscribe(stream);
    auto b = second.subscribe(stream);

    EXPECT_EQ(first.values, (Ints{1}));
    EXPECT_EQ(second.values, (Ints{2}));
}

TEST(FactoryTest, FutureRunsItsWorkPerSubscriptionAndDeliversWhenFulfilled)
{
    std::vector<Promise<int, Failure>> pending;
    const auto stream = future<int, Failure>([&pending](Promise<int, Failure> promise) { pending.push_back(promise); });
    EXPECT_TRUE(pending.empty());
    Recorder<int> succeeded;
    Recorder<int> failed;
    auto a = succeeded.subscribe(stream);
    auto b = failed.subscribe(stream);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_TRUE(succeeded.open());

    // The promises are stored in subscription order, and the first outcome wins: 7 finishes the
    // first stream, so the late failure and the 8 are dropped, just as the 9 is after the second
    // has failed.
    pending[0].succeed(7);
    pending[0].fail(Failure{"late"});
    pending[0].succeed(8);
    pending[1].fail(Failure{"no"});
    pending[1].succeed(9);

    EXPECT_EQ(succeeded.values, (Ints{7}));
    EXPECT_TRUE(succeeded.finished());
    EXPECT_TRUE(failed.values.empty());
    EXPECT_TRUE(failed.failedWith(Failure{"no"}));
}

TEST(FactoryTest, AFutureCancelledBeforeItIsFulfilledDeliversNothing)
{
    std::optional<Promise<int>> pending;
    bool called = false;
    auto token = future<int>([&](Promise<int> promise) { pending = promise; })
                     .subscribe([&](int) { called = true; }, [&](Completion<Never>) { called = true; });
    token.cancel();
    // The promise outlives the subscription here; fulfilling it must reach neither callback, and
    // both would set the flag.
    pending->succeed(1);
    EXPECT_FALSE(called);
}

TEST(FactoryTest, AFutureFulfilledOnAnotherThreadArrivesOnMainThroughReceiveOnMain)
{
    std::optional<Promise<std::string, Failure>> pending;
    Recorder<std::string> recorder;
    bool onMain = true;
    auto token = future<std::string, Failure>([&](Promise<std::string, Failure> p) { pending = p; })
                     .receiveOnMain()
                     .subscribe(
                         [&](std::string value) {
                             onMain = onMain && QThread::currentThread() == qApp->thread();
                             recorder.values.push_back(value);
                         },
                         [&](Completion<Failure> c) { recorder.completions.push_back(c); });

    // Two threads race to fulfil it; exactly one outcome is delivered.
    std::thread a([p = *pending] { p.succeed("from worker"); });
    // Each lambda holds its own copy of the promise, yet the copies settle one shared outcome.
    std::thread b([p = *pending] { p.fail(Failure{"from other worker"}); });
    a.join();
    b.join();

    // Waits for a completion, not a value, because the failing thread may win. The extra round of
    // events after it would bring out a second outcome, which finished() and failedWith() reject
    // by requiring exactly one completion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.completions.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(onMain);
    if (recorder.values.empty()) {
        EXPECT_TRUE(recorder.failedWith(Failure{"from other worker"}));
    } else {
        EXPECT_EQ(recorder.values, (std::vector<std::string>{"from worker"}));
        EXPECT_TRUE(recorder.finished());
    }
}

// The shape the snapshot-first live query is built from: a remembered value, or a deferred
// future read that may find nothing, followed by the live stream, which is subscribed only
// once the snapshot part has finished.
TEST(FactoryTest, SnapshotThenLiveStreamComposition)
{
    PassthroughSubject<int, Failure> live;
    int liveSubscriptions = 0;
    const auto livePart = live.publisher().handleEvents({.onSubscribe = [&] { ++liveSubscriptions; }});

    // Remembered value: delivered during subscribe, live part subscribed at once.
    Recorder<int> fromMemory;
    auto memoryToken = fromMemory.subscribe(just<Failure>(1).append(livePart));
    EXPECT_EQ(fromMemory.values, (Ints{1}));
    EXPECT_EQ(liveSubscriptions, 1);

    // Disk read, answered later, found nothing: the live part waits for it.
    std::vector<Promise<std::optional<int>, Failure>> reads;
    // A read that finds nothing yields nullopt, which compactMap drops while letting the
    // completion through; that completion is what makes append move on to the live part.
    const auto diskPart = deferred([&reads] {
                              return future<std::optional<int>, Failure>(
                                  [&reads](Promise<std::optional<int>, Failure> p) { reads.push_back(p); });
                          }).compactMap([](std::optional<int> v) { return v; });
    Recorder<int> fromDisk;
    auto diskToken = fromDisk.subscribe(diskPart.append(livePart));
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(liveSubscriptions, 1);
    reads[0].succeed(std::nullopt);
    EXPECT_EQ(liveSubscriptions, 2);

    // Both recorders are on the live stream by now, so one send reaches both: the first has its
    // remembered 1 before the 2, the second has the 2 alone.
    live.send(2);
    EXPECT_EQ(fromMemory.values, (Ints{1, 2}));
    EXPECT_EQ(fromDisk.values, (Ints{2}));
}

} // namespace
} // namespace fenlark::rx::test
