#include "platform/reactive/Reactive.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <vector>

using namespace fenlark::rx;

// One send through the chain a store typically puts on a backend stream.
static void BM_SubjectSendThroughChain(benchmark::State &state)
{
    PassthroughSubject<int> source;
    std::vector<Cancellable> tokens;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        tokens.push_back(source.publisher()
                             .map([](int v) { return v * 2; })
                             .filter([](int v) { return v >= 0; })
                             .removeDuplicates()
                             .subscribe([&sum](int v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state)
        source.send(++value);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubjectSendThroughChain)->Arg(1)->Arg(16);

// A batch of values handed to the main thread and delivered by the event loop.
static void BM_ReceiveOnMainBatch(benchmark::State &state)
{
    PassthroughSubject<int> source;
    long long received = 0;
    auto token = source.publisher().receiveOnMain().subscribe([&received](int) { ++received; });
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            source.send(i);
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReceiveOnMainBatch)->Arg(1000);

// Subscribing and cancelling, as a store does on every scope change.
static void BM_SubscribeAndCancel(benchmark::State &state)
{
    CurrentValueSubject<int> source(1);
    const auto stream = source.publisher().map([](int v) { return v + 1; }).receiveOnMain();
    for (auto _ : state) {
        auto token = stream.subscribe([](int) {});
        token.cancel();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_SubscribeAndCancel);

int main(int argc, char **argv)
{
    // receiveOnMain delivers through the application's event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
