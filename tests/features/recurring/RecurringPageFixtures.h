/*
 * Builds records for the page tests from short descriptions and stands in for the services around
 * the page. A test names only the fields it cares about in a SeriesSpec, series() turns that into
 * a full record, and idsOf() reduces a result to ids that compare easily. category() does the same
 * for budget categories. The fake services answer from public fields, which a test sets beforehand
 * and reads afterwards.
 */
#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/page/RecurringPageServices.h"

#include <optional>
#include <string>
#include <vector>

// Series and categories as the recurring page's rules and model read them, and the page's
// services faked.
namespace fenlark::recurring::testing {

// A confirmed monthly outflow bill due on 2025-03-20 unless told otherwise.
struct SeriesSpec
{
    // Tests fill this with designated initializers, which must follow the order of declaration, so
    // moving a field breaks their calls.
    std::string id;
    std::string status = "confirmed";
    std::string kind = "bill";
    std::string direction = "outflow";
    // Set to nullopt for a series without a monthly figure; its expected amount then becomes 0.
    std::optional<double> monthly = 40;
    std::string next = "2025-03-20";
    std::string cadence = "monthly";
    std::optional<std::string> lifecycle = std::nullopt;
    std::optional<std::string> categoryId = std::nullopt;
    std::optional<std::string> categoryName = std::nullopt;
};

// The id doubles as the display name. Optional fields are set only when the spec has them, so a
// test can tell an absent value from an empty one.
inline records::RecurringSeriesItem series(const SeriesSpec &spec)
{
    records::RecurringSeriesItem s;
    s.id = spec.id;
    s.displayName = spec.id;
    s.status = spec.status;
    s.kind = spec.kind;
    s.direction = spec.direction;
    s.monthlyEquivalent = spec.monthly;
    s.expectedAmount = spec.monthly.value_or(0);
    s.nextExpectedDate = spec.next;
    s.cadence = spec.cadence;
    // Any cadence other than monthly and annual is labelled Weekly, so a test with a new cadence
    // needs a new case here.
    s.cadenceLabel = spec.cadence == "monthly" ? "Monthly" : spec.cadence == "annual" ? "Annual" : "Weekly";
    if (spec.lifecycle)
        s.lifecycle = records::Text(*spec.lifecycle);
    if (spec.categoryId)
        s.categoryId = records::Text(*spec.categoryId);
    if (spec.categoryName)
        s.categoryName = records::Text(*spec.categoryName);
    return s;
}

// The category is an active expense. An empty icon is stored as an empty text, not left out, which
// lets tests cover both.
inline records::BudgetCategory category(const std::string &id, const std::string &name, std::optional<std::string> color = {},
                                        std::optional<std::string> icon = {})
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = "Expense";
    c.isActive = true;
    if (color)
        c.color = records::Text(*color);
    if (icon)
        c.icon = records::Text(*icon);
    return c;
}

inline std::vector<std::string> idsOf(const std::vector<records::RecurringSeriesItem> &list)
{
    std::vector<std::string> ids;
    for (const auto &s : list)
        ids.push_back(s.id.str());
    return ids;
}

// The lists are returned by reference to the fake's own fields, so a change a test makes is seen
// at the next call, and the fake must outlive whatever reads them.
class FakeRecurringPageServices : public RecurringPageServices
{
public:
    const std::vector<records::BudgetCategory> &categories() const override { return cats; }
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const override { return groups; }
    bool isConnected() const override { return connected; }
    bool isCalendarRequested() const override { return calendarRequested; }
    void clearCalendarRequest() override { calendarRequested = false; }
    void openInbox() override { ++inboxOpened; }

    std::vector<records::BudgetCategory> cats;
    std::vector<records::BudgetCategoryGroup> groups;
    bool connected = true;
    bool calendarRequested = false;
    // Counts calls instead of opening anything, so a test can also notice a second one.
    int inboxOpened = 0;
};

} // namespace fenlark::recurring::testing
