#pragma once

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

namespace fenlark::records::testing {

// Encodes `value`, decodes the text back and returns the result (checked to succeed).
template<class T>
T roundTripped(const T &value)
{
    const auto text = encode(value);
    EXPECT_TRUE(text.has_value());
    if (!text)
        return T{};
    auto decoded = decode<T>(*text);
    EXPECT_TRUE(decoded.has_value()) << *text << "\n" << decoded.error().message();
    if (!decoded)
        return T{};
    // Encoding is deterministic: the decoded value writes the same text.
    EXPECT_EQ(encode(*decoded), text);
    return std::move(decoded).value();
}

template<class T>
::testing::AssertionResult decodeFailsAt(std::string_view json, DecodeReason reason, std::string_view path)
{
    const auto result = decode<T>(json);
    if (result.has_value())
        return ::testing::AssertionFailure() << "decoded: " << json;
    if (result.error().reason != reason || result.error().path != path)
        return ::testing::AssertionFailure() << "failed as \"" << result.error().message() << "\" instead of at " << path;
    return ::testing::AssertionSuccess();
}

} // namespace fenlark::records::testing
