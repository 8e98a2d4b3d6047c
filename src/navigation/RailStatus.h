#pragma once

#include <QString>

#include <optional>

namespace fenlark::navigation {

// The short status that the navigation rail shows next to a section.
struct RailStatus
{
    enum class Tone { Muted, Positive, Negative, Warning };

    QString text;
    Tone tone = Tone::Muted;
    std::optional<QString> label;
    bool flag = false;

    bool operator==(const RailStatus &) const = default;
};

} // namespace fenlark::navigation
