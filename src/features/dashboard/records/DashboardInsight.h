#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// One insight of the dashboard; identity `id`.
struct DashboardInsight
{
    records::Text id;
    records::Text kind;
    records::Text severity;
    records::Text title;
    records::Text body;
    std::optional<records::Text> action;
    std::optional<records::Text> actionLabel;
    // The category a category's insight is about, as its name ("category-pace-outlier").
    std::optional<records::Text> categoryName;

    bool operator==(const DashboardInsight &) const = default;

    template<class R = DashboardInsight>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("id", &R::id), required("kind", &R::kind), required("severity", &R::severity),
                         required("title", &R::title), required("body", &R::body), optional("action", &R::action),
                         optional("actionLabel", &R::actionLabel), optional("categoryName", &R::categoryName));
    }
};

} // namespace fenlark::dashboard
