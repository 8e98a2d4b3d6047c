// The server's side of the protocol: the client's messages as the local server decodes them.
#include "platform/realtime/SyncCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// What one message decodes to must encode to a text that decodes to the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace fenlark::realtime::sync;
    const auto parsed = parseClientMessage(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!parsed)
        return 0;
    const std::string encoded = encode(*parsed);
    const auto again = parseClientMessage(encoded);
    if (!again || encode(*again) != encoded)
        std::abort();
    return 0;
}
