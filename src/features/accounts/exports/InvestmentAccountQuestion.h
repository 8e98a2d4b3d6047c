#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::investments {

// A linked account the household is asked about: is it an investment account?
struct InvestmentAccountQuestion
{
    records::Text accountId;
    records::Text name;
    std::optional<records::Text> institution;
    std::optional<records::Text> last4;

    bool operator==(const InvestmentAccountQuestion &) const = default;

    template<class R = InvestmentAccountQuestion>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("accountId", &R::accountId), required("name", &R::name),
                         optional("institution", &R::institution), optional("last4", &R::last4));
    }
};

} // namespace fenlark::investments
