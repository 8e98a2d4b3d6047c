#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The branding of one institution, for the institution logo catalog.
struct InstitutionLogo
{
    Text institutionId;
    Text institutionName;
    std::optional<Text> logo;         // Base64 of the image file
    std::optional<Text> primaryColor; // six hexadecimal digits, "#" optional

    bool operator==(const InstitutionLogo &) const = default;

    template<class R = InstitutionLogo>
    static constexpr auto jsonFields()
    {
        return fieldList(required("institutionId", &R::institutionId),
                         required("institutionName", &R::institutionName),
                         optional("logo", &R::logo),
                         optional("primaryColor", &R::primaryColor));
    }
};

} // namespace fenlark::records
