#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fenlark::xlsx::test {

// The bytes of one committed fixture.
inline std::string fixture(const std::string &name)
{
    std::ifstream file(std::filesystem::path(FENLARK_XLSX_FIXTURES) / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace fenlark::xlsx::test
