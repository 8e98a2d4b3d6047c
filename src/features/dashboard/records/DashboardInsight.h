#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// One insight of the dashboard; identity `id`.
struct DashboardInsight
{
    std::string id;
    std::string kind;
    std::string severity;
    std::string title;
    std::string body;
    std::optional<std::string> action;
    std::optional<std::string> actionLabel;

    bool operator==(const DashboardInsight &) const = default;

    static constexpr auto jsonFields()
    {
        using R = DashboardInsight;
        using namespace records;
        return fieldList(required("id", &R::id), required("kind", &R::kind), required("severity", &R::severity),
                         required("title", &R::title), required("body", &R::body), optional("action", &R::action),
                         optional("actionLabel", &R::actionLabel));
    }
};

} // namespace fenlark::dashboard
