#pragma once

#include "backend/records/RecordFields.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace fenlark::imports {

// One valid row of an account file; the fields are those the import call sends.
struct ImportAccountRow
{
    records::Text name;
    records::Text type; // "Checking", "Savings", "Credit Card", "Investment", "Cash" or "Other"
    records::Text issuer;
    records::Text last4; // four ASCII digits
    double openingBalance = 0;
    std::optional<double> creditLimit; // present and above zero for a credit card

    bool operator==(const ImportAccountRow &) const = default;

    template<class R = ImportAccountRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("name", &R::name), required("type", &R::type), required("issuer", &R::issuer),
                         required("last4", &R::last4), required("openingBalance", &R::openingBalance),
                         optional("creditLimit", &R::creditLimit));
    }
};

// One valid row of a transaction file.
struct ImportTransactionRow
{
    records::Text date;    // yyyy-MM-dd
    records::Text account; // as written in the file, or the household's only transaction account
    records::Text type;    // "Income", "Expense", "Refund/Return", "Transfer" or "Credit Card Payment"
    double amount = 0;     // signed by the type
    records::Text category; // "Uncategorized" when the file gave none
    records::Text description;
    std::optional<records::Text> note;
    std::optional<records::Text> transferAccount;

    bool operator==(const ImportTransactionRow &) const = default;

    template<class R = ImportTransactionRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("date", &R::date), required("account", &R::account), required("type", &R::type),
                         required("amount", &R::amount), required("category", &R::category),
                         required("description", &R::description), optional("note", &R::note),
                         optional("transferAccount", &R::transferAccount));
    }
};

// A category the file uses and the household lacks.
struct ImportNewCategory
{
    records::Text name; // as written in the first valid row that used it
    records::Text type; // "Income" or "Expense"
    std::int64_t rowCount = 0;

    // The type, "::" and the name lower-cased: "Expense::coffee".
    std::string id() const;

    bool operator==(const ImportNewCategory &) const = default;
};

// A file whose slashed dates all read either way is read month first; its first date whose
// readings differ shows which reading was taken.
struct ImportDateReading
{
    records::Text example; // as the file writes it: "03/04/2026"
    records::Text day;     // as it was read: "2026-03-04"

    bool operator==(const ImportDateReading &) const = default;
};

// What an import of the picked file would bring in, before anything is sent.
struct ImportPreview
{
    std::int64_t totalRows = 0; // data rows that reached validation, blank rows not counted
    std::vector<ImportAccountRow> accounts;
    std::vector<ImportTransactionRow> transactions;
    QStringList errors; // "Row N: …" with the row's line in the file, one per invalid row, in file order
    std::vector<ImportNewCategory> newCategories;
    std::optional<ImportDateReading> ambiguousDates;
    // The file line of each ready row (accounts or transactions), in order: what the backend
    // names a row it refuses by.
    std::vector<std::int64_t> lines;

    bool operator==(const ImportPreview &) const = default;
};

// Why a whole file cannot be previewed; the message is shown as it stands.
struct ImportParseError
{
    QString message;

    bool operator==(const ImportParseError &) const = default;
};

} // namespace fenlark::imports
