// Section switches in the running app: the app on its own window (offscreen) over a local backend
// holding the generated ten-year household of some 100,000 transactions, on an injected clock. A
// new person signs up, gets the household, and clicks each section of the sidebar in turn. Each
// switch is timed from the click to the first frame drawn with the section's page shown and
// nothing on it still loading (no skeleton), beside an idle frame of the same window measured in
// the same run; the window thread's longest stall over the switch and the quarter second after it
// is printed with it. The first visit of a section and its later visits are apart.
//   page_switch_bench [--rounds=N] [--only=SECTION] [--objects]
// --only repeats the switch from the dashboard to one section, for a profiler. --objects prints
// what each first visit had made by its first frame: objects by type and by the file that made
// them.
#include "app/AppRootController.h"
#include "app/FenlarkApp.h"
#include "localbackend/LocalBackend.h"
#include "LiveBench.h"
#include "support/QuickItemSearch.h"
#include "support/SettledClick.h"

#include "platform/core/Clock.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using fenlark::bench::Clock;
using fenlark::bench::msBetween;
using fenlark::testing::ItemSearch;

namespace {

struct Section
{
    const char *name;
    const char *page;
};

const Section kSections[] = {{"dashboard", "shell-dashboard-page"},       {"review", "shell-review-page"},
                             {"transactions", "shell-transactions-page"}, {"accounts", "shell-accounts-page"},
                             {"investments", "shell-investments-page"},   {"categories", "shell-categories-page"},
                             {"recurring", "shell-recurring-page"},       {"savings", "shell-savings-page"},
                             {"debt", "shell-debt-page"},                 {"analytics", "shell-analytics-page"},
                             {"cashFlow", "shell-cash-flow-page"}};

struct Switch
{
    double drawnMs = -1;
    double stallMs = 0;     // longest late tick of the window's thread, wall
    double stallOwnMs = 0;  // the same less the time it waited for a CPU
};

// The objects under a page, by type (a QML type's name without the engine's suffix) and by the
// file whose component made them.
struct Census
{
    int total = 0;
    std::map<std::string, int> byType, byFile;

    static Census of(QObject *root)
    {
        Census census;
        std::set<QObject *> seen;
        std::vector<QObject *> pending{root};
        while (!pending.empty()) {
            QObject *each = pending.back();
            pending.pop_back();
            if (!each || !seen.insert(each).second)
                continue;
            ++census.total;
            std::string type = each->metaObject()->className();
            if (const auto cut = type.find("_QML"); cut != std::string::npos)
                type.erase(cut);
            ++census.byType[type];
            const QQmlContext *context = qmlContext(each);
            ++census.byFile[context ? context->baseUrl().fileName().toStdString() : std::string("(c++)")];
            for (QObject *child : each->children())
                pending.push_back(child);
            if (auto *item = qobject_cast<QQuickItem *>(each))
                for (QQuickItem *child : item->childItems())
                    pending.push_back(child);
        }
        return census;
    }

    void print(const char *section) const
    {
        const auto top = [](const std::map<std::string, int> &counts) {
            std::vector<std::pair<int, std::string>> sorted;
            for (const auto &[name, count] : counts)
                sorted.emplace_back(count, name);
            std::sort(sorted.rbegin(), sorted.rend());
            sorted.resize(std::min<size_t>(sorted.size(), 20));
            return sorted;
        };
        std::printf("%s: %d objects by its first frame\n  by type:", section, total);
        for (const auto &[count, name] : top(byType))
            std::printf(" %s %d,", name.c_str(), count);
        std::printf("\n  by file:");
        for (const auto &[count, name] : top(byFile))
            std::printf(" %s %d,", name.c_str(), count);
        std::printf("\n");
    }
};

class Run
{
public:
    explicit Run(QQuickWindow &window) : m_window(window)
    {
        // The condition is read before each frame is synchronised, so the frame swapped next is
        // the one that shows what it saw.
        QObject::connect(&m_window, &QQuickWindow::afterAnimating, &m_window, [this] {
            if (m_waiting && !m_readySeen && m_ready())
                m_readySeen = true;
        });
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [this] {
            if (m_waiting && m_readySeen && !m_drawnAt) {
                m_drawnAt = Clock::now();
                if (m_counting && m_page)
                    m_census = Census::of(m_page);
            }
        });
        // An idle scene draws no frame by itself.
        m_poll.setInterval(4);
        QObject::connect(&m_poll, &QTimer::timeout, &m_window, [this] { m_window.update(); });
    }

    QQuickItem *item(const QString &name) const
    {
        return fenlark::testing::findItem(m_window.contentItem(), name, ItemSearch::Shown);
    }

    bool loaded(const char *pageName) const
    {
        QQuickItem *page = item(QString::fromLatin1(pageName));
        return page && !fenlark::testing::findItemWhere(
                           page, [](const QQuickItem &each) { return each.objectName().contains(QLatin1String("skeleton")); },
                           ItemSearch::Shown);
    }

    // From the click on the section's row to the frame that shows its page loaded.
    std::optional<Switch> open(const Section &section)
    {
        QQuickItem *row = item(QStringLiteral("sidebar-row-") + QLatin1String(section.name));
        if (!row)
            return std::nullopt;
        fenlark::bench::StallMeter stalls;
        m_ready = [this, section] {
            m_page = item(QString::fromLatin1(section.page));
            return loaded(section.page);
        };
        m_census.reset();
        m_readySeen = false;
        m_drawnAt.reset();
        m_waiting = true;
        m_poll.start();
        stalls.start();
        const auto start = Clock::now();
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, fenlark::testing::centreInWindow(*row));
        const auto deadline = start + std::chrono::seconds(60);
        while (!m_drawnAt && Clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // What the page still does once it shows stalls the window too.
        const auto tail = Clock::now() + std::chrono::milliseconds(250);
        while (Clock::now() < tail)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const auto figures = stalls.stop();
        m_waiting = false;
        m_poll.stop();
        if (!m_drawnAt)
            return std::nullopt;
        return Switch{msBetween(start, *m_drawnAt), figures.longest, figures.longestOwn};
    }

    // What the last switch's page had made by its first frame, when counting.
    void count(bool on) { m_counting = on; }
    const std::optional<Census> &census() const { return m_census; }

    // An update of the window as it stands to its frame: the floor of any switch.
    double idleFrame()
    {
        m_ready = [] { return true; };
        m_readySeen = false;
        m_drawnAt.reset();
        m_waiting = true;
        const auto start = Clock::now();
        m_window.update();
        while (!m_drawnAt && Clock::now() < start + std::chrono::seconds(10))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        m_waiting = false;
        return m_drawnAt ? msBetween(start, *m_drawnAt) : -1;
    }

private:
    QQuickWindow &m_window;
    QTimer m_poll;
    std::function<bool()> m_ready;
    bool m_waiting = false, m_readySeen = false;
    std::optional<Clock::time_point> m_drawnAt;
    QPointer<QQuickItem> m_page;
    bool m_counting = false;
    std::optional<Census> m_census;
};

bool waitFor(const std::function<bool()> &done, int seconds)
{
    return QTest::qWaitFor(done, seconds * 1000);
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 5;
    QString only;
    bool objects = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--rounds=")))
            rounds = std::max(1, arg.mid(9).toInt());
        else if (arg.startsWith(QLatin1String("--only=")))
            only = arg.mid(7);
        else if (arg == QLatin1String("--objects"))
            objects = true;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir data, home;
    qputenv("HOME", home.path().toUtf8());
    // A fixed moment that runs on, as the app's timers need; the household is made for it.
    const auto clock = std::make_shared<fenlark::platform::ManualClock>(QDateTime(QDate(2025, 3, 15), QTime(12, 0)),
                                                                         fenlark::platform::ManualClock::Motion::Running);
    fenlark::localbackend::LocalBackend::Options options;
    options.dataFolder = data.path();
    options.clock = clock;
    options.demoSize = 23;
    options.demoYears = 10;
    fenlark::localbackend::LocalBackend server(options);
    if (!server.start()) {
        std::fprintf(stderr, "the backend did not start\n");
        return 1;
    }
    qputenv("FENLARK_DEPLOYMENT_URL", server.deploymentUrl().toString().toUtf8());
    int status = 0;
    {
        fenlark::app::FenlarkApp app(fenlark::app::FenlarkApp::Options{clock});
        if (!app.start() || app.engine()->rootObjects().isEmpty())
            return 1;
        auto *window = qobject_cast<QQuickWindow *>(app.engine()->rootObjects().first());
        window->resize(1440, 900);
        Run run(*window);
        const auto click = [&](const char *name) {
            return fenlark::testing::clickWhenSettled([&] { return run.item(QString::fromLatin1(name)); }, 120000);
        };
        const auto fill = [&](const char *name, const char *text) {
            if (QQuickItem *field = run.item(QString::fromLatin1(name)))
                field->setProperty("text", QString::fromLatin1(text));
        };
        std::fprintf(stderr, "signing up and making the household...\n");
        if (!waitFor([&] { return run.item(QStringLiteral("welcome-create-account")) != nullptr; }, 120) || !click("welcome-create-account")
            || !waitFor([&] { return run.item(QStringLiteral("hosted-sign-in-first-name")) != nullptr; }, 60)) {
            std::fprintf(stderr, "the welcome screen did not show\n");
            return 1;
        }
        fill("hosted-sign-in-first-name", "Kai");
        fill("hosted-sign-in-last-name", "Lee");
        fill("hosted-sign-in-email", "kai@example.com");
        fill("hosted-sign-in-password", "correct horse battery");
        if (!click("hosted-sign-in-continue") || !waitFor([&] { return run.loaded("shell-dashboard-page"); }, 900)) {
            std::fprintf(stderr, "the dashboard did not load\n");
            return 1;
        }
        // The shell's entrance and the dashboard's first loads are over.
        QTest::qWait(2000);
        std::fprintf(stderr, "switching sections\n");

        std::vector<const Section *> order;
        for (const Section &section : kSections)
            if (only.isEmpty() || QLatin1String(section.name) == only || &section == &kSections[0])
                order.push_back(&section);
        std::map<std::string, Switch> first;
        std::map<std::string, std::vector<Switch>> later;
        std::vector<double> idle;
        for (int round = 0; round <= rounds; ++round) {
            // The dashboard is shown already: the first round starts from the next section.
            for (const Section *section : order) {
                if (round == 0 && section == &kSections[0])
                    continue;
                run.count(objects && round == 0);
                const auto done = run.open(*section);
                if (run.census())
                    run.census()->print(section->name);
                if (!done) {
                    std::fprintf(stderr, "%s did not show\n", section->name);
                    status = 1;
                    continue;
                }
                if (round == 0)
                    first[section->name] = *done;
                else
                    later[section->name].push_back(*done);
                idle.push_back(run.idleFrame());
            }
        }
        const auto median = [](std::vector<double> v) { return fenlark::bench::median(std::move(v)); };
        const double floor = median(idle);
        std::printf("page switches, 100,000-row household, 1440x900 offscreen; an idle frame of the window: %.1f ms (median)\n", floor);
        std::printf("%-13s %9s %7s %9s | %9s %7s %9s %9s\n", "section", "first ms", "x idle", "stall ms", "later ms", "x idle", "stall ms",
                    "worst ms");
        for (const Section &section : kSections) {
            const auto f = first.find(section.name);
            const auto l = later.find(section.name);
            if (f == first.end() && l == later.end())
                continue;
            std::printf("%-13s", section.name);
            if (f != first.end())
                std::printf(" %9.1f %7.1f %9.1f", f->second.drawnMs, f->second.drawnMs / floor, f->second.stallMs);
            else
                std::printf(" %9s %7s %9s", "-", "-", "-");
            if (l != later.end()) {
                std::vector<double> drawn, stall;
                for (const Switch &s : l->second) {
                    drawn.push_back(s.drawnMs);
                    stall.push_back(s.stallMs);
                }
                std::printf(" | %9.1f %7.1f %9.1f %9.1f", median(drawn), median(drawn) / floor, median(stall),
                            *std::max_element(drawn.begin(), drawn.end()));
            }
            std::printf("\n");
        }
        std::printf("goals: first visit <= 250 ms, later <= 100 ms, no stall over 16 ms (later: medians of %d, worst of them)\n", rounds);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
