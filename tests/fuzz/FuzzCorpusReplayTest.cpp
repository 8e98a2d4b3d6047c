#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

// Runs the fuzz target over every seed of its committed corpus; a crash, a sanitizer report
// or a broken invariant (the target aborts) fails the test.
TEST(FuzzCorpusReplayTest, EverySeedRunsCleanly)
{
    const std::filesystem::path corpus(FENLARK_FUZZ_CORPUS);
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    std::vector<std::filesystem::path> seeds;
    for (const auto &entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    }
    ASSERT_FALSE(seeds.empty());
    for (const auto &seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::ifstream file(seed, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
    }
}

} // namespace
