#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fenlark::records {

// The kind of a manually valued asset; travels as the `subtype` text of an "Asset" account.
enum class AssetKind { Home, Vehicle, Other };

inline constexpr std::array<AssetKind, 3> allAssetKinds{AssetKind::Home, AssetKind::Vehicle, AssetKind::Other};

constexpr std::string_view rawValue(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Home: return "home";
    case AssetKind::Vehicle: return "vehicle";
    case AssetKind::Other: return "other";
    }
    return "other";
}

// No value for a text that is not exactly one of the raw values.
constexpr std::optional<AssetKind> assetKindFromRawValue(std::string_view raw)
{
    for (const AssetKind kind : allAssetKinds) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

} // namespace fenlark::records
