#pragma once

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A fuzz input read as a sequence of text frames, one a line.
inline std::vector<std::string_view> framesOf(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string_view> frames;
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        frames.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return frames;
}

// The Qt objects under test want an application; the corpus replay has one already.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}
