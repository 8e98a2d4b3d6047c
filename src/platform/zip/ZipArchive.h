#pragma once

#include "platform/core/Expected.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenlark::zip {

enum class ZipError {
    NotAnArchive,    // no end record, or structures that run past the bytes
    MultipleDisks,
    TooManyEntries,
    BadName,         // absolute, "..", "\", NUL or empty
    RepeatedName,    // the same name twice, letter case ignored
    Overlap,         // two entries share bytes, or an entry runs into the directory
    HeaderMismatch,  // a local header that disagrees with the central directory
    Encrypted,
    UnknownMethod,
    TooLarge,        // past the entry or the total inflate cap
    RatioExceeded,   // inflating far beyond the compressed size
    SizeMismatch,    // more or fewer bytes than declared
    BadCrc,
    BadData,         // a deflate stream zlib refuses
    Cancelled,       // the consumer stopped the read
};

// Caps for untrusted archives; tests lower them.
struct ZipLimits
{
    std::size_t maxEntries = 4096;
    std::uint64_t maxInflatedBytes = 256ull << 20; // all entries read from one archive together
    std::uint64_t ratioFloorBytes = 1ull << 20;    // below this, any ratio is fine (small files compress well)
    std::uint64_t maxRatio = 100;
};

struct ZipEntry
{
    std::string name;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t size = 0;
    std::uint64_t localOffset = 0;
    std::uint64_t dataOffset = 0;
};

// A ZIP archive read from bytes the caller keeps alive. Opening checks the whole directory and
// every local header; reading an entry inflates it in chunks and checks its size and CRC-32.
class ZipArchive
{
public:
    using Sink = std::function<bool(std::string_view chunk)>; // false stops the read

    static Expected<ZipArchive, ZipError> open(std::string_view bytes, const ZipLimits &limits = {});

    const std::vector<ZipEntry> &entries() const { return m_entries; }
    // Part names compare without letter case.
    const ZipEntry *find(std::string_view name) const;

    // The sink sees the entry's bytes before the CRC is checked at the end: a consumer keeps
    // nothing of a read that fails.
    std::optional<ZipError> read(const ZipEntry &entry, const Sink &sink);
    Expected<std::string, ZipError> readAll(const ZipEntry &entry);

private:
    std::optional<ZipError> admit(const ZipEntry &entry) const;
    std::optional<ZipError> checkProgress(const ZipEntry &entry, std::uint64_t produced) const;

    std::string_view m_bytes;
    ZipLimits m_limits;
    std::vector<ZipEntry> m_entries;
    std::unordered_map<std::string, std::size_t> m_byFoldedName;
    std::uint64_t m_inflated = 0;
};

std::string foldZipName(std::string_view name);

} // namespace fenlark::zip
