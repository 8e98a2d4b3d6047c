#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The texts of the recurring page's two confirmations and of the toasts that report them.
// `toChange` is none while the impact of a category change is not known yet.
namespace fenlark::recurring::confirmtext {

// The fixed texts, translated.
QString keepTracking();
QString stopTracking();
QString stopMessage();
QString stoppedTitle();
QString stopFailedTitle();
QString cancel();
QString futureOnly();
QString categoryFailedTitle();
// The failure description when the error has none a person can read.
QString tryAgain();

QString stopTitle(const QString &seriesName);
QString stoppedDescription(const QString &seriesName);

QString categoryTitle(const QString &seriesName, const QString &categoryName);
// What moving the series means, then what it does to its past transactions.
QString categoryMessage(const QString &categoryName, std::optional<std::int64_t> toChange);
QString impactDetail(std::optional<std::int64_t> toChange);
QString alsoUpdateTitle(std::optional<std::int64_t> toChange);

QString categorySetTitle(const QString &categoryName);
QString categorySetDescription(bool applyToHistory, std::int64_t updatedCount);

} // namespace fenlark::recurring::confirmtext
