// Launch to first frame. Each launch is a new process of this program, timed by its parent from
// the start of the process to the line the child prints once the frame it waits for has been
// drawn: an empty Qt Quick window, the app's welcome screen, and the app's dashboard with data
// for a person whose sign-in is remembered (in gnome-keyring on a private session bus). The
// ratios of the app's launches to the empty window's are printed at the end, with the median
// time of each step the app's launches pass on the way, so a change can be seen where it acts.
#include "app/AppConfig.h"
#include "app/AppRootController.h"
#include "app/BackendServices.h"
#include "app/FenlarkApp.h"
#include "backend/facade/FenlarkBackend.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/KeychainSessionStore.h"
#include "support/PrivateSecretService.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char *kFrameLine = "first-frame";
constexpr const char *kStepPrefix = "step ";
constexpr const char *kBusyPrefix = "busy ";

// The monotonic clock in nanoseconds; parent and child read the same one.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The CPU time of the calling thread in nanoseconds.
qint64 threadCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
}

// In the child: the moment a step of the launch is first reached, for the parent to time.
void step(const char *name)
{
    static std::set<std::string> seen;
    if (!seen.insert(name).second)
        return;
    std::printf("%s%s %lld\n", kStepPrefix, name, static_cast<long long>(monotonicNs()));
    std::fflush(stdout);
}

QQuickItem *find(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName && item->isVisible())
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = find(child, objectName))
            return found;
    return nullptr;
}

// In the child: prints the line and quits after the first frame drawn once `ready` holds.
void reportFirstFrame(QQuickWindow *window, std::function<bool()> ready)
{
    // Only this connection goes once it has reported: the app's own handlers of the frame run too.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [ready, connection] {
        if (!ready())
            return;
        step("frame");
        // How long the window's thread worked for the frame: steadier than the wall time on a
        // loaded machine, and blind to waits.
        std::printf("%s%lld\n", kBusyPrefix, static_cast<long long>(threadCpuNs()));
        std::printf("%s\n", kFrameLine);
        std::fflush(stdout);
        QObject::disconnect(*connection);
        QTimer::singleShot(0, qGuiApp, &QGuiApplication::quit);
    });
    // A frame is asked for whenever it may have become ready, so an idle scene still draws one.
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window] { window->update(); });
    poll->start(5);
}

int runEmptyWindow(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { visible: true; width: 1280; height: 820; color: \"white\" }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    reportFirstFrame(window, [] { return true; });
    return QGuiApplication::exec();
}

int runApp(int argc, char **argv, const QString &mode)
{
    step("main");
    QGuiApplication application(argc, argv);
    fenlark::app::FenlarkApp app;
    if (!app.start())
        return 2;
    step("started");
    auto *window = qobject_cast<QQuickWindow *>(app.engine()->rootObjects().value(0));
    if (!window)
        return 2;
    if (mode == QLatin1String("signup")) {
        // Prepares the person whose sign-in the dashboard launches find remembered.
        fenlark::auth::AuthClient &auth = app.services()->auth();
        const auto signUp = [&auth] {
            auth.signUp(QStringLiteral("robin@example.com"), QStringLiteral("correct horse battery"), QStringLiteral("Robin"),
                        QStringLiteral("Ng"), [](fenlark::Expected<bool, fenlark::auth::AuthFailure> r) {
                            if (!r) {
                                std::fprintf(stderr, "sign-up failed: %s\n", qPrintable(r.error().message));
                                QGuiApplication::exit(3);
                            }
                        });
        };
        if (auth.isLoaded())
            signUp();
        else
            QObject::connect(&auth, &fenlark::auth::AuthClient::loadedChanged, &auth, signUp);
        auto reader = std::make_shared<fenlark::auth::KeychainSessionStore>(
            QString::fromLatin1(fenlark::app::AppConfig::kApplicationId) + QStringLiteral(".session"));
        auto *poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, window, [&app, reader] {
            if (!app.services()->auth().user() || !app.services()->facade().accounts().size())
                return;
            reader->load([](std::optional<QString> kept) {
                if (kept) {
                    std::printf("%s\n", kFrameLine);
                    std::fflush(stdout);
                    QGuiApplication::quit();
                }
            });
        });
        poll->start(100);
        return QGuiApplication::exec();
    }
    QQuickItem *content = window->contentItem();
    // The window's first frame of any content: until then it is black on the screen.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { step("window-drawn"); });
    fenlark::auth::AuthClient &auth = app.services()->auth();
    const auto steps = [&auth, &app, content] {
        if (auth.isLoaded())
            step("sign-in-known");
        if (app.root()->isSignedIn())
            step("signed-in");
        if (app.root()->shell())
            step("shell");
        if (find(content, QStringLiteral("dashboardContent")))
            step("dashboard-page");
        if (!app.services()->facade().accounts().empty())
            step("data");
    };
    QObject::connect(window, &QQuickWindow::afterAnimating, window, steps);
    QObject::connect(&auth, &fenlark::auth::AuthClient::loadedChanged, window, steps);
    if (mode == QLatin1String("welcome"))
        reportFirstFrame(window, [content] { return find(content, QStringLiteral("welcome")) != nullptr; });
    else
        reportFirstFrame(window, [content, &app] {
            return find(content, QStringLiteral("dashboardContent")) != nullptr
                && !app.services()->facade().accounts().empty();
        });
    return QGuiApplication::exec();
}


struct Launcher
{
    QString program;
    QTemporaryDir home;
    QString busAddress;
    // The steps the last launch passed, in milliseconds from its start.
    mutable std::map<std::string, double> steps;
    // The CPU time the last launch's window thread took to its frame, in milliseconds.
    mutable double busy = 0;

    // Milliseconds from the child's start to its line, or a negative number on failure.
    double launch(const char *mode) const
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "FENLARK_DEPLOYMENT_URL"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
        if (busAddress.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        const qint64 started = monotonicNs();
        child.start(program, {QStringLiteral("--child=") + QLatin1String(mode)});
        double elapsed = -1;
        std::map<std::string, double> reached;
        while (elapsed < 0 && child.waitForReadyRead(60000)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line == kFrameLine) {
                    elapsed = double(monotonicNs() - started) / 1e6;
                    break;
                }
                if (line.startsWith(kBusyPrefix))
                    busy = double(line.mid(qsizetype(std::strlen(kBusyPrefix))).toLongLong()) / 1e6;
                if (line.startsWith(kStepPrefix)) {
                    const QList<QByteArray> parts = line.mid(qsizetype(std::strlen(kStepPrefix))).split(' ');
                    if (parts.size() == 2)
                        reached[parts[0].toStdString()] = double(parts[1].toLongLong() - started) / 1e6;
                }
            }
        }
        if (elapsed >= 0)
            steps = std::move(reached);
        if (!child.waitForFinished(30000))
            child.kill();
        if (elapsed < 0)
            std::fprintf(stderr, "%s launch failed:\n%s\n", mode, child.readAllStandardError().constData());
        return elapsed;
    }
};

// Nobody signed in: no keychain, so no sign-in is remembered. Signed in: the keyring's bus.
Launcher *g_signedOut = nullptr;
Launcher *g_signedIn = nullptr;
std::map<std::string, std::vector<double>> g_times;
// Per launch mode, the window thread's CPU time to the frame.
std::map<std::string, std::vector<double>> g_busy;
// Per launch mode, the times of each step.
std::map<std::string, std::map<std::string, std::vector<double>>> g_steps;

void launchBenchmark(benchmark::State &state, const char *mode)
{
    const Launcher *launcher = std::string(mode) == "dashboard" ? g_signedIn : g_signedOut;
    if (!launcher) {
        state.SkipWithError("no Secret Service to remember the sign-in (dbus-daemon and gnome-keyring)");
        return;
    }
    for (auto _ : state) {
        const double ms = launcher->launch(mode);
        if (ms < 0) {
            state.SkipWithError("the launch did not reach its frame");
            return;
        }
        g_times[mode].push_back(ms);
        g_busy[mode].push_back(launcher->busy);
        for (const auto &[name, at] : launcher->steps)
            g_steps[mode][name].push_back(at);
        state.SetIterationTime(ms / 1000.0);
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// Seven launches of each; their medians are compared.
BENCHMARK_CAPTURE(launchBenchmark, empty_window, "empty")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(launchBenchmark, welcome, "welcome")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(launchBenchmark, dashboard, "dashboard")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--child=empty"))
            return runEmptyWindow(argc, argv);
        if (arg.startsWith(QLatin1String("--child=")))
            return runApp(argc, argv, arg.mid(8));
    }
    QCoreApplication application(argc, argv);
    fenlark::testsupport::PrivateSecretService secrets;
    Launcher signedOut;
    signedOut.program = QCoreApplication::applicationFilePath();
    Launcher signedIn;
    signedIn.program = signedOut.program;
    // The first launch makes the embedded backend's database and its demo household; the
    // launches measured are the ones after, as a person's every later start is.
    if (signedOut.launch("welcome") >= 0)
        g_signedOut = &signedOut;
    if (secrets.start().isEmpty()) {
        signedIn.busAddress = secrets.address();
        if (signedIn.launch("signup") >= 0)
            g_signedIn = &signedIn;
    }

    // --prepare: no launches timed; prints the environment of a prepared dashboard launch and
    // keeps its bus and keyring until stdin closes, so one launch can be run under a profiler.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--prepare") == 0) {
            if (!g_signedIn)
                return 1;
            std::printf("HOME=%s DBUS_SESSION_BUS_ADDRESS=%s QT_QPA_PLATFORM=offscreen %s --child=dashboard\n",
                        qPrintable(signedIn.home.path()), qPrintable(signedIn.busAddress), qPrintable(signedIn.program));
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
            return 0;
        }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double empty = median(g_times["empty"]);
    if (empty > 0) {
        std::printf("\nmedian launch to first frame: empty window %.0f ms (its thread busy %.0f ms)\n", empty,
                    median(g_busy["empty"]));
        for (const char *mode : {"welcome", "dashboard"})
            if (!g_times[mode].empty())
                std::printf("  %-9s %.0f ms = %.2fx the empty window (goal: %s)\n", mode, median(g_times[mode]),
                            median(g_times[mode]) / empty, std::string(mode) == "welcome" ? "<= 3x" : "<= 5x");
        for (const char *mode : {"welcome", "dashboard"}) {
            std::vector<std::pair<double, std::string>> order;
            for (const auto &[name, times] : g_steps[mode])
                if (name != "frame") // the launch's own time, printed last
                    order.emplace_back(median(times), name);
            std::sort(order.begin(), order.end());
            if (!order.empty())
                std::printf("  %s, median time of each step:", mode);
            for (const auto &[at, name] : order)
                std::printf(" %s %.0f ms,", name.c_str(), at);
            if (!order.empty())
                std::printf(" frame %.0f ms (the window's thread busy %.0f ms of it)\n", median(g_times[mode]),
                            median(g_busy[mode]));
        }
    }
    return 0;
}
