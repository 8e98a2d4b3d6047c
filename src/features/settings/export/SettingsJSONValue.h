#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fenlark::settings {

// One JSON value of the export payload, kept whole: the backend's tables pass through to the
// backup as they came. Object keys are kept sorted, which is the order the backup writes.
struct SettingsJSONValue
{
    using Null = std::monostate;
    using Array = std::vector<SettingsJSONValue>;
    using Object = std::map<std::string, SettingsJSONValue>;

    std::variant<Null, bool, double, std::string, Array, Object> value;

    bool operator==(const SettingsJSONValue &) const = default;

    bool isNull() const { return std::holds_alternative<Null>(value); }
    const Object *object() const { return std::get_if<Object>(&value); }
    Object *object() { return std::get_if<Object>(&value); }
    const Array *array() const { return std::get_if<Array>(&value); }
    // The value under `key` of an object; none for other values and missing keys.
    const SettingsJSONValue *find(const std::string &key) const;
};

inline constexpr const char *kUnsupportedExportValue = "Unsupported JSON value in export payload.";

} // namespace fenlark::settings
