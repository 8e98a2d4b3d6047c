#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fenlark::notifications {

// The member's notification preferences. Quiet hours are hours of the day.
struct NotificationPreferences
{
    bool inAppEnabled = true;
    bool deviceNotificationsEnabled = false; // system notifications wanted on this device
    bool emailEnabled = false;
    bool upcomingBills = true;
    bool budgetRisk = true;
    bool syncIssues = true;
    bool priceChanges = true;
    bool householdClose = true;
    bool incomeAlerts = true; // older replies lack it
    std::optional<std::int64_t> quietHoursStart;
    std::optional<std::int64_t> quietHoursEnd;
    std::optional<records::Text> timeZone;

    bool hasQuietHours() const { return quietHoursStart && quietHoursEnd; }

    bool operator==(const NotificationPreferences &) const = default;

    // What shows before the first value and after every reset: built once, with the device's
    // time zone at that moment.
    static const NotificationPreferences &defaults();

    template<class R = NotificationPreferences>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("inAppEnabled", &R::inAppEnabled),
                         required("deviceNotificationsEnabled", &R::deviceNotificationsEnabled),
                         required("emailEnabled", &R::emailEnabled), required("upcomingBills", &R::upcomingBills),
                         required("budgetRisk", &R::budgetRisk), required("syncIssues", &R::syncIssues),
                         required("priceChanges", &R::priceChanges), required("householdClose", &R::householdClose),
                         defaulted("incomeAlerts", &R::incomeAlerts), optional("quietHoursStart", &R::quietHoursStart),
                         optional("quietHoursEnd", &R::quietHoursEnd), optional("timeZone", &R::timeZone));
    }
};

} // namespace fenlark::notifications
