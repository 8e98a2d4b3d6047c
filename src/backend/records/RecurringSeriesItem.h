#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fenlark::records {

// One recurring series of the household as "recurring:listRecurringSeries" lists it, and as
// the offline snapshot "recurring.series" keeps it. Identity: `id`. Texts that the backend owns
// (status, kind, cadence, lifecycle) are carried as sent: a value the client does not know
// still decodes.
struct RecurringSeriesItem
{
    // The account the series runs through.
    struct AccountSummary
    {
        Text id;
        Text name;
        Text type;
        Text last4;

        bool operator==(const AccountSummary &) const = default;

        template<class R = AccountSummary>
        static constexpr auto jsonFields()
        {
            return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type),
                             required("last4", &R::last4));
        }
    };

    Text id;
    Text matchKind;  // how the backend matches transactions to the series; only carried
    Text matchValue;
    Text displayName;
    Text direction;  // "inflow"; any other text is money going out
    Text kind;       // "paycheck", "subscription", "bill", "transfer", "other", ...
    Text cadence;    // "weekly", "monthly", "annual", "irregular", ...
    Text cadenceLabel;
    std::optional<double> monthlyEquivalent;
    double expectedAmount = 0;
    double amountTolerance = 0;
    std::optional<std::int64_t> expectedDayOfMonth; // 1 to 31
    Text lastSeenDate;     // "yyyy-MM-dd"
    Text nextExpectedDate; // "yyyy-MM-dd", may be empty
    std::int64_t occurrenceCount = 0;
    double confidence = 0;
    Text status; // "detected", "confirmed", "missed", "ended", ...
    std::optional<Text> lifecycle; // none while tracked; "paused", "archived", ...
    std::optional<Text> accountId;
    std::optional<AccountSummary> account;
    std::optional<Text> categoryName;
    std::optional<Text> categoryId;
    std::optional<double> latestAmount;
    // Where each field's current value came from, by field name; only carried.
    std::optional<std::map<std::string, std::string>> fieldSources;

    bool operator==(const RecurringSeriesItem &) const = default;

    template<class R = RecurringSeriesItem>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id), required("matchKind", &R::matchKind), required("matchValue", &R::matchValue),
                         required("displayName", &R::displayName), required("direction", &R::direction),
                         required("kind", &R::kind), required("cadence", &R::cadence),
                         required("cadenceLabel", &R::cadenceLabel), optional("monthlyEquivalent", &R::monthlyEquivalent),
                         required("expectedAmount", &R::expectedAmount), required("amountTolerance", &R::amountTolerance),
                         optional("expectedDayOfMonth", &R::expectedDayOfMonth), required("lastSeenDate", &R::lastSeenDate),
                         required("nextExpectedDate", &R::nextExpectedDate), required("occurrenceCount", &R::occurrenceCount),
                         required("confidence", &R::confidence), required("status", &R::status),
                         optional("lifecycle", &R::lifecycle), optional("accountId", &R::accountId),
                         optional("account", &R::account), optional("categoryName", &R::categoryName),
                         optional("categoryId", &R::categoryId), optional("latestAmount", &R::latestAmount),
                         optional("fieldSources", &R::fieldSources));
    }
};

// A series is tracked while its status is "confirmed" or "missed".
bool isTrackedRecurringStatus(std::string_view status);

// Tracked and running: a paused or archived series (a lifecycle is set) is set aside with the
// ended ones, wherever series are counted.
bool isActiveRecurring(const RecurringSeriesItem &series);

// The one stale rule of the recurring series, wherever they are counted (the sidebar, the
// dashboard, the recurring page): of the active series, a missed one is stale, and so is a
// confirmed one whose next expected date sorts before `today` ("yyyy-MM-dd") as plain text; an
// empty date sorts before every day, a date equal to today is not stale.
bool isStaleRecurring(const RecurringSeriesItem &series, std::string_view today);
// The same, for readers that keep only these fields of a series.
bool isStaleRecurring(std::string_view status, std::string_view nextExpectedDate, bool hasLifecycle, std::string_view today);

// The one sum of the recurring outflow, for the sidebar and the recurring page: money goes out in
// every direction but "inflow", and a series counts by the magnitude of its monthly figure (the
// backend may send outflows signed), 0 when it has none or it is not a number.
bool isRecurringInflow(const RecurringSeriesItem &series);
double recurringMonthlyFigure(const RecurringSeriesItem &series);

} // namespace fenlark::records
