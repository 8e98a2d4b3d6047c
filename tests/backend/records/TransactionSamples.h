/*
 * Builds JSON samples from raw JSON fragments, so a string value carries its own quotes while
 * numbers and booleans stand bare. transactionJson embeds the results of accountJson and
 * categoryJson, so a change to either also changes the transaction.
 */
#pragma once

#include "RecordJson.h"

namespace fenlark::records::testing {

inline RecordJson categoryJson()
{
    return RecordJson({{"_id", R"("cat_groceries")"}, {"name", R"("Groceries")"}, {"type", R"("Expense")"},
                       {"isActive", "true"}});
}

inline RecordJson accountJson()
{
    return RecordJson({{"_id", R"("acc_1")"}, {"name", R"("Everyday")"}, {"type", R"("Checking")"},
                       {"issuer", R"("First Bank")"}, {"last4", R"("1234")"}});
}

inline RecordJson decisionJson()
{
    return RecordJson({{"version", "1"}, {"source", R"("explicit_rule")"}, {"resolution", R"("automatic")"}});
}

// A transaction with every required key and no optional or defaulted one.
inline RecordJson transactionJson()
{
    // The month is the first seven characters of the date, 2024-03 from 2024-03-05. They are
    // separate literals, so a test that replaces one has to replace the other itself.
    return RecordJson({{"_id", R"("txn_1")"},
                       {"accountId", R"("acc_1")"},
                       {"type", R"("Expense")"},
                       {"amount", "-42.5"},
                       {"description", R"("CORNER MARKET 123")"},
                       {"date", R"("2024-03-05")"},
                       {"month", R"("2024-03")"},
                       {"account", accountJson()},
                       {"category", categoryJson()}});
}

} // namespace fenlark::records::testing
