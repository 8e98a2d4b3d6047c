/*
 * Exercises the operators that transform, shorten or join streams, checking values, completions
 * and cancels together. Many streams start at a PassthroughSubject, where the test decides the
 * moment of each event; others start at sequence(), which delivers its whole content before
 * subscribe returns. The second kind matters because an operator may have to end while its
 * upstream is still inside the subscribe call. Counters set through handleEvents and sequence()
 * show when upstream parts are subscribed or cancelled.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::rx::test {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// A cold source that sends the given values and then finishes, counting its subscriptions.
Publisher<int, Failure> sequence(Ints values, int *subscriptions = nullptr)
{
    // The values are captured by copy so that each subscription replays them from the start. The
    // counter is raised inside the deferred builder, meaning at subscribe time, so the pointer
    // must stay valid as long as the stream can be subscribed.
    return deferred([values, subscriptions] {
        if (subscriptions)
            ++*subscriptions;
        return Publisher<int, Failure>([values](Subscriber<int, Failure> subscriber) {
            for (int value : values)
                subscriber.send(value);
            // By now everything has been sent, so the token returned next is empty: there is
            // nothing left to cancel.
            subscriber.send(finished());
            return Cancellable();
        });
    });
}

TEST(OperatorTest, TransformingOperatorsPassCompletionsThrough)
{
    PassthroughSubject<int, Failure> source;
    Recorder<std::string> mapped;
    Recorder<int> filtered;
    Recorder<std::string> compacted;
    auto tokens = std::vector<Cancellable>();
    tokens.push_back(mapped.subscribe(source.publisher().map([](int v) { return std::to_string(v * 10); })));
    tokens.push_back(filtered.subscribe(source.publisher().filter([](int v) { return v % 2 == 1; })));
    tokens.push_back(compacted.subscribe(source.publisher().compactMap([](int v) -> std::optional<std::string> {
        if (v == 2)
            return std::nullopt;
        return "#" + std::to_string(v);
    })));
    // Sending 1, 2, 3 gives "10", "20", "30" from map, 1 and 3 from the odd filter, and "#1" and
    // "#3" from compactMap, which drops the nullopt for 2. The failure must then reach all three.
    for (int v : {1, 2, 3})
        source.send(v);
    source.send(failure("boom"));

    EXPECT_EQ(mapped.values, (Texts{"10", "20", "30"}));
    EXPECT_EQ(filtered.values, (Ints{1, 3}));
    EXPECT_EQ(compacted.values, (Texts{"#1", "#3"}));
    for (const auto *completions : {&mapped.completions, &compacted.completions})
        EXPECT_EQ(*completions, (std::vector{failure("boom")}));
    EXPECT_TRUE(filtered.failedWith(Failure{"boom"}));
}

TEST(OperatorTest, MapErrorChangesOnlyFailures)
{
    // Turns a Failure into a std::size_t, so "four" becomes the error 4. The value 1 ahead of it
    // and a normal finish pass through mapError unchanged.
    const auto describe = [](const Failure &f) { return f.reason.size(); };
    Recorder<int, std::size_t> failed;
    Recorder<int, std::size_t> ended;
    auto a = failed.subscribe(just<Failure>(1).append(fail<int>(Failure{"four"})).mapError(describe));
    auto b = ended.subscribe(just<Failure>(1).mapError(describe));

    EXPECT_EQ(failed.values, (Ints{1}));
    EXPECT_TRUE(failed.failedWith(4));
    EXPECT_EQ(ended.values, (Ints{1}));
    EXPECT_TRUE(ended.finished());
}

TEST(OperatorTest, RemoveDuplicatesDropsOnlyRepeatsInARow)
{
    // A value is compared with the one just before it, not with everything seen: in 1, 2, 2, 3, 3,
    // 3, 1 the final 1 stays because a 3 came before it.
    const std::vector<std::pair<Ints, Ints>> cases = {
        {{}, {}},
        {{1, 1, 1}, {1}},
        {{1, 2, 2, 3, 3, 3, 1}, {1, 2, 3, 1}},
        {{1, 2, 1, 2}, {1, 2, 1, 2}},
    };
    for (const auto &[input, expected] : cases) {
        Recorder<int> recorder;
        auto token = recorder.subscribe(sequence(input).removeDuplicates());
        EXPECT_EQ(recorder.values, expected);
        EXPECT_TRUE(recorder.finished());
    }
}

TEST(OperatorTest, RemoveDuplicatesRemembersPerSubscription)
{
    PassthroughSubject<int, Failure> source;
    const auto deduplicated = source.publisher().removeDuplicates();
    Recorder<int> first;
    auto firstToken = first.subscribe(deduplicated);
    source.send(7);
    Recorder<int> second;
    auto secondToken = second.subscribe(deduplicated);
    // The first subscriber has already had a 7 and drops this one; to the second it is new. Memory
    // shared between subscriptions would leave the second with just the 8.
    source.send(7);
    source.send(8);

    EXPECT_EQ(first.values, (Ints{7, 8}));
    EXPECT_EQ(second.values, (Ints{7, 8}));
}

TEST(OperatorTest, HandleEventsRunsEachHookBeforeTheSubscriberSeesTheEvent)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure" : "finished");
        PassthroughSubject<int, Failure> source;
        Texts log;
        auto token = source.publisher()
                         .handleEvents({
                             .onSubscribe = [&] { log.push_back("hook subscribe"); },
                             .onValue = [&](const int &v) { log.push_back("hook value " + std::to_string(v)); },
                             .onCompletion = [&](const Completion<Failure> &c) {
                                 log.push_back(c.isFailure() ? "hook failure" : "hook finished");
                             },
                             .onCancel = [&] { log.push_back("hook cancel"); },
                         })
                         .subscribe([&](int v) { log.push_back("value " + std::to_string(v)); },
                                    [&](Completion<Failure> c) {
                                        log.push_back(c.isFailure() ? "failure" : "finished");
                                    });
        source.send(1);
        source.send(fails ? failure("x") : finished());
        // The stream has ended already, so this cancel must not run the onCancel hook, which is
        // why "hook cancel" is missing from the expected log.
        token.cancel();

        const Texts expected = {"hook subscribe", "hook value 1", "value 1",
                                fails ? "hook failure" : "hook finished", fails ? "failure" : "finished"};
        EXPECT_EQ(log, expected);
    }
}

TEST(OperatorTest, HandleEventsReportsACancelOnceAndNothingAfterIt)
{
    PassthroughSubject<int, Failure> source;
    int cancels = 0;
    int values = 0;
    auto token = source.publisher()
                     .handleEvents({.onValue = [&](const int &) { ++values; }, .onCancel = [&] { ++cancels; }})
                     .subscribe([](int) {});
    source.send(1);
    token.cancel();
    token.cancel();
    source.send(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(values, 1);
}

TEST(OperatorTest, FirstTakesOneValueFinishesAndCancelsUpstream)
{
    PassthroughSubject<int, Failure> source;
    int upstreamCancels = 0;
    Recorder<int> recorder;
    auto token =
        recorder.subscribe(source.publisher().handleEvents({.onCancel = [&] { ++upstreamCancels; }}).first());
    // The 4 makes first() deliver, finish and cancel its upstream by itself, while the token is
    // still held; the 5 then has nowhere to go.
    source.send(4);
    source.send(5);

    EXPECT_EQ(recorder.values, (Ints{4}));
    EXPECT_TRUE(recorder.finished());
    EXPECT_EQ(upstreamCancels, 1);
}

TEST(OperatorTest, FirstOfStreamsThatEndEarly)
{
    Recorder<int> fromSync;
    Recorder<int> fromEmpty;
    Recorder<int> fromFailure;
    // sequence() sends 1, 2, 3 and its finish before it returns a token, so first() has nothing to
    // cancel yet and must itself ignore what follows the 1.
    auto a = fromSync.subscribe(sequence({1, 2, 3}).first());
    // With no value to take, first() passes on how the stream ended: a finish for the empty one,
    // the failure for the failing one.
    auto b = fromEmpty.subscribe(empty<int, Failure>().first());
    auto c = fromFailure.subscribe(fail<int>(Failure{"no"}).first());

    EXPECT_EQ(fromSync.values, (Ints{1}));
    EXPECT_TRUE(fromSync.finished());
    EXPECT_TRUE(fromEmpty.values.empty());
    EXPECT_TRUE(fromEmpty.finished());
    EXPECT_TRUE(fromFailure.failedWith(Failure{"no"}));
}

TEST(OperatorTest, AppendSubscribesTheSecondStreamOnlyAfterTheFirstFinished)
{
    PassthroughSubject<int, Failure> head;
    int tailSubscriptions = 0;
    Recorder<int> recorder;
    auto token = recorder.subscribe(head.publisher().append(sequence({8, 9}, &tailSubscriptions)));
    head.send(1);
    head.send(2);
    EXPECT_EQ(tailSubscriptions, 0);
    // The head's finish is not passed on; it starts the tail, which delivers 8, 9 and the one
    // completion inside this call.
    head.send(finished());

    EXPECT_EQ(tailSubscriptions, 1);
    EXPECT_EQ(recorder.values, (Ints{1, 2, 8, 9}));
    EXPECT_TRUE(recorder.finished());
}

TEST(OperatorTest, AppendNeverSubscribesTheSecondStreamAfterAFailureOrCancel)
{
    int tailSubscriptions = 0;
    PassthroughSubject<int, Failure> failing;
    Recorder<int> failed;
    auto failedToken = failed.subscribe(failing.publisher().append(sequence({8}, &tailSubscriptions)));
    failing.send(failure("down"));

    PassthroughSubject<int, Failure> cancelled;
    auto cancelledToken = cancelled.publisher().append(sequence({8}, &tailSubscriptions)).subscribe([](int) {});
    cancelledToken.cancel();
    // A finish would normally start the second stream, but not after the cancel. The counter is
    // shared with the failing case, so the final 0 covers both.
    cancelled.send(finished());

    EXPECT_EQ(tailSubscriptions, 0);
    EXPECT_TRUE(failed.failedWith(Failure{"down"}));
}

TEST(OperatorTest, AppendCancelsWhicheverPartIsRunning)
{
    PassthroughSubject<int, Failure> head;
    PassthroughSubject<int, Failure> tail;
    int headCancels = 0;
    int tailCancels = 0;
    Recorder<int> recorder;
    auto token = recorder.subscribe(head.publisher()
                                        .handleEvents({.onCancel = [&] { ++headCancels; }})
                                        .append(tail.publisher().handleEvents({.onCancel = [&] { ++tailCancels; }})));
    head.send(1);
    head.send(finished());
    tail.send(2);
    // The head finished earlier, so the cancel goes to the tail alone, and a cancelled stream gets
    // no completion: the recorder stays open.
    token.cancel();
    tail.send(3);

    EXPECT_EQ(recorder.values, (Ints{1, 2}));
    EXPECT_TRUE(recorder.open());
    EXPECT_EQ(headCancels, 0);
    EXPECT_EQ(tailCancels, 1);
}

TEST(OperatorTest, StreamsAreColdEverySubscriptionRunsTheProducerAgain)
{
    int subscriptions = 0;
    const auto stream = sequence({1, 2}, &subscriptions).map([](int v) { return v + 1; });
    Recorder<int> first;
    Recorder<int> second;
    auto a = first.subscribe(stream);
    auto b = second.subscribe(stream);

    EXPECT_EQ(subscriptions, 2);
    EXPECT_EQ(first.values, (Ints{2, 3}));
    EXPECT_EQ(second.values, (Ints{2, 3}));
}

TEST(OperatorTest, CancellingInsideAValueCallbackStopsAChainAtOnce)
{
    Ints seen;
    Cancellable token;
    PassthroughSubject<int, Failure> source;
    token = source.publisher()
                .map([](int v) { return v * 2; })
                .filter([](int) { return true; })
                .removeDuplicates()
                .subscribe([&](int v) {
                    seen.push_back(v);
                    // Cancels the chain while it is still delivering, through the token assigned
                    // before the first send. The source's 1 arrives here as 2; its 2 would arrive
                    // as 4 and must not.
                    token.cancel();
                });
    source.send(1);
    source.send(2);
    EXPECT_EQ(seen, (Ints{2}));
}

} // namespace
} // namespace fenlark::rx::test
