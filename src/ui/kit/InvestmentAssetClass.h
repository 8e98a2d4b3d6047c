#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fenlark::ui::kit {

// The asset class of a holding or an allocation entry, in this order; raw texts as the backend
// sends them.
enum class InvestmentAssetClass { Stocks, Funds, Bonds, Cash, Crypto, Other, Unpriced };

inline constexpr std::array<std::string_view, 7> investmentAssetClassRawValues{
    "stocks", "funds", "bonds", "cash", "crypto", "other", "unpriced"};

inline constexpr std::string_view rawValue(InvestmentAssetClass assetClass)
{
    return investmentAssetClassRawValues[static_cast<std::size_t>(assetClass)];
}

// None when the text is none of the seven raw values.
inline constexpr std::optional<InvestmentAssetClass> investmentAssetClassFromRaw(std::string_view raw)
{
    for (std::size_t i = 0; i < investmentAssetClassRawValues.size(); ++i) {
        if (investmentAssetClassRawValues[i] == raw)
            return static_cast<InvestmentAssetClass>(i);
    }
    return std::nullopt;
}

} // namespace fenlark::ui::kit
