#pragma once

#include <utility>

namespace fenlark::assistant {

// A field read leniently: a value that fails to decode (a wrong kind, a bad element) leaves the
// default, and the record around it still decodes. Declared `defaulted` in the field list.
template<class T>
struct Lenient
{
    T value{};

    const T &operator*() const { return value; }
    const T *operator->() const { return &value; }

    bool operator==(const Lenient &) const = default;
};

} // namespace fenlark::assistant
