/*
 * Opens archive fixtures shared with the workbook reader's tests and checks the exact ZipError
 * each damaged one gives. Most tests go through a helper that opens the bytes and then reads the
 * entries in turn, so a fault counts the same whether opening or reading finds it. Others check
 * lookup by name, truncated input and a consumer that stops a read.
 */
#include "platform/zip/ZipArchive.h"

#include "platform/xlsx/XlsxFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::zip {
namespace {

using xlsx::test::fixture;

// Opens an archive and reads every entry: the first fault met, if any.
std::optional<ZipError> openAndReadAll(const std::string &bytes, const ZipLimits &limits = {})
{
    auto archive = ZipArchive::open(bytes, limits);
    if (!archive)
        return archive.error();
    for (const ZipEntry &entry : archive.value().entries()) {
        auto read = archive.value().readAll(entry);
        if (!read)
            return read.error();
        // A read that succeeds with the wrong length is a test failure here, not a returned fault,
        // so it cannot pass for one of the faults a table expects.
        if (read.value().size() != entry.size)
            ADD_FAILURE() << entry.name << " read " << read.value().size() << " of " << entry.size;
    }
    return std::nullopt;
}

TEST(ZipArchiveTest, ReadsDeflatedEntriesWithDescriptorsAndZip64)
{
    // The last three are sound archives whose contents the workbook reader refuses.
    for (const char *name : {"cells.xlsx", "sheets.xlsx", "zip64.xlsx", "doctype.xlsx", "relationship-outside.xlsx",
             "entity-in-shared-strings.xlsx"}) {
        SCOPED_TRACE(name);
        const std::string bytes = fixture(name);
        auto archive = ZipArchive::open(bytes);
        ASSERT_TRUE(archive);
        // Part names are found whatever their letter case.
        const ZipEntry *sheet = archive.value().find("XL/Worksheets/Sheet1.XML");
        ASSERT_NE(sheet, nullptr);
        auto text = archive.value().readAll(*sheet);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text.value().starts_with("<?xml")) << text.value();
        EXPECT_TRUE(text.value().ends_with("</worksheet>")) << text.value();
        EXPECT_EQ(openAndReadAll(bytes), std::nullopt);
    }
}

// An empty limit function leaves the default ZipLimits in force.
struct Hostile
{
    const char *file;
    ZipError fault;
    std::function<void(ZipLimits &)> limit = {};
};

TEST(ZipArchiveTest, EachHostileArchiveIsRefusedForItsOwnFault)
{
    // The last three rows use cells.xlsx, which reads without a fault under the default limits, so
    // the lowered limit alone causes the refusal.
    const Hostile cases[] = {
        {"plain.xlsx", ZipError::NotAnArchive},
        {"bad-crc.xlsx", ZipError::BadCrc},
        {"beyond-declared.xlsx", ZipError::SizeMismatch},
        {"bomb-undeclared.xlsx", ZipError::SizeMismatch},
        {"bomb.xlsx", ZipError::RatioExceeded},
        {"headers-disagree.xlsx", ZipError::HeaderMismatch},
        {"encrypted.xlsx", ZipError::Encrypted},
        {"unknown-method.xlsx", ZipError::UnknownMethod},
        {"name-absolute.xlsx", ZipError::BadName},
        {"name-dotdot.xlsx", ZipError::BadName},
        {"name-backslash.xlsx", ZipError::BadName},
        {"name-nul.xlsx", ZipError::BadName},
        {"name-repeated.xlsx", ZipError::RepeatedName},
        {"overlap.xlsx", ZipError::Overlap},
        {"cells.xlsx", ZipError::TooManyEntries, [](ZipLimits &l) { l.maxEntries = 5; }},
        {"cells.xlsx", ZipError::TooLarge, [](ZipLimits &l) { l.maxInflatedBytes = 1000; }},
        {"cells.xlsx", ZipError::RatioExceeded, [](ZipLimits &l) { l.ratioFloorBytes = 100, l.maxRatio = 2; }},
    };
    for (const Hostile &hostile : cases) {
        SCOPED_TRACE(hostile.file);
        // Limits start afresh for each row, so a value lowered for one archive does not carry over
        // to the next.
        ZipLimits limits;
        if (hostile.limit)
            hostile.limit(limits);
        EXPECT_EQ(openAndReadAll(fixture(hostile.file), limits), hostile.fault);
    }
}

TEST(ZipArchiveTest, EveryCutShortArchiveFailsCleanly)
{
    // The loop stops one byte short of the full length, because the whole file is sound. Any fault
    // will do here, since which one is met depends on where the cut falls.
    const std::string bytes = fixture("cells.xlsx");
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_NE(openAndReadAll(bytes.substr(0, length)), std::nullopt) << length;
}

TEST(ZipArchiveTest, AStopFromTheConsumerEndsTheRead)
{
    const std::string bytes = fixture("cells.xlsx");
    auto archive = ZipArchive::open(bytes);
    ASSERT_TRUE(archive);
    const ZipEntry *sheet = archive.value().find("xl/worksheets/sheet1.xml");
    ASSERT_NE(sheet, nullptr);
    // The consumer refuses the first piece it is handed, and the read must report that as
    // Cancelled, not as success.
    EXPECT_EQ(archive.value().read(*sheet, [](std::string_view) { return false; }), ZipError::Cancelled);
}

} // namespace
} // namespace fenlark::zip
