/*
 * Builds two synthetic JSON documents, a transaction page and an account list, as input for
 * decoding benchmarks. Each builder seeds its own generator with a constant, draws ids and values
 * from it, and streams the result through a JsonWriter, so repeated runs measure the same bytes.
 * Values depend on the order of the draws: an added or removed draw shifts everything after it.
 * Optional fields are switched by the row index instead, which keeps their share of the rows
 * fixed.
 */
#include "BenchDocuments.h"

#include "platform/json/JsonWriter.h"

#include <array>
#include <random>
#include <string>

namespace fenlark::bench {

namespace {

using json::JsonWriter;

// Document ids look like the backend's: 32 lower-case letters and digits.
std::string documentId(std::mt19937 &random)
{
    // The array also holds a terminating zero, so the modulus below is 36 and not its size of 37.
    // Each id uses up 32 draws.
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(32, 'a');
    for (auto &c : id)
        c = alphabet[random() % 36];
    return id;
}

// The id is drawn at run time, while the other members point to string literals and need no owner.
struct Category
{
    std::string id;
    const char *name;
    const char *type;
    const char *color;
    const char *icon;
};

// last4 is text because a number would lose leading zeros, as in "0093".
struct Account
{
    std::string id;
    const char *name;
    const char *type;
    const char *issuer;
    const char *last4;
};

// Writes one complete object, so the writer must be where a value is expected, such as right after
// a key.
void writeCategory(JsonWriter &w, const Category &c, const std::string &groupId)
{
    w.beginObject()
        .key("_id").string(c.id)
        .key("_creationTime").number(1704067200000.123)
        .key("name").string(c.name)
        .key("type").string(c.type)
        .key("isActive").boolean(true)
        .key("isSystem").boolean(false)
        .key("isDefault").boolean(true)
        .key("categoryGroupId").string(groupId)
        .key("color").string(c.color)
        .key("icon").string(c.icon)
        .key("organizationId").string("org_2abcDEFghiJKLmnoPQRstu")
        .endObject();
}

} // namespace

// With 0 rows the page array stays empty and the division by `rows` inside the loop is never
// reached. A negative count is not allowed, as the size passed to the writer would wrap to a huge
// number.
std::string transactionPageJson(int rows)
{
    std::mt19937 random(424242);
    const std::string groupId = documentId(random);
    // Braced initializers are evaluated left to right, so the ids are drawn in list order. The
    // split lines further down pick entries 0 and 5 by position, so reordering this table changes
    // them.
    const std::array<Category, 8> categories{{
        {documentId(random), "Groceries", "Expense", "#4CAF50", "🛒"},
        {documentId(random), "Dining Out", "Expense", "#FF7043", "🍽️"},
        {documentId(random), "Transport", "Expense", "#42A5F5", "🚌"},
        {documentId(random), "Utilities", "Expense", "#AB47BC", "💡"},
        {documentId(random), "Salary", "Income", "#26A69A", "💼"},
        {documentId(random), "Shopping", "Expense", "#EC407A", "🛍️"},
        {documentId(random), "Health", "Expense", "#EF5350", "🩺"},
        {documentId(random), "Uncategorized", "Expense", "#9E9E9E", "❓"},
    }};
    const std::array<Account, 3> accounts{{
        {documentId(random), "Everyday Checking", "Checking", "First National Bank", "4821"},
        {documentId(random), "Rewards Card", "Credit Card", "Chase", "0093"},
        {documentId(random), "Joint Savings", "Savings", "Ally Bank", "7710"},
    }};
    const std::array<const char *, 10> merchants{
        "WHOLEFDS MKT #10234 SEATTLE WA", "SQ *BLUE BOTTLE COFFEE", "UBER   *TRIP HELP.UBER.COM", "CITY LIGHT UTILITY PAYMENT",
        "ACME CORP PAYROLL DIRECT DEP", "AMZN Mktp US*2K4LP0QZ1", "CVS/PHARMACY #04512", "TRADER JOE S #541",
        "SHELL OIL 57444203001", "NETFLIX.COM 866-579-7172"};
    // Runs parallel to `merchants`: one index picks the raw description and its readable name, so
    // both lists must keep the same length and order.
    const std::array<const char *, 10> displayNames{"Whole Foods", "Blue Bottle Coffee", "Uber", "City Light", "Acme Corp",
                                                    "Amazon", "CVS Pharmacy", "Trader Joe's", "Shell", "Netflix"};

    JsonWriter w(static_cast<std::size_t>(rows) * 1400);
    w.beginObject().key("page").beginArray();
    for (int i = 0; i < rows; ++i) {
        const auto merchant = random() % merchants.size();
        // Merchant, category and account are drawn independently, so a payroll description can
        // well carry the Groceries category.
        const Category &category = categories[random() % categories.size()];
        const Account &account = accounts[random() % accounts.size()];
        // The first letter is enough, since the table has only "Income" and "Expense".
        const bool income = category.type[0] == 'I';
        // Expenses are negative. The draw is in cents, from 0 to 249999: 1234 becomes -12.34 for
        // an expense and 12.34 for income.
        const double amount = (income ? 1.0 : -1.0) * static_cast<double>(random() % 250000) / 100.0;
        // Spreads the rows over days 28 down to 1, newest first. Integer division keeps the offset
        // between 0 and 27: with 300 rows, row 10 gives day 28, row 11 day 27 and row 299 day 1.
        const int day = 28 - (i * 28 / rows);
        const std::string date = "2024-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);

        // _creationTime rises with the row index while the date falls, so the two fields sort in
        // opposite directions.
        w.beginObject()
            .key("_id").string(documentId(random))
            .key("_creationTime").number(1709251200000.0 + i * 61234.567)
            .key("accountId").string(account.id)
            .key("organizationId").string("org_2abcDEFghiJKLmnoPQRstu")
            .key("userId").string("user_2xyzABCdefGHIjklMNOpqr");
        // Every third row, starting with row 0, lacks this object. Row 10 has it with source
        // "bank", being even, and resolution "suggested", being a multiple of 5.
        if (i % 3 != 0) {
            w.key("categorizationDecision").beginObject()
                .key("version").integer(1)
                .key("source").string(i % 2 ? "household_history" : "bank")
                .key("resolution").string(i % 5 ? "automatic" : "suggested")
                .endObject();
        }
        w.key("type").string(income ? "Income" : "Expense")
            .key("amount").number(amount)
            .key("description").string(merchants[merchant])
            .key("merchantName").string(displayNames[merchant]);
        // Left out of every fourth row, while merchantName is always present.
        if (i % 4 != 0)
            w.key("displayName").string(displayNames[merchant]);
        w.key("isPending").boolean(i < 5)
            .key("date").string(date)
            .key("month").string("2024-03")
            .key("categoryId").string(category.id)
            .key("account").beginObject()
                .key("_id").string(account.id)
                .key("name").string(account.name)
                .key("type").string(account.type)
                .key("issuer").string(account.issuer)
                .key("last4").string(account.last4)
            .endObject()
            .key("category");
        // Supplies the value for the "category" key written just before, and nothing may be
        // written between the two.
        writeCategory(w, category, groupId);
        // The array is written for every row and is empty unless the index is a multiple of 7, so
        // decoders meet both forms.
        w.key("tags").beginArray();
        if (i % 7 == 0)
            w.beginObject().key("_id").string(documentId(random)).key("name").string("Vacation").key("color").string("#FFB300").endObject();
        w.endArray();
        w.key("categoryLines").beginArray();
        // A split row gets two halves that add up to its amount, such as -6.17 twice for -12.34.
        // Its own categoryId stays as drawn and need not match either half.
        const bool split = i % 11 == 0;
        if (split) {
            w.beginObject().key("categoryId").string(categories[0].id).key("amount").number(amount / 2).endObject();
            w.beginObject().key("categoryId").string(categories[5].id).key("amount").number(amount / 2).endObject();
        }
        w.endArray()
            .key("isCategorySplit").boolean(split)
            .key("isTransfer").boolean(false)
            .key("reviewStatus").string("approved");
        if (i % 9 == 0)
            w.key("recurringSeriesId").string(documentId(random));
        w.endObject();
    }
    // The page reports that more follows, with a cursor of two joined ids, 64 characters long.
    w.endArray().key("isDone").boolean(false).key("continueCursor").string(documentId(random) + documentId(random)).endObject();
    return *w.finish();
}

// Unlike the transaction page, the root here is a bare array.
std::string accountListJson(int count)
{
    std::mt19937 random(777);
    struct Kind
    {
        const char *type;
        const char *subtype;
        const char *provider;
    };
    // A null subtype or provider means that the matching fields are left out of the account, not
    // written as null.
    const std::array<Kind, 7> kinds{{
        {"Checking", nullptr, "plaid"},
        {"Savings", nullptr, "plaid"},
        {"Credit Card", nullptr, "plaid"},
        {"Investment", nullptr, "mx"},
        {"Loan", nullptr, "plaid"},
        {"Asset", "home", nullptr},
        {"Other", nullptr, nullptr},
    }};
    const std::array<const char *, 6> institutions{"First National Bank", "Chase", "Ally Bank", "Vanguard", "Wells Fargo", "Capital One"};
    const std::string owner = documentId(random);

    JsonWriter w(static_cast<std::size_t>(count) * 900);
    w.beginArray();
    for (int i = 0; i < count; ++i) {
        // Kinds are taken in turn, so 7 accounts are enough to cover them all. With 100 accounts
        // the first two kinds occur 15 times and the rest 14 times.
        const Kind &kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        const char *institution = institutions[random() % institutions.size()];
        // Two letters are tested because "Checking" also begins with C. Credit cards get a balance
        // of zero or below, the other kinds zero or above, up to 49999.99.
        const double balance = static_cast<double>(random() % 5000000) / 100.0 * (kind.type[0] == 'C' && kind.type[1] == 'r' ? -1 : 1);
        w.beginObject()
            .key("_id").string(documentId(random))
            .key("_creationTime").number(1690000000000.0 + i * 86400000.5)
            .key("organizationId").string("org_2abcDEFghiJKLmnoPQRstu")
            .key("name").string(std::string(institution) + " " + kind.type + " " + std::to_string(i))
            .key("type").string(kind.type);
        if (kind.subtype)
            w.key("subtype").string(kind.subtype);
        // Adding 1000 keeps last4 at four digits, from 1000 to 9999. Accounts 0, 13, 26 and so on
        // are inactive, and every fourth one is private.
        w.key("issuer").string(institution)
            .key("last4").string(std::to_string(1000 + random() % 9000))
            .key("openingBalance").number(static_cast<double>(random() % 100000) / 100.0)
            .key("openingBalanceDate").string("2023-01-01")
            .key("currentBalance").number(balance)
            .key("isActive").boolean(i % 13 != 0)
            .key("ownerUserId").string(owner)
            .key("visibility").string(i % 4 ? "shared" : "private");
        // Asset and Other have no provider, so they carry none of the sync fields.
        if (kind.provider) {
            w.key("syncProvider").string(kind.provider)
                .key("externalInstitutionName").string(institution)
                .key("externalConnectionId").string(documentId(random))
                .key("providerUpdatedAt").number(1709251200000.0 + i)
                .key("plaidAccountId").string(documentId(random) + documentId(random));
        }
        if (kind.type[0] == 'C' && kind.type[1] == 'r') {
            // The card's balance is not positive, so negating it gives a statement amount of zero
            // or more: -500 becomes 400.
            w.key("creditLimit").number(15000)
                .key("providerStatementBalance").number(-balance * 0.8)
                .key("providerStatementDate").string("2024-02-28T00:00:00.000Z")
                .key("providerNextPaymentDueDate").string("2024-03-25")
                .key("providerMinimumPayment").number(35)
                .key("providerLiabilitiesSyncedAt").number(1709251200000.0);
        }
        // Loan is the only kind that starts with L, and a new kind with that letter would get
        // these fields too.
        if (kind.type[0] == 'L') {
            w.key("loanBalanceSource").string("bank").key("loanBalanceAsOf").string("2024-03-01");
        }
        w.endObject();
    }
    w.endArray();
    return *w.finish();
}

} // namespace fenlark::bench
