// Each settings category drawn from its click in the navigation: the settings page in a window
// (1440 × 900 less the sidebar, the software renderer, as the view tests draw) over the facade
// on a fake client, with 500 tags, 25 bank links, and a household of 25 members and 25
// invitations. Each click is timed to the first frame that shows its category, beside the
// window thread's CPU time over the same span. Goal: each category within two frames (33 ms).
#include "../../tests/backend/facade/StoreHarness.h"
#include "../../tests/features/settings/HouseholdFakes.h"
#include "../support/OffscreenBenchMain.h"
#include "support/FakeHouseholdAccess.h"
#include "support/FakeTimers.h"
#include "support/QuickViewWindow.h"

#include "features/bankconnections/BankConnectionsFeature.h"
#include "features/settings/SettingsFeature.h"
#include "features/settings/exports/SettingsPanels.h"
#include "features/settings/page/SettingsPageModel.h"
#include "features/support/SupportFeature.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageStoresOwner.h"
#include "shell/ProfileEditor.h"
#include "shell/SessionPageStores.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

using namespace fenlark;

namespace {

using Clock = std::chrono::steady_clock;

// These sizes set how many rows the categories draw; the member limit in overview() is derived
// from the last two.
constexpr int kTags = 500;
constexpr int kLinks = 25;
constexpr int kMembers = 25;
constexpr int kInvitations = 25;
const char *const kProfile = R"({"name":"Ada Lovelace","email":"ada@example.com","_creationTime":1735689600000})";

// The ids and names are numbered and the five colours repeat, so tag 7 gets the third colour.
std::string tagsJson()
{
    static const char *colors[] = {"#EF4444", "#22C55E", "#3B82F6", "#F59E0B", "#8B5CF6"};
    std::string out = "[";
    for (int i = 0; i < kTags; ++i)
        out += (i ? "," : "") + std::string(R"({"_id":"tag)") + std::to_string(i) + R"(","name":"Tag number )" + std::to_string(i)
            + R"(","color":")" + colors[i % 5] + R"("})";
    return out + "]";
}

// The five statuses repeat over the 25 links: 15 are active, 5 need a login and 5 are
// disconnected. Each link was last synced an hour before the one ahead of it.
std::string linksJson()
{
    static const char *statuses[] = {"active", "active", "login_required", "active", "disconnected"};
    std::string out = "[";
    for (int i = 0; i < kLinks; ++i)
        out += (i ? "," : "") + std::string(R"({"itemId":"item)") + std::to_string(i) + R"(","institutionName":"Bank )" + std::to_string(i)
            + R"(","status":")" + statuses[i % 5] + R"(","connectedByUserId":"user_1","createdAt":1700000000000,"lastSyncedAt":)"
            + std::to_string(1'765'000'000'000LL - i * 3'600'000LL) + "}";
    return out + "]";
}

// Builds a household that is exactly full: the limit of 50 is its 25 members plus its 25
// invitations. The current user is its owner and may manage members.
household::TeamOverview overview()
{
    household::TeamOverview o;
    o.organization.clerkOrgId = records::Text("org1");
    o.organization.name = records::Text("The bench household");
    o.organization.canManageMembers = true;
    o.organization.isCurrentUserOwner = true;
    o.organization.currentUserRole = records::Text("org:admin");
    o.organization.memberLimit = kMembers + kInvitations;
    for (int i = 0; i < kMembers; ++i) {
        household::TeamMember m;
        // Ids count from 1 while names count from 0, so "Member 0" is user_1, the owner and the
        // user the bank links name as their connector. Roles cycle through admin, member and
        // viewer, which makes the owner an admin, as the current user's role above says.
        m.clerkUserId = records::Text(i ? "user_" + std::to_string(i + 1) : std::string("user_1"));
        m.role = records::Text(i % 3 == 2 ? "org:viewer" : i % 3 == 1 ? "org:member" : "org:admin");
        m.isOwner = i == 0;
        m.name = records::Text("Member " + std::to_string(i));
        m.email = records::Text("member" + std::to_string(i) + "@example.com");
        o.members.push_back(m);
    }
    for (int i = 0; i < kInvitations; ++i) {
        household::TeamInvitation invitation;
        invitation.clerkInvitationId = records::Text("inv" + std::to_string(i));
        invitation.emailAddress = records::Text("invited" + std::to_string(i) + "@example.com");
        invitation.role = records::Text(i % 2 ? "org:viewer" : "org:member");
        invitation.status = records::Text("pending");
        o.invitations.push_back(invitation);
    }
    return o;
}

// Every member store the household category makes knows the household at once: the worst case,
// all rows drawn in the click's frame.
class KnownHousehold : public settings::testing::FakeHouseholdSettings
{
public:
    // Each call makes a new team and gives it the overview before handing it over, so the category
    // has no loading state to draw first.
    std::unique_ptr<household::HouseholdTeam> makeTeam() override
    {
        auto team = std::make_unique<settings::testing::FakeHouseholdTeam>();
        team->setOverview(overview());
        return team;
    }
};

// Carries the same name and address as kProfile. A rename calls back at once, inside the call,
// without an error and changes nothing.
class FixedProfile : public shell::ProfileEditor
{
public:
    QString firstName() const override { return QStringLiteral("Ada"); }
    QString lastName() const override { return QStringLiteral("Lovelace"); }
    QString email() const override { return QStringLiteral("ada@example.com"); }
    void rename(const QString &, const QString &, Done done) override { done(std::nullopt); }
};

// Counts only the thread that calls it, so both readings of a span must be taken on the window's
// thread.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Holds the whole app around the settings page: the fake backend, the features, the shell and the
// window. The constructor builds them and visits each category once; after that click() can be
// called any number of times.
struct Page
{
    Page()
    {
        s.h.signInAndArm();
        // The features and the fakes they need are registered before the shell is made, since the
        // shell is handed the registry.
        settings::registerSettings(features);
        support::registerSupport(features);
        bankconnections::registerBankConnections(features);
        features.provide<shell::ProfileEditor>(profile);
        features.provide<household::HouseholdAccess>(access);
        features.provide<household::HouseholdSettings>(households);
        shell::AuthenticatedShell::Dependencies d;
        d.backend = s.h.facade.get();
        d.features = &features;
        d.timers = std::make_shared<fenlark::testing::FakeTimers>();
        shellObject = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        shellObject->setAccountUser(QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.com"));
        shellObject->pageStoresOwner()->switchOrganization(QStringLiteral("org1"));
        // The window is 1,200 wide: the 1,440 of the full window less 240 for the sidebar.
        view = std::make_unique<fenlark::testing::QuickViewWindow>(
            "import Fenlark.Settings\nSettingsShellPage {}\n",
            QVariantMap{{QStringLiteral("shell"), QVariant::fromValue<QObject *>(shellObject.get())},
                        {QStringLiteral("stores"), QVariant::fromValue<QObject *>(shellObject->stores())},
                        {QStringLiteral("panels"), QVariant::fromValue<QObject *>(features.provided().get<settings::SettingsPanels>())}},
            QSize(1440 - 240, 900), QString());
        // Runs after each frame and notes the time of the first one in which the awaited item
        // exists. With nothing awaited, or once a time is set, frames are ignored, so later ones
        // can't move the mark.
        QObject::connect(&view->window, &QQuickWindow::frameSwapped, [this] {
            if (!awaited.isEmpty() && !drawnAt && view->find(awaited))
                drawnAt = Clock::now();
        });
        s.pump();
        answer("users:getCurrentProfile", kProfile);
        answer("tags:getTags", tagsJson());
        // Each category once, so that every store it starts has its answer before the timing.
        for (const char *key : {"preferences", "household", "data", "tags", "access", "deletion", "account"}) {
            // The order matters at its end: "account" comes last, so the page is left on the
            // category most benchmarks start from. Each round offers both answers below, whichever
            // category asked for them.
            model()->selectCategory(QString::fromLatin1(key));
            s.pump();
            answer("plaid:getConnections", linksJson());
            answer("investmentActivity:getInvestmentSettings", R"({"countInvestmentIncome":true})");
            fenlark::testing::QuickViewWindow::settle();
        }
    }

    // Sends an answer only while its query is live, so callers may offer one that no store has
    // asked for.
    void answer(const std::string &name, const std::string &json)
    {
        if (s.h.live(name))
            s.send(name, json);
    }

    settings::SettingsPageModel *model() const { return view->root()->property("model").value<settings::SettingsPageModel *>(); }

    // From the click on the category's row in the navigation to the end of the first frame
    // drawn with its view in place: wall and this thread's CPU, in milliseconds; none if it
    // never showed. A frame may be drawn while the click is still handled.
    std::optional<std::pair<double, double>> click(const QString &key)
    {
        // Without the row nothing has been armed yet, so this return leaves the state as it was.
        QQuickItem *row = view->find(QStringLiteral("settingsNavRow_") + key);
        if (!row)
            return std::nullopt;
        // The item's name is built from the key, "settings-tags-category" for tags. Name and mark
        // are both set before the click, or a frame drawn during it would be missed or an old time
        // taken for the new one.
        awaited = QStringLiteral("settings-%1-category").arg(key);
        drawnAt.reset();
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        view->click(row);
        const auto deadline = start + std::chrono::seconds(60);
        // Sleeps until an event arrives instead of spinning, which would add to the CPU figure. If
        // the click itself drew the frame, the loop is not entered.
        while (!drawnAt && Clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        awaited.clear();
        if (!drawnAt)
            return std::nullopt;
        // The wall time ends at the frame, while the CPU time is read only now, so it also holds
        // what the thread did between the frame and this line.
        return std::pair(std::chrono::duration<double, std::milli>(*drawnAt - start).count(), threadCpuMs() - cpuStart);
    }

    // The order of the members is the order of their lifetimes: the shell points at the facade and
    // the registry, and the view at the shell, so each is declared after what it uses and
    // destroyed before it.
    backend::testing::StoreHarness s;
    FixedProfile profile;
    fenlark::testing::FakeHouseholdAccess access;
    KnownHousehold households;
    shell::FeatureRegistry features;
    std::unique_ptr<shell::AuthenticatedShell> shellObject;
    std::unique_ptr<fenlark::testing::QuickViewWindow> view;
    QString awaited;
    std::optional<Clock::time_point> drawnAt;
};

// Made on first use and gone before the application.
std::unique_ptr<Page> g_page;

// One page serves all the benchmarks, so its costly set-up runs once, outside the timed clicks.
// The first call has to come while the application exists, as it opens a window.
Page &page()
{
    if (!g_page)
        g_page = std::make_unique<Page>();
    return *g_page;
}

// Takes a copy, so sorting leaves the caller's order alone. Five values give the third; an even
// count gives the upper of the middle two, and none gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Five clicks on the category, each from another one; the counters are their medians.
void BM_CategoryDrawn(benchmark::State &state, const char *key, const char *from)
{
    Page &p = page();
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        // After the first iteration the page stands on the category under test, so it is clicked
        // back each time. That click isn't timed: only the value passed to SetIterationTime
        // counts.
        if (p.model()->categoryKey() != QLatin1String(from) && !p.click(QString::fromLatin1(from)))
            return state.SkipWithError("the category before did not show");
        // Lets the drawing left over from the category before finish, so that it doesn't fall into
        // the timed click.
        fenlark::testing::QuickViewWindow::settle();
        const auto drawn = p.click(QString::fromLatin1(key));
        if (!drawn)
            return state.SkipWithError("the category did not show");
        // The library takes seconds, while click() gives milliseconds. The time it reports is a
        // mean over the iterations, unlike the median counters below.
        state.SetIterationTime(drawn->first / 1000);
        wall.push_back(drawn->first);
        cpu.push_back(drawn->second);
        fenlark::testing::QuickViewWindow::settle();
    }
    state.counters["drawn_ms"] = median(wall);
    state.counters["cpu_ms"] = median(cpu);
}

// The key is written without quotes because it serves twice, as the benchmark's name and, turned
// into a string, as the category's key; it must match the page's own spelling.
#define CATEGORY(key, from)                                                                                                                \
    BENCHMARK_CAPTURE(BM_CategoryDrawn, key, #key, from)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond)
// Starts from another category than the rest, since a click on the one already shown would change
// nothing.
CATEGORY(account, "deletion");
CATEGORY(preferences, "account");
CATEGORY(household, "account");
CATEGORY(data, "account");
CATEGORY(tags, "account");
CATEGORY(access, "account");
CATEGORY(deletion, "account");

} // namespace

// The callback drops the page while the application still exists; left to static destruction, its
// window would go only after main had returned.
int main(int argc, char **argv)
{
    return fenlark::bench::runOffscreen(argc, argv, [] { g_page.reset(); });
}
