#include "platform/zip/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace fenlark::zip {

namespace {

constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint32_t End64Signature = 0x06064b50;
constexpr std::uint32_t End64LocatorSignature = 0x07064b50;
constexpr std::size_t EndSize = 22;
constexpr std::size_t CentralSize = 46;
constexpr std::size_t LocalSize = 30;
constexpr std::uint16_t FlagEncrypted = 0x0001;
constexpr std::uint16_t FlagDataDescriptor = 0x0008;
constexpr std::uint16_t FlagStrongEncryption = 0x0040;
constexpr std::uint16_t FlagMaskedDirectory = 0x2000;
constexpr std::uint16_t MethodStored = 0;
constexpr std::uint16_t MethodDeflated = 8;
constexpr std::uint16_t MethodAes = 99;
constexpr std::uint32_t Max32 = 0xffffffffu;
constexpr std::uint16_t Max16 = 0xffffu;

// Little-endian reads that fail instead of running past the bytes.
class Reader
{
public:
    explicit Reader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }
    bool has(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }
    std::uint64_t le(std::uint64_t offset, int width) const
    {
        std::uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[offset + i]);
        return value;
    }
    std::uint16_t u16(std::uint64_t offset) const { return static_cast<std::uint16_t>(le(offset, 2)); }
    std::uint32_t u32(std::uint64_t offset) const { return static_cast<std::uint32_t>(le(offset, 4)); }
    std::uint64_t u64(std::uint64_t offset) const { return le(offset, 8); }
    std::string_view slice(std::uint64_t offset, std::uint64_t length) const { return m_bytes.substr(offset, length); }

private:
    std::string_view m_bytes;
};

bool nameIsSafe(std::string_view name)
{
    if (name.empty() || name.front() == '/')
        return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    // A drive letter makes a name absolute on the systems that know them.
    if (name.size() >= 2 && name[1] == ':')
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

struct Zip64Fields
{
    std::uint64_t *size;
    std::uint64_t *compressedSize;
    std::uint64_t *offset; // null in a local header
};

// Sizes and offset that did not fit 32 bits come from the ZIP64 extra field, in this order.
bool readZip64Extra(std::string_view extra, bool wantSize, bool wantCompressed, bool wantOffset, Zip64Fields fields)
{
    const Reader reader(extra);
    std::uint64_t at = 0;
    while (reader.has(at, 4)) {
        const std::uint16_t id = reader.u16(at);
        const std::uint16_t length = reader.u16(at + 2);
        if (!reader.has(at + 4, length))
            return false;
        if (id == 0x0001) {
            std::uint64_t field = at + 4;
            const std::uint64_t end = field + length;
            auto take = [&](bool wanted, std::uint64_t *target) {
                if (!wanted)
                    return true;
                if (field + 8 > end)
                    return false;
                *target = reader.u64(field);
                field += 8;
                return true;
            };
            return take(wantSize, fields.size) && take(wantCompressed, fields.compressedSize)
                && (fields.offset == nullptr || take(wantOffset, fields.offset));
        }
        at += 4 + length;
    }
    return !wantSize && !wantCompressed && !wantOffset;
}

} // namespace

std::string foldZipName(std::string_view name)
{
    std::string folded(name);
    for (char &c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

Expected<ZipArchive, ZipError> ZipArchive::open(std::string_view bytes, const ZipLimits &limits)
{
    const Reader reader(bytes);
    if (bytes.size() < EndSize)
        return Unexpected(ZipError::NotAnArchive);

    // The end record is the last one whose comment reaches exactly to the end of the bytes.
    std::optional<std::uint64_t> endAt;
    const std::uint64_t lowest = bytes.size() > EndSize + Max16 ? bytes.size() - EndSize - Max16 : 0;
    for (std::uint64_t at = bytes.size() - EndSize + 1; at-- > lowest;) {
        if (reader.u32(at) == EndSignature && at + EndSize + reader.u16(at + 20) == bytes.size()) {
            endAt = at;
            break;
        }
    }
    if (!endAt)
        return Unexpected(ZipError::NotAnArchive);

    std::uint64_t disk = reader.u16(*endAt + 4);
    std::uint64_t directoryDisk = reader.u16(*endAt + 6);
    std::uint64_t entriesHere = reader.u16(*endAt + 8);
    std::uint64_t entryCount = reader.u16(*endAt + 10);
    std::uint64_t directorySize = reader.u32(*endAt + 12);
    std::uint64_t directoryOffset = reader.u32(*endAt + 16);
    std::uint64_t directoryLimit = *endAt; // the directory ends before the end records

    if (entryCount == Max16 || entriesHere == Max16 || directorySize == Max32 || directoryOffset == Max32) {
        if (*endAt < 20 || reader.u32(*endAt - 20) != End64LocatorSignature)
            return Unexpected(ZipError::NotAnArchive);
        const std::uint64_t end64At = reader.u64(*endAt - 20 + 8);
        if (reader.u32(*endAt - 20 + 16) > 1)
            return Unexpected(ZipError::MultipleDisks);
        if (end64At > *endAt - 20 || !reader.has(end64At, 56) || reader.u32(end64At) != End64Signature)
            return Unexpected(ZipError::NotAnArchive);
        disk = reader.u32(end64At + 16);
        directoryDisk = reader.u32(end64At + 20);
        entriesHere = reader.u64(end64At + 24);
        entryCount = reader.u64(end64At + 32);
        directorySize = reader.u64(end64At + 40);
        directoryOffset = reader.u64(end64At + 48);
        directoryLimit = end64At;
    }
    if (disk != 0 || directoryDisk != 0 || entriesHere != entryCount)
        return Unexpected(ZipError::MultipleDisks);
    if (entryCount > limits.maxEntries)
        return Unexpected(ZipError::TooManyEntries);
    if (directoryOffset > directoryLimit || directorySize > directoryLimit - directoryOffset)
        return Unexpected(ZipError::NotAnArchive);

    ZipArchive archive;
    archive.m_bytes = bytes;
    archive.m_limits = limits;
    archive.m_entries.reserve(entryCount);

    std::uint64_t at = directoryOffset;
    const std::uint64_t directoryEnd = directoryOffset + directorySize;
    for (std::uint64_t i = 0; i < entryCount; ++i) {
        if (at + CentralSize > directoryEnd || reader.u32(at) != CentralSignature)
            return Unexpected(ZipError::NotAnArchive);
        ZipEntry entry;
        entry.flags = reader.u16(at + 8);
        entry.method = reader.u16(at + 10);
        entry.crc = reader.u32(at + 16);
        entry.compressedSize = reader.u32(at + 20);
        entry.size = reader.u32(at + 24);
        const std::uint16_t nameLength = reader.u16(at + 28);
        const std::uint16_t extraLength = reader.u16(at + 30);
        const std::uint16_t commentLength = reader.u16(at + 32);
        const std::uint16_t startDisk = reader.u16(at + 34);
        entry.localOffset = reader.u32(at + 42);
        const std::uint64_t recordEnd = at + CentralSize + nameLength + extraLength + commentLength;
        if (recordEnd > directoryEnd)
            return Unexpected(ZipError::NotAnArchive);
        entry.name = std::string(reader.slice(at + CentralSize, nameLength));
        const std::string_view extra = reader.slice(at + CentralSize + nameLength, extraLength);
        if (!readZip64Extra(extra, entry.size == Max32, entry.compressedSize == Max32, entry.localOffset == Max32,
                {&entry.size, &entry.compressedSize, &entry.localOffset}))
            return Unexpected(ZipError::NotAnArchive);
        if (startDisk != 0 && startDisk != Max16)
            return Unexpected(ZipError::MultipleDisks);
        at = recordEnd;

        if ((entry.flags & (FlagEncrypted | FlagStrongEncryption | FlagMaskedDirectory)) || entry.method == MethodAes)
            return Unexpected(ZipError::Encrypted);
        if (entry.method != MethodStored && entry.method != MethodDeflated)
            return Unexpected(ZipError::UnknownMethod);
        if (entry.method == MethodStored && entry.size != entry.compressedSize)
            return Unexpected(ZipError::SizeMismatch);
        if (!nameIsSafe(entry.name))
            return Unexpected(ZipError::BadName);
        if (!archive.m_byFoldedName.emplace(foldZipName(entry.name), archive.m_entries.size()).second)
            return Unexpected(ZipError::RepeatedName);

        // The local header must tell the same story as the directory.
        const std::uint64_t local = entry.localOffset;
        if (!reader.has(local, LocalSize) || reader.u32(local) != LocalSignature)
            return Unexpected(ZipError::HeaderMismatch);
        const std::uint16_t localFlags = reader.u16(local + 6);
        const std::uint16_t localMethod = reader.u16(local + 8);
        const std::uint32_t localCrc = reader.u32(local + 14);
        std::uint64_t localCompressed = reader.u32(local + 18);
        std::uint64_t localSize = reader.u32(local + 22);
        const std::uint16_t localNameLength = reader.u16(local + 26);
        const std::uint16_t localExtraLength = reader.u16(local + 28);
        if (!reader.has(local + LocalSize, std::uint64_t(localNameLength) + localExtraLength))
            return Unexpected(ZipError::HeaderMismatch);
        const std::uint16_t checkedFlags = FlagEncrypted | FlagDataDescriptor | FlagStrongEncryption;
        if ((localFlags & checkedFlags) != (entry.flags & checkedFlags) || localMethod != entry.method
            || reader.slice(local + LocalSize, localNameLength) != entry.name)
            return Unexpected(ZipError::HeaderMismatch);
        const std::string_view localExtra = reader.slice(local + LocalSize + localNameLength, localExtraLength);
        if ((localSize == Max32 || localCompressed == Max32)
            && !readZip64Extra(localExtra, localSize == Max32, localCompressed == Max32, false,
                {&localSize, &localCompressed, nullptr}))
            return Unexpected(ZipError::HeaderMismatch);
        // With a data descriptor the local header may leave the CRC and the sizes at zero.
        const bool deferred = entry.flags & FlagDataDescriptor;
        auto agrees = [deferred](std::uint64_t localValue, std::uint64_t centralValue) {
            return localValue == centralValue || (deferred && localValue == 0);
        };
        if (!agrees(localCrc, entry.crc) || !agrees(localSize, entry.size)
            || !agrees(localCompressed, entry.compressedSize))
            return Unexpected(ZipError::HeaderMismatch);
        entry.dataOffset = local + LocalSize + localNameLength + localExtraLength;
        if (entry.compressedSize > directoryOffset || entry.dataOffset > directoryOffset - entry.compressedSize)
            return Unexpected(ZipError::Overlap);
        archive.m_entries.push_back(std::move(entry));
    }

    std::vector<const ZipEntry *> byOffset;
    byOffset.reserve(archive.m_entries.size());
    for (const ZipEntry &entry : archive.m_entries)
        byOffset.push_back(&entry);
    std::sort(byOffset.begin(), byOffset.end(),
        [](const ZipEntry *a, const ZipEntry *b) { return a->localOffset < b->localOffset; });
    for (std::size_t i = 1; i < byOffset.size(); ++i) {
        if (byOffset[i]->localOffset < byOffset[i - 1]->dataOffset + byOffset[i - 1]->compressedSize)
            return Unexpected(ZipError::Overlap);
    }
    return archive;
}

const ZipEntry *ZipArchive::find(std::string_view name) const
{
    const auto found = m_byFoldedName.find(foldZipName(name));
    return found == m_byFoldedName.end() ? nullptr : &m_entries[found->second];
}

std::optional<ZipError> ZipArchive::admit(const ZipEntry &entry) const
{
    if (entry.size > m_limits.maxInflatedBytes - std::min(m_inflated, m_limits.maxInflatedBytes))
        return ZipError::TooLarge;
    return checkProgress(entry, entry.size);
}

std::optional<ZipError> ZipArchive::checkProgress(const ZipEntry &entry, std::uint64_t produced) const
{
    if (produced > entry.size)
        return ZipError::SizeMismatch;
    const std::uint64_t ratio = std::max<std::uint64_t>(m_limits.maxRatio, 1);
    if (produced > m_limits.ratioFloorBytes && produced / ratio > entry.compressedSize)
        return ZipError::RatioExceeded;
    return std::nullopt;
}

std::optional<ZipError> ZipArchive::read(const ZipEntry &entry, const Sink &sink)
{
    if (const auto refused = admit(entry))
        return refused;
    const std::string_view data = m_bytes.substr(entry.dataOffset, entry.compressedSize);
    // Counted up front so that a refused or stopped read still uses up its share.
    m_inflated += entry.size;

    uLong crc = crc32(0, nullptr, 0);
    if (entry.method == MethodStored) {
        constexpr std::size_t Chunk = 1 << 16;
        for (std::size_t at = 0; at < data.size(); at += Chunk) {
            const std::string_view chunk = data.substr(at, Chunk);
            crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk.data()), static_cast<uInt>(chunk.size()));
            if (!sink(chunk))
                return ZipError::Cancelled;
        }
        return crc == entry.crc ? std::nullopt : std::optional(ZipError::BadCrc);
    }

    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return ZipError::BadData;
    struct End
    {
        z_stream *stream;
        ~End() { inflateEnd(stream); }
    } end{&stream};

    std::array<unsigned char, 1 << 16> buffer;
    std::uint64_t consumed = 0;
    std::uint64_t produced = 0;
    constexpr std::uint64_t MaxFeed = 1u << 30;
    for (;;) {
        if (stream.avail_in == 0 && consumed < data.size()) {
            const std::uint64_t feed = std::min<std::uint64_t>(data.size() - consumed, MaxFeed);
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data() + consumed));
            stream.avail_in = static_cast<uInt>(feed);
            consumed += feed;
        }
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return ZipError::BadData;
        const std::size_t got = buffer.size() - stream.avail_out;
        produced += got;
        if (const auto refused = checkProgress(entry, produced))
            return refused;
        if (got > 0) {
            crc = crc32(crc, buffer.data(), static_cast<uInt>(got));
            if (!sink(std::string_view(reinterpret_cast<const char *>(buffer.data()), got)))
                return ZipError::Cancelled;
        }
        if (status == Z_STREAM_END) {
            if (stream.avail_in != 0 || consumed != data.size() || produced != entry.size)
                return ZipError::SizeMismatch;
            break;
        }
        // No progress with all input given: the stream is cut short.
        if (got == 0 && stream.avail_in == 0 && consumed == data.size())
            return ZipError::BadData;
    }
    return crc == entry.crc ? std::nullopt : std::optional(ZipError::BadCrc);
}

Expected<std::string, ZipError> ZipArchive::readAll(const ZipEntry &entry)
{
    std::string out;
    if (const auto refused = admit(entry))
        return Unexpected(*refused);
    out.reserve(entry.size);
    if (const auto failed = read(entry, [&out](std::string_view chunk) {
            out.append(chunk);
            return true;
        }))
        return Unexpected(*failed);
    return out;
}

} // namespace fenlark::zip
