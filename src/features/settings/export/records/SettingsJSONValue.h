#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fenlark::settings {

struct SettingsJSONValue;

// An object's fields in one vector, sorted by key: the order the backup writes them in. A page of
// a thousand rows holds a thousand of these, so each is one allocation, not one per field.
class SettingsJSONFields
{
public:
    using value_type = std::pair<std::string, SettingsJSONValue>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    // Defined below, once a field's value is a whole type: clang does not take them sooner.
    SettingsJSONFields();
    SettingsJSONFields(const SettingsJSONFields &);
    SettingsJSONFields(SettingsJSONFields &&) noexcept;
    SettingsJSONFields &operator=(const SettingsJSONFields &);
    SettingsJSONFields &operator=(SettingsJSONFields &&) noexcept;
    ~SettingsJSONFields();
    SettingsJSONFields(std::initializer_list<value_type> fields);

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;
    std::size_t size() const;
    bool empty() const;

    iterator find(std::string_view key);
    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const;
    // The value under `key`, made null when there is none.
    SettingsJSONValue &operator[](std::string_view key);
    void insert_or_assign(std::string key, SettingsJSONValue value);

    // For decoding: fields taken in the document's order, then put in key order once; of a key
    // given twice, the last one stays.
    void reserve(std::size_t count);
    void append(std::string key, SettingsJSONValue value);
    void sortByKey();

    bool operator==(const SettingsJSONFields &other) const;

private:
    std::vector<value_type> m_fields;
};

// One JSON value of the export payload, kept whole: the backend's tables pass through to the
// backup as they came. Object keys are kept sorted, which is the order the backup writes.
struct SettingsJSONValue
{
    using Null = std::monostate;
    using Array = std::vector<SettingsJSONValue>;
    using Object = SettingsJSONFields;

    std::variant<Null, bool, double, std::string, Array, Object> value;

    bool operator==(const SettingsJSONValue &) const = default;

    bool isNull() const { return std::holds_alternative<Null>(value); }
    const Object *object() const { return std::get_if<Object>(&value); }
    Object *object() { return std::get_if<Object>(&value); }
    const Array *array() const { return std::get_if<Array>(&value); }
    // The value under `key` of an object; none for other values and missing keys.
    const SettingsJSONValue *find(const std::string &key) const;
};

// Defined here, where a field's value is a whole type.
inline SettingsJSONFields::SettingsJSONFields() = default;
inline SettingsJSONFields::SettingsJSONFields(const SettingsJSONFields &) = default;
inline SettingsJSONFields::SettingsJSONFields(SettingsJSONFields &&) noexcept = default;
inline SettingsJSONFields &SettingsJSONFields::operator=(const SettingsJSONFields &) = default;
inline SettingsJSONFields &SettingsJSONFields::operator=(SettingsJSONFields &&) noexcept = default;
inline SettingsJSONFields::~SettingsJSONFields() = default;
inline SettingsJSONFields::iterator SettingsJSONFields::begin() { return m_fields.begin(); }
inline SettingsJSONFields::iterator SettingsJSONFields::end() { return m_fields.end(); }
inline SettingsJSONFields::const_iterator SettingsJSONFields::begin() const { return m_fields.begin(); }
inline SettingsJSONFields::const_iterator SettingsJSONFields::end() const { return m_fields.end(); }
inline std::size_t SettingsJSONFields::size() const { return m_fields.size(); }
inline bool SettingsJSONFields::empty() const { return m_fields.empty(); }
inline bool SettingsJSONFields::contains(std::string_view key) const { return find(key) != end(); }
inline void SettingsJSONFields::reserve(std::size_t count) { m_fields.reserve(count); }

inline constexpr const char *kUnsupportedExportValue = "Unsupported JSON value in export payload.";

} // namespace fenlark::settings
