// The client's side of the protocol: the server's messages as it decodes them, and a sync
// engine fed a sequence of them (one a line) with queries, a mutation and an action in flight.
#include "FuzzFrames.h"

#include "platform/realtime/SyncCodec.h"
#include "platform/realtime/SyncEngine.h"


#include <cstdlib>

namespace {

using namespace fenlark::realtime;

// Timers that never fire: reconnects and refreshes are not part of this.
struct NoTimers : TimerSource {
    std::unique_ptr<Handle> start(std::chrono::milliseconds, std::function<void()>) override
    {
        return std::make_unique<Handle>();
    }
};

// What one message decodes to must encode to a text that decodes to the same.
void checkRoundTrip(std::string_view text)
{
    const auto parsed = sync::parseServerMessage(text);
    if (!parsed)
        return;
    const std::string encoded = sync::encode(*parsed);
    const auto again = sync::parseServerMessage(encoded);
    if (!again || sync::encode(*again) != encoded)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();

    checkRoundTrip(std::string_view(reinterpret_cast<const char *>(data), size));

    ClientOptions options;
    options.nowMs = [] { return std::int64_t(1700000000000); };
    options.random = [] { return 0.5; };
    options.timers = std::make_shared<NoTimers>();
    SyncEngine engine(*SyncEngine::syncUrlFor(QUrl(QStringLiteral("http://127.0.0.1:1"))), options, {});
    engine.setAuthToken(std::string("a.b.c"), 1);
    for (const char *path : {"accounts:getAccounts", "transactions:getTransactions", "categories:list"})
        engine.addQuery(path, "{}", [](const auto &) {});
    engine.mutation("transactions:updateTransaction", "{}", [](auto) {});
    engine.action("auth:getSession", "{}", [](auto) {});
    for (const std::string_view frame : framesOf(data, size))
        engine.receiveText(frame);
    return 0;
}
