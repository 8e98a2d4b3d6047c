/*
 * Keeps an object's fields in one vector, sorted by key and without duplicates, and converts JSON
 * to and from values built on it. The lookups and operator[] use a binary search and so depend on
 * that order; append does not keep it, and sortByKey must run before the next lookup, insertion or
 * comparison. decode works with this pair: it appends an object's fields as they come and sorts
 * once at the end. encode walks the sorted vector, so keys are written in order.
 */
#include "features/settings/export/records/SettingsJSONValueCodec.h"

#include <algorithm>

namespace fenlark::settings {

// The list may come in any order and repeat keys; the last of equal keys wins.
SettingsJSONFields::SettingsJSONFields(std::initializer_list<value_type> fields)
    : m_fields(fields)
{
    sortByKey();
}

SettingsJSONFields::iterator SettingsJSONFields::find(std::string_view key)
{
    const auto it = std::lower_bound(m_fields.begin(), m_fields.end(), key, [](const value_type &field, std::string_view k) { return field.first < k; });
    // lower_bound gives the first key not less than the one sought, which may be a larger one, so
    // equality is checked as well.
    return it != m_fields.end() && it->first == key ? it : m_fields.end();
}

SettingsJSONFields::const_iterator SettingsJSONFields::find(std::string_view key) const
{
    const auto it = std::lower_bound(m_fields.begin(), m_fields.end(), key, [](const value_type &field, std::string_view k) { return field.first < k; });
    return it != m_fields.end() && it->first == key ? it : m_fields.end();
}

SettingsJSONValue &SettingsJSONFields::operator[](std::string_view key)
{
    auto it = std::lower_bound(m_fields.begin(), m_fields.end(), key, [](const value_type &field, std::string_view k) { return field.first < k; });
    if (it == m_fields.end() || it->first != key)
        it = m_fields.insert(it, value_type(std::string(key), SettingsJSONValue{}));
    return it->second;
}

void SettingsJSONFields::insert_or_assign(std::string key, SettingsJSONValue value)
{
    (*this)[key] = std::move(value);
}

void SettingsJSONFields::append(std::string key, SettingsJSONValue value)
{
    // Neither order nor uniqueness is checked here; sortByKey has to follow.
    m_fields.emplace_back(std::move(key), std::move(value));
}

void SettingsJSONFields::sortByKey()
{
    // An insertion sort: a row has a score of fields, and it keeps equal keys in their order
    // without a buffer to allocate.
    for (std::size_t i = 1; i < m_fields.size(); ++i) {
        // A field already in order costs just this one comparison.
        if (!(m_fields[i].first < m_fields[i - 1].first))
            continue;
        value_type moving = std::move(m_fields[i]);
        std::size_t j = i;
        // The strict comparison stops behind an equal key, so b, a1, a2 becomes a1, a2, b; the
        // removal of repeats below needs the later one last.
        for (; j > 0 && moving.first < m_fields[j - 1].first; --j)
            m_fields[j] = std::move(m_fields[j - 1]);
        m_fields[j] = std::move(moving);
    }
    // Of each run of one key, the last given stays.
    const auto sameKey = [](const value_type &a, const value_type &b) { return a.first == b.first; };
    // Equal keys are neighbours by now, so one pass over adjacent pairs finds a repeat.
    if (std::adjacent_find(m_fields.begin(), m_fields.end(), sameKey) == m_fields.end())
        return;
    auto out = m_fields.begin();
    for (auto it = m_fields.begin(); it != m_fields.end();) {
        auto next = it + 1;
        while (next != m_fields.end() && next->first == it->first)
            ++next;
        // next - 1 is the last field of the run. With a1, a2, b, a2 moves to slot 0, b to slot 1,
        // and the spare third slot is erased. The test avoids moving a field onto itself, which
        // could lose its content.
        if (out != next - 1)
            *out = std::move(*(next - 1));
        ++out;
        it = next;
    }
    m_fields.erase(out, m_fields.end());
}

bool SettingsJSONFields::operator==(const SettingsJSONFields &other) const
{
    // Compares position by position, which ignores the order of insertion only because both sides
    // are sorted.
    return m_fields == other.m_fields;
}

// The pointer leads into the object's vector, so adding a field to that object can invalidate it.
const SettingsJSONValue *SettingsJSONValue::find(const std::string &key) const
{
    const Object *fields = object();
    if (!fields)
        return nullptr;
    const auto it = fields->find(key);
    return it == fields->end() ? nullptr : &it->second;
}

} // namespace fenlark::settings

namespace fenlark::records::detail {

using settings::SettingsJSONValue;

bool ValueCodec<SettingsJSONValue>::decode(simdjson::dom::element element, SettingsJSONValue &out, DecodeContext &context)
{
    switch (element.type()) {
    case simdjson::dom::element_type::NULL_VALUE:
        out.value = SettingsJSONValue::Null{};
        return true;
    case simdjson::dom::element_type::BOOL:
        out.value = bool(element.get_bool().value_unsafe());
        return true;
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE: {
        double number = 0;
        // Integers are converted as well, so above 2^53 neighbouring ones can end as the same
        // double.
        if (element.get_double().get(number) != simdjson::SUCCESS)
            return context.fail(DecodeReason::WrongKind, settings::kUnsupportedExportValue);
        out.value = number;
        return true;
    }
    case simdjson::dom::element_type::STRING:
        out.value = std::string(element.get_string().value_unsafe());
        return true;
    case simdjson::dom::element_type::ARRAY: {
        SettingsJSONValue::Array items;
        std::size_t index = 0;
        // Held in a local: a range-for over value_unsafe() of a temporary result dangles.
        const simdjson::dom::array array = element.get_array().value_unsafe();
        // Makes room up front, so that a growing list need not move values already decoded.
        items.reserve(array.size());
        for (const simdjson::dom::element item : array) {
            // The element is decoded in place. On failure the partial list is dropped, and the
            // index joins the error's path while the calls unwind, inner levels first.
            if (!decode(item, items.emplace_back(), context)) {
                context.pushIndex(index);
                return false;
            }
            ++index;
        }
        out.value = std::move(items);
        return true;
    }
    case simdjson::dom::element_type::OBJECT: {
        SettingsJSONValue::Object fields;
        const simdjson::dom::object object = element.get_object().value_unsafe();
        fields.reserve(object.size());
        for (const auto field : object) {
            SettingsJSONValue item;
            if (!decode(field.value, item, context)) {
                context.pushKey(field.key);
                return false;
            }
            fields.append(std::string(field.key), std::move(item));
        }
        // Has to come before the move into out, since find and encode count on sorted, unique
        // fields: {"b":1,"a":2,"b":3} ends as a = 2, b = 3.
        fields.sortByKey();
        out.value = std::move(fields);
        return true;
    }
    }
    return context.fail(DecodeReason::WrongKind, settings::kUnsupportedExportValue);
}

void ValueCodec<SettingsJSONValue>::encode(json::JsonWriter &writer, const SettingsJSONValue &value)
{
    std::visit(
        [&writer](const auto &v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, SettingsJSONValue::Null>)
                writer.null();
            else if constexpr (std::is_same_v<V, bool>)
                writer.boolean(v);
            else if constexpr (std::is_same_v<V, double>)
                writer.number(v);
            else if constexpr (std::is_same_v<V, std::string>)
                writer.string(v);
            else if constexpr (std::is_same_v<V, SettingsJSONValue::Array>) {
                writer.beginArray();
                for (const auto &item : v)
                    encode(writer, item);
                writer.endArray();
            } else {
                // Only the object is left for this branch; its fields are already sorted and
                // unique, so no key is written twice.
                writer.beginObject();
                for (const auto &[key, item] : v) {
                    writer.key(key);
                    encode(writer, item);
                }
                writer.endObject();
            }
        },
        value.value);
}

} // namespace fenlark::records::detail
