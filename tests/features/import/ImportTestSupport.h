/*
 * Turns short literals into the rows, records and previews that import tests feed in or compare.
 * The previewOf helper takes a CSV text through tokenizing and preview building in one step, with
 * account and category supplying the household it is checked against. The functions are inline, so
 * several test sources can include the header without clashing definitions.
 */
#pragma once

#include "features/import/records/ImportRows.h"
#include "features/import/rules/CsvTokenizer.h"

#include <string>
#include <vector>

namespace fenlark::imports::testing {

using Table = std::vector<std::vector<std::string>>;

// Copies the rows into plain nested vectors, which can be compared with a literal table in one
// check.
inline Table tableOf(const ImportRows &rows)
{
    Table table;
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
        table.push_back(rows.row(row));
    return table;
}

} // namespace fenlark::imports::testing

#include "features/import/rules/ImportPreviewBuilder.h"

#include <gtest/gtest.h>

namespace fenlark::imports::testing {

// The id is made from the name, so "Joint" becomes acc_Joint and a test can foretell it.
inline records::BudgetAccount account(const char *name, const char *type)
{
    records::BudgetAccount account;
    account.id = std::string("acc_") + name;
    account.name = name;
    account.type = records::Spelled<records::AccountType>::read(type);
    return account;
}

inline records::BudgetCategory category(const char *name, const char *type)
{
    records::BudgetCategory category;
    category.id = std::string("cat_") + name;
    category.name = name;
    category.type = type;
    return category;
}

// The preview of a CSV text, which must not fail as a whole.
inline ImportPreview previewOf(const std::string &csv, ImportKind kind, const std::vector<records::BudgetAccount> &accounts = {},
                               const std::vector<records::BudgetCategory> &categories = {})
{
    // A failure is recorded and an empty preview returned, so the test goes on without reading a
    // missing value.
    auto preview = buildImportPreview(tokenizeCSV(csv), kind, accounts, categories);
    EXPECT_TRUE(preview) << csv << (preview ? "" : preview.error().message.toStdString());
    return preview ? *preview : ImportPreview{};
}

inline ImportTransactionRow transaction(const char *date, const char *account, const char *type, double amount,
                                        const char *category, const char *description,
                                        std::optional<const char *> note = std::nullopt,
                                        std::optional<const char *> transferAccount = std::nullopt)
{
    // The note and transfer account start absent and are filled only when passed, which keeps
    // absent apart from an empty text.
    ImportTransactionRow row{date, account, type, amount, category, description, {}, {}};
    if (note)
        row.note = records::Text(*note);
    if (transferAccount)
        row.transferAccount = records::Text(*transferAccount);
    return row;
}

} // namespace fenlark::imports::testing
