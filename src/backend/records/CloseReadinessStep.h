#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// One checklist step of the month close; identity `key`.
struct CloseReadinessStep
{
    Text key;
    Text label;
    Text detail;
    double count = 0; // not checked for whole values
    bool done = false;
    bool blocking = false;

    const Text &id() const { return key; }

    bool operator==(const CloseReadinessStep &) const = default;

    template<class R = CloseReadinessStep>
    static constexpr auto jsonFields()
    {
        return fieldList(required("key", &R::key), required("label", &R::label), required("detail", &R::detail),
                         required("count", &R::count), required("done", &R::done), required("blocking", &R::blocking));
    }
};

} // namespace fenlark::records
