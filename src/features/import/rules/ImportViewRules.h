#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/ImportHistoryItem.h"
#include "features/import/records/ImportPreview.h"
#include "features/import/records/ImportSourceFormat.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::imports {

// The texts and decisions of the import page, its history and its details.

// The validation section lists at most this many row errors.
inline constexpr std::size_t kShownImportErrors = 8;

QString importKindLabel(ImportKind kind); // "Accounts", "Transactions"
// Each word's first letter upper-case, the rest lower-case, "_" read as a space:
// "rolled_back" is "Rolled Back".
QString importWords(std::string_view text);
// A count the backend sends as a number, its fraction dropped; what is not a count reads as 0.
std::int64_t importWholeCount(double value);

QString importFileButtonText(const QString &fileName); // the name, or "Choose CSV or Excel file"
QString importFooterText(ImportKind kind, bool isReadOnly);
// "Plus 1 more validation issues"; empty for 8 errors or fewer.
QString importMoreIssuesText(std::int64_t errorCount);
QString importNewCategoriesHeader(std::int64_t count); // "3 New Categories Will Be Created"
QString importNewCategoryDetail(std::string_view type, std::int64_t rowCount); // "Expense · 4 rows"
QString importButtonText(std::int64_t validRows, ImportKind kind); // "Import 12 transactions"
// How a file whose dates read either way was read: "Dates were read with the month first:
// 03/04/2026 is Mar 4, 2026."; empty when the file left no doubt.
QString importDateReadingText(const std::optional<ImportDateReading> &reading);

// "Transactions · 42 imported · Rolled Back"; an import the backend found unfinished at its
// start says what became of it: "Transactions · Interrupted; nothing was imported."
QString importHistoryDetail(const records::ImportHistoryItem &item);
// Only a transactions import not rolled back (nor rolling back), and only for a member who may write.
bool importOffersRollback(const records::ImportHistoryItem &item, bool isReadOnly);
QString rollbackConfirmationMessage(const records::ImportHistoryItem &item);

// The day and time of an instant in ms since 1970 in `zone`, in the user's locale (DateText):
// "Jan 15, 2025 at 9:30 AM".
QString importDetailsDateText(double creationTime, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The sample file of a kind: its name and its text (UTF-8, lines joined by a line feed, none
// after the last). The transactions sample names the household's own accounts and categories.
QString importSampleFileName(ImportKind kind);
std::string makeImportSampleCSV(const std::vector<records::BudgetAccount> &accounts,
                                const std::vector<records::BudgetCategory> &categories, ImportKind kind);

} // namespace fenlark::imports
