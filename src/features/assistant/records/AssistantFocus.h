#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace fenlark::assistant {

// What the next question is about. Only the kind and the id travel; the label is the chip's.
struct AssistantFocus
{
    enum class Kind { Transaction, Category, Account, Recurring, Goal };

    Kind kind = Kind::Transaction;
    QString id;
    QString label;

    bool operator==(const AssistantFocus &) const = default;

    // The wire value of a kind, and the kind of a wire value (none for any other text).
    static std::string_view wireName(Kind kind);
    static std::optional<Kind> kindNamed(std::string_view name);
};

} // namespace fenlark::assistant
