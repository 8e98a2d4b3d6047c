#pragma once

// The main of a benchmark program that builds views or draws them in a window: the offscreen
// platform and a QGuiApplication around the run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <functional>

namespace fenlark::bench {

// Runs the benchmarks named on the command line; `beforeQuit` then lets what they made on first
// use go while the application still stands.
inline int runOffscreen(int argc, char **argv, const std::function<void()> &beforeQuit = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeQuit)
        beforeQuit();
    return 0;
}

} // namespace fenlark::bench
