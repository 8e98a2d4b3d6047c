/*
 * Checks who receives what a PassthroughSubject or CurrentValueSubject sends: before, during and
 * after a subscription, after a completion, and when callbacks reenter the subject or several
 * threads send at once. The tests subscribe through publisher(), send a short sequence and compare
 * what arrived. Where a Recorder cannot act during delivery, a lambda subscriber does the
 * cancelling, sending, subscribing or destroying. The tokens are held in locals, so the
 * subscriptions last until the checks unless a test ends them earlier.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace fenlark::rx::test {
namespace {

using Ints = std::vector<int>;

TEST(PassthroughSubjectTest, DeliversOnlyWhatIsSentWhileSubscribed)
{
    PassthroughSubject<int, Failure> subject;
    // Nobody is subscribed yet, so 1 is lost for good: this kind of subject keeps no value for
    // later subscribers.
    subject.send(1);
    Recorder<int> early;
    auto earlyToken = early.subscribe(subject.publisher());
    subject.send(2);
    Recorder<int> late;
    auto lateToken = late.subscribe(subject.publisher());
    subject.send(3);
    subject.send(finished());
    // The completion has closed the subject, so 4 must not appear in either list.
    subject.send(4);

    EXPECT_EQ(early.values, (Ints{2, 3}));
    EXPECT_EQ(late.values, (Ints{3}));
    EXPECT_TRUE(early.finished());
    EXPECT_TRUE(late.finished());
}

TEST(PassthroughSubjectTest, ASubscriberAfterTheEndGetsJustTheCompletion)
{
    PassthroughSubject<int, Failure> subject;
    subject.send(failure("gone"));
    // The first completion wins. The finished() and the 1 after it are ignored, and a late
    // subscriber is told of the failure "gone".
    subject.send(finished());
    subject.send(1);
    Recorder<int> recorder;
    auto token = recorder.subscribe(subject.publisher());
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.failedWith(Failure{"gone"}));
}

TEST(PassthroughSubjectTest, CancellingStopsDeliveryToThatSubscriberOnly)
{
    PassthroughSubject<int, Failure> subject;
    Recorder<int> kept;
    Recorder<int> cancelled;
    auto keptToken = kept.subscribe(subject.publisher());
    auto cancelledToken = cancelled.subscribe(subject.publisher());
    subject.send(1);
    cancelledToken.cancel();
    subject.send(2);
    subject.send(finished());

    EXPECT_EQ(kept.values, (Ints{1, 2}));
    EXPECT_TRUE(kept.finished());
    EXPECT_EQ(cancelled.values, (Ints{1}));
    // The recorder stays open because the finished() sent after the cancel must not reach it
    // either.
    EXPECT_TRUE(cancelled.open());
}

TEST(CurrentValueSubjectTest, GivesEachNewSubscriberTheCurrentValueFirst)
{
    CurrentValueSubject<int, Failure> subject(1);
    Recorder<int> first;
    auto firstToken = first.subscribe(subject.publisher());
    subject.send(2);
    // It is this 2, not the initial 1, that the second recorder starts from.
    EXPECT_EQ(subject.value(), 2);
    Recorder<int> second;
    auto secondToken = second.subscribe(subject.publisher());
    subject.send(3);

    EXPECT_EQ(first.values, (Ints{1, 2, 3}));
    EXPECT_EQ(second.values, (Ints{2, 3}));
}

TEST(CurrentValueSubjectTest, AfterTheEndKeepsItsValueButSendsOnlyTheCompletion)
{
    CurrentValueSubject<int, Failure> subject(1);
    subject.send(finished());
    subject.send(2);
    EXPECT_EQ(subject.value(), 1);
    Recorder<int> recorder;
    auto token = recorder.subscribe(subject.publisher());
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.finished());
}

TEST(SubjectReentrancyTest, ASubscriberCancellingInsideItsCallbackGetsNothingMore)
{
    PassthroughSubject<int, Failure> subject;
    Ints seen;
    // Declared ahead of the subscription so that the callback can reach its own token. No value is
    // sent during subscribe, so the token is assigned before the callback first runs.
    Cancellable token;
    token = subject.publisher().subscribe(
        [&](int value) {
            seen.push_back(value);
            token.cancel();
        },
        [&](Completion<Failure>) { seen.push_back(-1); });
    Recorder<int> other;
    auto otherToken = other.subscribe(subject.publisher());
    subject.send(1);
    subject.send(2);
    subject.send(finished());

    EXPECT_EQ(seen, (Ints{1}));
    EXPECT_EQ(other.values, (Ints{1, 2}));
}

TEST(SubjectReentrancyTest, ASubscriberCancelledByAnotherMidDeliveryGetsNothingMore)
{
    PassthroughSubject<int, Failure> subject;
    Recorder<int> second;
    Cancellable secondToken;
    // Subscribed first and so called first: when the delivery of 1 gets to the second subscriber,
    // that one is already cancelled.
    auto firstToken = subject.publisher().subscribe([&](int) { secondToken.cancel(); });
    secondToken = second.subscribe(subject.publisher());
    subject.send(1);
    EXPECT_TRUE(second.values.empty());
}

TEST(SubjectReentrancyTest, ASendFromACallbackKeepsEverySubscribersOrder)
{
    CurrentValueSubject<int, Failure> subject(0);
    Ints first;
    Ints second;
    std::optional<int> valueRightAfterSend;
    auto firstToken = subject.publisher().subscribe([&](int value) {
        first.push_back(value);
        if (value == 1) {
            // Sent while 1 is still being delivered. If 2 went out to everyone at once, the second
            // subscriber would record 0, 2, 1, so it has to wait its turn.
            subject.send(2);
            // The stored value runs ahead of delivery: value() gives 2 although the delivery of 1
            // is not over.
            valueRightAfterSend = subject.value();
        }
    });
    auto secondToken = subject.publisher().subscribe([&](int value) { second.push_back(value); });
    subject.send(1);

    EXPECT_EQ(first, (Ints{0, 1, 2}));
    EXPECT_EQ(second, (Ints{0, 1, 2}));
    EXPECT_EQ(valueRightAfterSend, 2);
}

TEST(SubjectReentrancyTest, ACompletionFromACallbackComesAfterTheValueBeingDelivered)
{
    PassthroughSubject<int, Failure> subject;
    auto firstToken = subject.publisher().subscribe([&](int) { subject.send(failure("stop")); });
    Recorder<int> second;
    auto secondToken = second.subscribe(subject.publisher());
    subject.send(1);
    subject.send(2);

    EXPECT_EQ(second.values, (Ints{1}));
    EXPECT_TRUE(second.failedWith(Failure{"stop"}));
}

TEST(SubjectReentrancyTest, ASubscriptionMadeInACallbackStartsWithTheNextSend)
{
    PassthroughSubject<int, Failure> passthrough;
    CurrentValueSubject<int, Failure> current(0);
    Recorder<int> fromPassthrough;
    Recorder<int> fromCurrent;
    Cancellable inner[2];
    auto token = passthrough.publisher().subscribe([&](int value) {
        if (value == 1) {
            // Joins in the middle of the delivery of 1 and must not get that 1; its list starts
            // with 2. The other subject hands over its current 0 at once, even from in here.
            inner[0] = fromPassthrough.subscribe(passthrough.publisher());
            inner[1] = fromCurrent.subscribe(current.publisher());
        }
    });
    passthrough.send(1);
    passthrough.send(2);
    current.send(3);

    EXPECT_EQ(fromPassthrough.values, (Ints{2}));
    EXPECT_EQ(fromCurrent.values, (Ints{0, 3}));
}

TEST(SubjectReentrancyTest, DroppingTheSubjectInsideACallbackIsSafe)
{
    std::optional<PassthroughSubject<int, Failure>> subject(std::in_place);
    Ints seen;
    auto token = subject->publisher().subscribe([&](int value) {
        seen.push_back(value);
        // Destroys the subject while its send(1) is still on the stack. The other subscriber must
        // still get 1, so the state used for delivery has to outlive the subject object.
        subject.reset();
    });
    Recorder<int> other;
    auto otherToken = other.subscribe(subject->publisher());
    subject->send(1);

    EXPECT_EQ(seen, (Ints{1}));
    EXPECT_EQ(other.values, (Ints{1}));
    token.cancel();
    otherToken.cancel();
}

TEST(SubjectThreadingTest, SendsFromManyThreadsAreDeliveredOneAtATimeAndInEachSendersOrder)
{
    constexpr int threads = 4;
    constexpr int perThread = 2000;
    PassthroughSubject<std::pair<int, int>, Failure> subject;
    std::atomic<bool> inCallback{false};
    std::atomic<bool> overlapped{false};
    std::map<int, std::vector<int>> received;
    auto token = subject.publisher().subscribe([&](std::pair<int, int> value) {
        // exchange returns the previous flag. If it was already true, another call had entered and
        // not yet left, so two deliveries overlapped.
        if (inCallback.exchange(true))
            overlapped = true;
        // The map has no lock of its own and relies on the subject to deliver one value at a time.
        received[value.first].push_back(value.second);
        inCallback = false;
    });

    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&subject, t] {
            for (int i = 0; i < perThread; ++i)
                subject.send({t, i});
        });
    }
    for (auto &sender : senders)
        sender.join();

    EXPECT_FALSE(overlapped);
    ASSERT_EQ(received.size(), std::size_t(threads));
    for (const auto &[thread, values] : received) {
        ASSERT_EQ(values.size(), std::size_t(perThread)) << "thread " << thread;
        // Values of different senders may interleave freely, but those of one sender must come as
        // 0, 1, 2 up to 1999.
        for (int i = 0; i < perThread; ++i)
            ASSERT_EQ(values[i], i) << "thread " << thread;
    }
}

} // namespace
} // namespace fenlark::rx::test
