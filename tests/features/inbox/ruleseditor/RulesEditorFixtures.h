/*
 * Builds the data that rules-editor tests feed to the fake backend: records to send as live
 * values, and JSON strings to use as replies. The two JSON helpers for previews fit together, as a
 * caller joins samples into an array and passes it on as the preview's samples.
 */
#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/ReviewRule.h"

#include <string>

namespace fenlark::inbox::testing {

// The rules editor's inputs: categories and rules as the facade holds them, and the JSON of the
// backend's preview and save replies.

inline records::BudgetCategory householdCategory(const char *id, const char *name, const char *type)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = type;
    c.isActive = true;
    return c;
}

inline records::ReviewRule listedRule(const char *id, const char *matchType, const char *value, double priority, double hits = 0)
{
    records::ReviewRule r;
    r.id = id;
    r.matchType = matchType;
    r.matchValue = value;
    r.priority = priority;
    r.hitCount = hits;
    // Tests that need a transfer or a refund overwrite this action afterwards.
    r.action = "category";
    r.category.name = "Dining";
    return r;
}

inline std::string previewJson(int matches, const std::string &samples = "[]")
{
    // All matches are counted as "refile", so the outcomes add up to the total. The samples go in
    // unchecked and must already be a complete JSON array.
    return R"({"valid":true,"matches":)" + std::to_string(matches)
           + R"(,"capped":false,"incomplete":false,"merchantCount":1,"outcomes":{"refile":)" + std::to_string(matches)
           + R"(,"confirmed":0,"same":0,"sealed":0,"direction":0,"split":0,"transfer":0,"outranked":0,"other":0},"samples":)"
           + samples + "}";
}

inline std::string sampleJson(const std::string &id, double amount)
{
    // std::to_string writes six decimals, so -42.18 becomes -42.180000, which is still a valid
    // JSON number.
    return R"({"_id":")" + id + R"(","date":"2025-03-04","amount":)" + std::to_string(amount)
           + R"(,"type":"Expense","displayName":"Green Leaf","categoryId":"groceries","categoryName":"Groceries","outcome":"refile"})";
}

inline std::string createJson(bool done, const std::string &status, int refiled, const std::string &runId = "run_1")
{
    return R"({"ruleId":"rule_new","runId":")" + runId + R"(","done":)" + (done ? "true" : "false") + R"(,"status":")" + status
           + R"(","refiled":)" + std::to_string(refiled) + R"(,"alreadyInTarget":0,"skippedSealed":0,"skippedOther":0})";
}

} // namespace fenlark::inbox::testing
