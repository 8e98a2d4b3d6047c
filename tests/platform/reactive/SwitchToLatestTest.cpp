/*
 * Checks switchToLatest, which turns a stream of inner streams into the values of the newest one.
 * The tests send inner publishers through an outer PassthroughSubject and count cancellations, in
 * hand-made sources or through handleEvents hooks, to see when a stream is given up. They cover
 * late signals from a replaced stream, the ways of ending, a cancel from downstream and a switch
 * made during delivery. The last test puts the operator in a longer chain, where values appear
 * only once the Qt event loop has run.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <string>
#include <vector>

namespace fenlark::rx::test {
namespace {

using Ints = std::vector<int>;
using Inner = Publisher<int, Failure>;

// Inner streams whose producers keep sending after they were cancelled, as a source on
// another thread may; counts subscriptions and cancellations.
struct StubbornSources
{
    // One entry for each subscription in order of arrival, so index 0 is the first inner stream
    // and index 1 its replacement.
    std::vector<Subscriber<int, Failure>> subscribers;
    int cancels = 0;

    // The stream and its tokens keep a pointer to this object, so it has to outlive them and stay
    // where it is.
    Inner make()
    {
        return Inner([this](Subscriber<int, Failure> subscriber) {
            subscribers.push_back(subscriber);
            return Cancellable([this] { ++cancels; });
        });
    }
};

TEST(SwitchToLatestTest, ANewInnerStreamCancelsThePreviousOneAndItsLateValuesAreIgnored)
{
    PassthroughSubject<Inner, Failure> outer;
    StubbornSources sources;
    Recorder<int> recorder;
    auto token = recorder.subscribe(outer.publisher().switchToLatest());

    outer.send(sources.make());
    sources.subscribers[0].send(1);
    outer.send(sources.make());
    // The cancel comes with the arrival of the second stream; it does not wait for that stream's
    // first value.
    EXPECT_EQ(sources.cancels, 1);
    sources.subscribers[0].send(2);
    // A failure of the replaced stream has to be dropped as well. Passed on, it would end the
    // output before 3 arrives.
    sources.subscribers[0].send(failure("old"));
    sources.subscribers[1].send(3);

    EXPECT_EQ(recorder.values, (Ints{1, 3}));
    EXPECT_TRUE(recorder.open());
}

TEST(SwitchToLatestTest, EndsWhenTheOuterAndTheLatestInnerHaveFinishedOrEitherFails)
{
    struct Case
    {
        const char *name;
        std::function<void(PassthroughSubject<Inner, Failure> &, PassthroughSubject<int, Failure> &)> steps;
        // An empty list means that the output must still be running after the steps.
        std::vector<Completion<Failure>> expected;
    };
    const std::vector<Case> cases = {
        {"outer finishes, inner still running",
         [](auto &outer, auto &) { outer.send(finished()); },
         {}},
        {"inner finishes, outer still running",
         [](auto &, auto &inner) { inner.send(finished()); },
         {}},
        {"outer then inner finish",
         [](auto &outer, auto &inner) {
             outer.send(finished());
             inner.send(finished());
         },
         {finished()}},
        {"inner then outer finish",
         [](auto &outer, auto &inner) {
             // With the inner stream done the output still waits, since the outer one could supply
             // another; the end of the outer one then completes it.
             inner.send(finished());
             outer.send(finished());
         },
         {finished()}},
        {"inner fails", [](auto &, auto &inner) { inner.send(failure("inner")); }, {failure("inner")}},
        {"outer fails", [](auto &outer, auto &) { outer.send(failure("outer")); }, {failure("outer")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PassthroughSubject<Inner, Failure> outer;
        PassthroughSubject<int, Failure> inner;
        int innerCancels = 0;
        Recorder<int> recorder;
        auto token = recorder.subscribe(outer.publisher().switchToLatest());
        // Sent before the steps, so each case starts with one inner stream running.
        outer.send(inner.publisher().handleEvents({.onCancel = [&] { ++innerCancels; }}));
        c.steps(outer, inner);
        EXPECT_EQ(recorder.completions, c.expected);
        // An outer failure must also stop the running inner stream.
        EXPECT_EQ(innerCancels, c.name == std::string("outer fails") ? 1 : 0);
    }
}

TEST(SwitchToLatestTest, CancellingStopsTheOuterAndTheCurrentInnerStream)
{
    PassthroughSubject<Inner, Failure> outer;
    PassthroughSubject<int, Failure> inner;
    int outerCancels = 0;
    int innerCancels = 0;
    Recorder<int> recorder;
    auto token = recorder.subscribe(
        outer.publisher().handleEvents({.onCancel = [&] { ++outerCancels; }}).switchToLatest());
    outer.send(inner.publisher().handleEvents({.onCancel = [&] { ++innerCancels; }}));
    // One cancel has to travel both ways, to the outer subscription and to the inner one.
    token.cancel();
    inner.send(1);

    EXPECT_EQ(outerCancels, 1);
    EXPECT_EQ(innerCancels, 1);
    EXPECT_TRUE(recorder.values.empty());
}

TEST(SwitchToLatestTest, SwitchingFromInsideAnInnerValueCallback)
{
    PassthroughSubject<Inner, Failure> outer;
    PassthroughSubject<int, Failure> first;
    Ints seen;
    auto token = outer.publisher().switchToLatest().subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1)
            outer.send(just<Failure>(10).append(never<int, Failure>()));
    });
    outer.send(first.publisher());
    first.send(1);
    // Goes to the stream that was replaced while its own value 1 was being handled, so 2 must not
    // be seen. The never() appended to the new stream keeps it from finishing after 10.
    first.send(2);

    EXPECT_EQ(seen, (Ints{1, 10}));
}

// A fake backend client: each subscribe makes a new stream that the test can send into.
struct FakeBackend
{
    std::vector<PassthroughSubject<int, Failure>> streams;
    int cancels = 0;

    Inner subscribe()
    {
        // deferred puts the work off until someone subscribes, so the size of streams counts
        // subscriptions, not calls of this method.
        return deferred([this] {
            streams.emplace_back();
            return streams.back().publisher().handleEvents({.onCancel = [this] { ++cancels; }});
        });
    }
};

// The sign-in-gated live query: a gate that cannot fail switches between the backend stream
// and a parked stream; results come on the main thread; a failure hook runs first.
TEST(SwitchToLatestTest, SignInGatedLiveQueryComposition)
{
    PassthroughSubject<bool> gate;
    FakeBackend backend;
    std::vector<std::string> log;
    Recorder<int> recorder;
    auto token = recorder.subscribe(gate.publisher()
                                        .map([&backend](bool signedIn) {
                                            // The parked stream gives no value and does not end,
                                            // so the query survives a closed gate and can be
                                            // switched back.
                                            return signedIn ? backend.subscribe() : never<int, Failure>();
                                        })
                                        .switchToLatest()
                                        .receiveOnMain()
                                        .handleEvents({.onCompletion = [&](const Completion<Failure> &) {
                                            // Reads the recorder's count while the hook runs; a 0
                                            // in the log shows that the subscriber had not been
                                            // told yet.
                                            log.push_back("blocked check before subscriber: " +
                                                          std::to_string(recorder.completions.size()));
                                        }}));

    gate.send(true);
    ASSERT_EQ(backend.streams.size(), 1u);
    backend.streams[0].send(1);
    // receiveOnMain queues the value even though the sender is already on the main thread, so
    // nothing arrives before the events are processed.
    EXPECT_TRUE(recorder.values.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.values, (Ints{1}));

    gate.send(false);
    EXPECT_EQ(backend.cancels, 1);
    // The closed gate has given this stream up, so 2 must be missing from the values checked after
    // the next processEvents.
    backend.streams[0].send(2);
    gate.send(true);
    ASSERT_EQ(backend.streams.size(), 2u);
    backend.streams[1].send(3);
    backend.streams[1].send(failure("ACCOUNT_BLOCKED"));
    QCoreApplication::processEvents();

    EXPECT_EQ(recorder.values, (Ints{1, 3}));
    EXPECT_TRUE(recorder.failedWith(Failure{"ACCOUNT_BLOCKED"}));
    EXPECT_EQ(log, (std::vector<std::string>{"blocked check before subscriber: 0"}));

    // A failure ends the query for good: signing in again subscribes nothing.
    gate.send(false);
    gate.send(true);
    EXPECT_EQ(backend.streams.size(), 2u);
}

} // namespace
} // namespace fenlark::rx::test
