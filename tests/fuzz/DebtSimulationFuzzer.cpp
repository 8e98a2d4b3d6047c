#include "backend/records/RecordCodec.h"
#include "backend/records/RecordType.h"
#include "features/debt/records/DebtSimulation.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using fenlark::debt::DebtSimulation;
namespace records = fenlark::records;

namespace {

// The simulation as the app's calls read it (from the text as it came, and in place).
records::AnyValue read(std::string_view json, bool padded)
{
    std::string error;
    if (!padded)
        return records::recordType<DebtSimulation>().decode(json, false, error);
    const simdjson::padded_string text(json);
    return records::recordType<DebtSimulation>().decode(std::string_view(text.data(), text.size()), true, error);
}

} // namespace

// The app reads a simulation exactly as the record codec decodes it: the same texts refused,
// the same value from the rest, and that value written back reads as itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view json(reinterpret_cast<const char *>(data), size);
    const auto decoded = records::decode<DebtSimulation>(json);
    for (const bool padded : {false, true}) {
        const records::AnyValue value = read(json, padded);
        if (bool(value) != bool(decoded))
            std::abort();
        if (value && !(*static_cast<const DebtSimulation *>(value.get()) == *decoded))
            std::abort();
    }
    if (decoded) {
        const auto text = records::encode(*decoded);
        if (!text)
            std::abort();
        const records::AnyValue again = read(*text, false);
        if (!again || !(*static_cast<const DebtSimulation *>(again.get()) == *decoded))
            std::abort();
    }
    return 0;
}
