#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "features/import/records/ImportPreview.h"
#include "features/import/records/ImportRows.h"
#include "features/import/records/ImportSourceFormat.h"
#include "features/import/rules/ImportHeader.h"
#include "platform/core/Expected.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace fenlark::imports {

// The data rows below a file's header row that count: a row of nothing but spaces and tabs is
// dropped without a trace. A row's number is the line of the file it begins on, so that a person
// who opens the file finds it there.
class ImportRowMaps
{
public:
    ImportRowMaps(const ImportRows &rows, std::size_t headerRow);

    const ImportHeader &header() const { return m_header; }
    bool empty() const { return m_counted.empty(); }
    // This many rows count.
    std::size_t rowCapacity() const { return m_counted.size(); }

    // Calls visit(row map, line) for every row that counts, in file order.
    template<class Visit>
    void forEach(Visit &&visit) const
    {
        const std::size_t width = m_header.keys().size();
        for (const std::uint32_t row : m_counted)
            visit(ImportRowMap(*m_rows, row, width), m_rows->line(row));
    }

private:
    const ImportRows *m_rows;
    ImportHeader m_header;
    std::vector<std::uint32_t> m_counted; // the rows that count, found once
};

// The preview of a picked file: its header row found, its data rows checked as accounts or as
// transactions against the household's accounts and categories by the rules the backend's
// import applies. Fails with "The CSV does not contain a header row.", "The CSV does not contain
// any data rows." or, for a file whose values are separated by semicolons, one sentence saying so.
Expected<ImportPreview, ImportParseError> buildImportPreview(const ImportRows &rows, ImportKind kind,
                                                             const std::vector<records::BudgetAccount> &accounts,
                                                             const std::vector<records::BudgetCategory> &categories);

// The account pass: every row checked on its own; a name is a duplicate of an earlier row's or
// of a household account's, letter case ignored.
ImportPreview parseImportAccountRow(const ImportRowMaps &rows, const std::vector<records::BudgetAccount> &accounts);

// The transaction pass, in one pass over the rows after one over their dates (which tells a
// day-first file): the account names (asset accounts apart from the others) and the category
// keys are looked up per row.
ImportPreview parseImportTransactionRow(const ImportRowMaps &rows, const std::vector<records::BudgetAccount> &accounts,
                                        const std::vector<records::BudgetCategory> &categories);

} // namespace fenlark::imports
