#pragma once

#include "backend/records/RecordCodec.h"

#include <concepts>

namespace fenlark::snapshots {

// What the cache keeps: a value with a JSON coding in both directions (a record, a list of
// records, an optional record whose query may answer null) and value semantics.
template<class T>
concept SnapshotPayload = std::copy_constructible<T> && std::default_initializable<T> && records::EncodableValue<T>
    && requires(simdjson::dom::element element, T &out, records::detail::DecodeContext &context) {
           { records::detail::ValueCodec<T>::decode(element, out, context) } -> std::same_as<bool>;
       };

} // namespace fenlark::snapshots
