/*
 * Tests that receiveOnMain hands values and completions to the subscriber through the main
 * thread's event loop, and that a cancel also stops what is waiting there. Nothing can arrive
 * until the test calls processEvents or qWaitFor, which lets it inspect the state between sending
 * and delivery. The last two tests add a worker thread that sends through its own copy of the
 * subject.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace fenlark::rx::test {
namespace {

using Ints = std::vector<int>;

bool onMainThread()
{
    return QThread::currentThread() == qApp->thread();
}

TEST(ReceiveOnMainTest, NeverDeliversSynchronouslyEvenOnTheMainThread)
{
    PassthroughSubject<int, Failure> source;
    Recorder<int> recorder;
    auto token = recorder.subscribe(source.publisher().receiveOnMain());
    source.send(1);
    source.send(finished());
    Recorder<int> fromJust;
    auto justToken = fromJust.subscribe(just<Failure>(2).receiveOnMain());

    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.open());
    EXPECT_TRUE(fromJust.values.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.values, (Ints{1}));
    EXPECT_TRUE(recorder.finished());
    EXPECT_EQ(fromJust.values, (Ints{2}));
    EXPECT_TRUE(fromJust.finished());
}

TEST(ReceiveOnMainTest, CancellingDropsDeliveriesAlreadyQueued)
{
    for (const bool byDestroying : {false, true}) {
        SCOPED_TRACE(byDestroying ? "token destroyed" : "token cancelled");
        PassthroughSubject<int, Failure> source;
        Recorder<int> recorder;
        std::optional<Cancellable> token = recorder.subscribe(source.publisher().receiveOnMain());
        source.send(1);
        source.send(2);
        // A queued completion is dropped like the two values, so the recorder ends up open as well
        // as empty.
        source.send(failure("late"));
        if (byDestroying)
            token.reset();
        else
            token->cancel();
        QCoreApplication::processEvents();
        EXPECT_TRUE(recorder.values.empty());
        EXPECT_TRUE(recorder.open());
    }
}

TEST(ReceiveOnMainTest, ACancelInsideACallbackDropsTheRestOfTheQueue)
{
    PassthroughSubject<int, Failure> source;
    Ints seen;
    // Declared ahead of the subscription so the callback can reach it. Both values are queued
    // before the loop runs; handling 1 cancels, and 2 must not follow.
    Cancellable token;
    token = source.publisher().receiveOnMain().subscribe([&](int v) {
        seen.push_back(v);
        token.cancel();
    });
    source.send(1);
    source.send(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (Ints{1}));
}

TEST(ReceiveOnMainTest, ValuesFromAWorkerArriveOnTheMainThreadInOrder)
{
    constexpr int count = 5000;
    PassthroughSubject<int, Failure> source;
    Recorder<int> recorder;
    std::atomic<bool> allOnMain{true};
    auto token = source.publisher().receiveOnMain().subscribe(
        [&](int v) {
            if (!onMainThread())
                allOnMain = false;
            recorder.values.push_back(v);
        },
        [&](Completion<Failure> c) {
            if (!onMainThread())
                allOnMain = false;
            recorder.completions.push_back(c);
        });

    std::thread worker([source] {
        for (int i = 0; i < count; ++i)
            source.send(i);
        source.send(finished());
    });
    // The main thread blocks here, so the 5000 values and the completion are queued before the
    // first is handled. The completion was sent last, so once it arrives the values must be there
    // too.
    worker.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.open(); }));

    EXPECT_TRUE(allOnMain);
    ASSERT_EQ(recorder.values.size(), std::size_t(count));
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(recorder.values[i], i);
    EXPECT_TRUE(recorder.finished());
}

TEST(ReceiveOnMainTest, NothingRunsOnMainOnceCancelledWhileAWorkerKeepsSending)
{
    PassthroughSubject<int, Failure> source;
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    // A plain int is enough because the callback runs on the main thread; stop and sent are used
    // by both threads and are atomic.
    int received = 0;
    auto token = source.publisher().receiveOnMain().subscribe([&](int) { ++received; });

    std::thread worker([source, &stop, &sent] {
        while (!stop) {
            source.send(sent);
            ++sent;
            std::this_thread::yield();
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return received >= 100; }));
    token.cancel();
    // No events run between the cancel and this read, so the number is exact and must still hold
    // at the end.
    const int atCancel = received;
    const int sentAtCancel = sent;
    // Keep the main loop running while the worker sends plenty more.
    const bool workerWentOn = QTest::qWaitFor([&] { return sent >= sentAtCancel + 1000; });
    // The worker loops until this flag is set, so join would never return without it. Events are
    // processed once more afterwards to expose any delivery still queued.
    stop = true;
    worker.join();
    QCoreApplication::processEvents();

    EXPECT_TRUE(workerWentOn);
    EXPECT_EQ(received, atCancel);
}

} // namespace
} // namespace fenlark::rx::test
