/*
 * Converts between parsed JSON and the SettingsJSONValue tree, and looks up fields in it. decode
 * picks the variant member by the element's type and recurses into lists and objects; encode
 * visits the variant and makes the matching writer calls. When a nested decode fails, each level
 * on the way out adds its index or key to the context, innermost first, which gives the path to
 * the element. The target is assigned only once its value is complete, so a failed decode leaves
 * it as it was.
 */
#include "features/settings/export/SettingsJSONValueCodec.h"

namespace fenlark::settings {

// The pointer leads into this value's own map, so it must not outlive the entry.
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
        // The switch has already settled the type, which value_unsafe relies on: it skips the
        // error check.
        out.value = bool(element.get_bool().value_unsafe());
        return true;
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE: {
        // Each kind of number ends as a double, so integers are exact only up to 2^53:
        // 9007199254740993 is stored as 9007199254740992.
        double number = 0;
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
        for (const simdjson::dom::element item : array) {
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
        for (const auto field : object) {
            SettingsJSONValue item;
            if (!decode(field.value, item, context)) {
                context.pushKey(field.key);
                return false;
            }
            // A repeated key keeps its last value: {"a":1,"a":2} gives a = 2.
            fields.insert_or_assign(std::string(field.key), std::move(item));
        }
        out.value = std::move(fields);
        return true;
    }
    }
    // Reached by a type the switch does not name.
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
                // The one alternative left is the object, written in the map's key order.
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
