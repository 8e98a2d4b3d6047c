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
// dropped without a trace. Row numbers count from the header row, which is row 1, and skip the
// dropped rows.
class ImportRowMaps
{
public:
    ImportRowMaps(const ImportRows &rows, std::size_t headerRow);

    const ImportHeader &header() const { return m_header; }
    bool empty() const { return nextCounted(m_headerRow + 1) == m_rows->rowCount(); }
    // At most this many rows count.
    std::size_t rowCapacity() const { return m_rows->rowCount() - m_headerRow - 1; }

    // Calls visit(row map, row number) for every row that counts, in file order.
    template<class Visit>
    void forEach(Visit &&visit) const
    {
        std::int64_t number = 1;
        const std::size_t width = m_header.keys().size();
        for (std::size_t row = nextCounted(m_headerRow + 1); row < m_rows->rowCount(); row = nextCounted(row + 1))
            visit(ImportRowMap(*m_rows, row, width), ++number);
    }

private:
    std::size_t nextCounted(std::size_t row) const;

    const ImportRows *m_rows;
    std::size_t m_headerRow;
    ImportHeader m_header;
};

// The preview of a picked file: its header row found, its data rows checked as accounts or as
// transactions against the household's accounts and categories. Fails with "The CSV does not
// contain a header row." or "The CSV does not contain any data rows.".
Expected<ImportPreview, ImportParseError> buildImportPreview(const ImportRows &rows, ImportKind kind,
                                                             const std::vector<records::BudgetAccount> &accounts,
                                                             const std::vector<records::BudgetCategory> &categories);

// The account pass: every row checked on its own, names compared within the file only.
ImportPreview parseImportAccountRow(const ImportRowMaps &rows);

// The transaction pass, in one pass over the rows: the account names (transaction and asset
// accounts, each in list order) and the category keys are looked up per row.
ImportPreview parseImportTransactionRow(const ImportRowMaps &rows, const std::vector<std::string_view> &transactionAccounts,
                                        const std::vector<std::string_view> &assetAccounts,
                                        const std::vector<records::BudgetCategory> &categories);

} // namespace fenlark::imports
