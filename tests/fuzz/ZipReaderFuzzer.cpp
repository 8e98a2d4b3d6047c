#include "platform/zip/ZipArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes either fail to open or give entries that each read to exactly their declared size,
// or fail; nothing reads past the bytes or past the caps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    fenlark::zip::ZipLimits limits;
    limits.maxInflatedBytes = 8u << 20;
    auto archive = fenlark::zip::ZipArchive::open(bytes, limits);
    if (!archive)
        return 0;
    for (const fenlark::zip::ZipEntry &entry : archive.value().entries()) {
        if (archive.value().find(entry.name) != &entry)
            std::abort();
        std::uint64_t seen = 0;
        const auto failed = archive.value().read(entry, [&seen](std::string_view chunk) {
            seen += chunk.size();
            return true;
        });
        if ((!failed && seen != entry.size) || seen > entry.size)
            std::abort();
    }
    return 0;
}
