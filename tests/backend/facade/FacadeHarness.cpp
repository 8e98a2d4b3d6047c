/*
 * Builds a facade on fakes and supplies the steps that drive it. Requests are looked up in the
 * client's record, newest first: live() sees queries still subscribed, while call() and calls()
 * see mutations and actions. Answers reach the facade's models once the event loop is pumped by
 * deliver() or drain().
 */
#include "FacadeHarness.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace fenlark::backend::testing {

FacadeHarness::FacadeHarness()
    : client(std::make_shared<FakeBackendClient>())
    , auth(std::make_shared<FakeAuthSource>())
    , timers(std::make_shared<FakeTimers>())
    , settings(std::make_shared<QSettings>(snapshots.dir.filePath(QStringLiteral("facade.ini")), QSettings::IniFormat))
{
    // The scope matches the default user and organization of FakeAuthSource::signIn.
    snapshots.cache->prepare("user_1:org_1");
    FenlarkBackend::Dependencies d;
    d.client = client;
    d.snapshots = snapshots.cache;
    d.auth = auth;
    d.timers = timers;
    d.settings = settings;
    // The clock reads the member on each call, so a test moves time by assigning to now.
    d.now = [this] { return now; };
    d.watchNetworkPath = false;
    facade = std::make_unique<FenlarkBackend>(std::move(d));
}

FacadeHarness::~FacadeHarness() = default;

std::chrono::system_clock::time_point FacadeHarness::day(int year, int month, int dayOfMonth)
{
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(QDateTime(QDate(year, month, dayOfMonth), QTime(12, 0)).toMSecsSinceEpoch()));
}

void FacadeHarness::signInAndArm()
{
    // The user must be there first: an authenticated client without a user counts as signed out.
    auth->signIn(QStringLiteral("user_1"));
    client->auth.send(BackendAuthState::Authenticated);
    deliver();
}

std::optional<FakeBackendClient::Request> FacadeHarness::live(const std::string &name, const std::string &argsPart) const
{
    const auto all = client->requests();
    // An empty argsPart matches any arguments.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->kind == "query" && it->name == name && !*it->cancelled && it->args.find(argsPart) != std::string::npos)
            return *it;
    return std::nullopt;
}

// Cancelled calls are found too, so arguments can be read after the subscription is gone.
std::optional<FakeBackendClient::Request> FacadeHarness::call(const std::string &name) const
{
    const auto all = client->requests();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->kind != "query" && it->name == name)
            return *it;
    return std::nullopt;
}

std::size_t FacadeHarness::calls(const std::string &name) const
{
    std::size_t n = 0;
    for (const auto &r : client->requests())
        n += r.kind != "query" && r.name == name ? 1 : 0;
    return n;
}

void FacadeHarness::answer(const std::string &name, const std::string &json, const std::string &argsPart)
{
    auto request = live(name, argsPart);
    ASSERT_TRUE(request) << name;
    request->answer(json);
    drain();
}

void FacadeHarness::deliver() { QCoreApplication::processEvents(); }

void FacadeHarness::drain()
{
    // One handled event may queue another, so a single pass is not enough; eight passes bound the
    // wait.
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

} // namespace fenlark::backend::testing
