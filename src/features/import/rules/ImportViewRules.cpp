/*
 * Puts together the texts and small decisions of the import view: labels, count sentences, history
 * lines, whether a rollback is offered, and the sample CSV. The functions keep no state of their
 * own and work from their arguments, with texts going through the translations of one shared
 * context. History rows hold their counts as floating-point numbers and their states as keys with
 * underscores, so these pass through importWholeCount and importWords before they are shown.
 */
#include "ImportViewRules.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenlark::imports {

namespace {

// Gives the free functions below a tr() of their own. The context name is part of the key for
// finding a translation, so changing it would detach the existing ones.
struct ViewTr
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::imports::ImportView)
};

// A count as %n takes it.
int plural(std::int64_t count)
{
    // tr() takes its count as an int. Clamping first turns 3,000,000,000 into 2,147,483,647, where
    // a bare cast could give a negative number.
    return int(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
}

// A value of the sample safe in a CSV field: quoted, its quotes doubled, when it holds a comma, a
// quote or a line feed.
std::string csvField(std::string_view value)
{
    if (value.find_first_of(",\"\n") == std::string_view::npos)
        return std::string(value);
    // Joint, "old" becomes "Joint, ""old""".
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string firstCategory(const std::vector<records::BudgetCategory> &categories, std::string_view type, std::string_view fallback)
{
    // The first match in list order wins. A category without an isSystem value counts as an
    // ordinary one.
    for (const auto &category : categories)
        if (category.type.view() == type && !category.isSystem.value_or(false))
            return std::string(category.name.view());
    return std::string(fallback);
}

} // namespace

QString importKindLabel(ImportKind kind)
{
    return kind == ImportKind::Accounts ? ViewTr::tr("Accounts") : ViewTr::tr("Transactions");
}

QString importWords(std::string_view text)
{
    // Underscores become spaces first, so that they separate words in the loop below:
    // "rolled_back" becomes "Rolled Back".
    QString words = records::qstr(text).replace(QLatin1Char('_'), QLatin1Char(' ')).toLower();
    bool atStart = true;
    for (QChar &c : words) {
        if (atStart && c.isLetterOrNumber())
            c = c.toUpper();
        // Just the character right after a space can be raised, so a word that opens with a
        // parenthesis stays in lower case.
        atStart = c.isSpace();
    }
    return words;
}

std::int64_t importWholeCount(double value)
{
    // Casting NaN, an infinity or a number beyond the 64-bit range is undefined, so these give 0.
    // Up to 9e15 a double still holds every whole number exactly.
    if (!std::isfinite(value) || std::abs(value) > 9e15)
        return 0;
    // Fractions are cut toward zero: 12.9 gives 12.
    return static_cast<std::int64_t>(std::trunc(value));
}

QString importFileButtonText(const QString &fileName)
{
    return fileName.isEmpty() ? ViewTr::tr("Choose CSV or Excel file") : fileName;
}

QString importFooterText(ImportKind kind, bool isReadOnly)
{
    if (isReadOnly)
        return ViewTr::tr("Your role is view only. A household editor can import files.");
    if (kind == ImportKind::Accounts)
        return ViewTr::tr("Columns: name, type, issuer, last4, opening balance, and optional credit limit.");
    return ViewTr::tr("Supports Fenlark, Chase, Bank of America, Mint, and YNAB CSV exports, plus Excel (.xlsx) files like the web import template.");
}

QString importMoreIssuesText(std::int64_t errorCount)
{
    // When the count equals the number of errors shown, nothing is left over, so the text is
    // empty.
    if (errorCount <= std::int64_t(kShownImportErrors))
        return {};
    return ViewTr::tr("Plus %1 more validation issues").arg(errorCount - std::int64_t(kShownImportErrors));
}

QString importNewCategoriesHeader(std::int64_t count)
{
    return ViewTr::tr("%n New Category(s) Will Be Created", nullptr, plural(count));
}

QString importNewCategoryDetail(std::string_view type, std::int64_t rowCount)
{
    // tr() fills in %n before arg() puts the type in, so a "%n" inside the type's own text is left
    // alone.
    return ViewTr::tr("%1 \u00B7 %n row(s)", nullptr, plural(rowCount)).arg(records::qstr(type));
}

QString importButtonText(std::int64_t validRows, ImportKind kind)
{
    return kind == ImportKind::Accounts ? ViewTr::tr("Import %1 accounts").arg(validRows)
                                        : ViewTr::tr("Import %1 transactions").arg(validRows);
}

QString importDateReadingText(const std::optional<ImportDateReading> &reading)
{
    if (!reading)
        return {};
    // One pass: the file's text is shown as it stands.
    return ViewTr::tr("Dates were read with the month first: %1 is %2.")
        .arg(records::qstr(reading->example.view()), ui::DateText::dayWithYear(ui::DateText::dayOfKey(reading->day.view())));
}

QString importHistoryDetail(const records::ImportHistoryItem &item)
{
    // The reason stands while the import is failed; one rolled back since reads as rolled back.
    const std::string_view reason = item.failureReason && item.status.view() == "failed" ? item.failureReason->view() : std::string_view();
    if (reason == "interrupted")
        return ViewTr::tr("%1 \u00B7 Interrupted; nothing was imported.").arg(importWords(item.importType.view()));
    if (reason == "interrupted_in_closed_month")
        return ViewTr::tr("%1 \u00B7 %2 imported \u00B7 Interrupted; they stay, as a month they went into is closed.")
            .arg(importWords(item.importType.view()))
            .arg(importWholeCount(item.successfulRows));
    // A "transactions" import with 12 rows and the status "rolled_back" reads "Transactions · 12
    // imported · Rolled Back".
    return ViewTr::tr("%1 \u00B7 %2 imported \u00B7 %3")
        .arg(importWords(item.importType.view()))
        .arg(importWholeCount(item.successfulRows))
        .arg(importWords(item.status.view()));
}

bool importOffersRollback(const records::ImportHistoryItem &item, bool isReadOnly)
{
    // One undone when it was found unfinished holds nothing to roll back; one kept by a closed
    // month stays, as closed months are never opened again.
    const bool undone = item.status.view() == "failed" && item.failureReason
        && (item.failureReason->view() == "interrupted" || item.failureReason->view() == "interrupted_in_closed_month");
    // A failed transaction import with no reason, or with a reason other than the two above, still
    // offers the rollback. Account imports do not.
    return !isReadOnly && item.importType.view() == "transactions" && item.status.view() != "rolled_back"
        && item.status.view() != "rolling_back" && !undone;
}

QString rollbackConfirmationMessage(const records::ImportHistoryItem &item)
{
    return ViewTr::tr("This removes transactions created by \"%1\". Accounts are kept.").arg(records::qstr(item.fileName.view()));
}

QString importDetailsDateText(double creationTime, const QTimeZone &zone)
{
    // 8.64e15 milliseconds are 100 million days on either side of 1970, well within qint64, so the
    // cast below is defined. A time outside that range, or one that is not finite, gives an empty
    // text.
    if (!std::isfinite(creationTime) || std::abs(creationTime) > 8.64e15)
        return {};
    // The day and the time both come from this one value, so they agree on the zone even close to
    // midnight.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(creationTime), zone);
    return ViewTr::tr("%1 at %2").arg(ui::DateText::dayWithYear(at.date()), ui::DateText::time(at.time()));
}

QString importSampleFileName(ImportKind kind)
{
    return kind == ImportKind::Accounts ? QStringLiteral("fenlark-accounts-sample.csv")
                                        : QStringLiteral("fenlark-transactions-sample.csv");
}

std::string makeImportSampleCSV(const std::vector<records::BudgetAccount> &accounts,
                                const std::vector<records::BudgetCategory> &categories, ImportKind kind)
{
    // In lower case these headings are the first names in the lists of importAccountAliases.
    if (kind == ImportKind::Accounts)
        return "Name,Type,Issuer,Last4,OpeningBalance,CreditLimit\n"
               "Chase Checking,Checking,Chase,1234,2500.50,\n"
               "Everyday Savings,Savings,Chase,9876,7800.00,\n"
               "Rewards Card,Credit Card,Chase,5210,0,6000";
    std::vector<std::string> names;
    for (const auto &account : accounts)
        if (account.type != records::AccountType::Asset)
            names.emplace_back(account.name.view());
    // The names come from the household and may hold commas or quotes, so each goes through
    // csvField before it is joined into a row.
    const std::string a = csvField(names.empty() ? "Main Checking" : names[0]);
    const std::string b = csvField(names.empty() ? "Savings" : names.size() == 1 ? names[0] : names[1]);
    const std::string e = csvField(firstCategory(categories, "Expense", "Groceries"));
    const std::string i = csvField(firstCategory(categories, "Income", "Paychecks"));
    // Each row has eight fields: the expense and the income end in a comma because their
    // TransferAccount is empty. The headings include none of the keys that mark another format, so
    // detectImportSourceFormat takes the sample as Standard.
    return "Date,Account,Type,Amount,Category,Description,Note,TransferAccount\n"
           "2026-01-08," + a + ",Expense,-54.23," + e + ",Weekly groceries,Coupon used,\n"
           "2026-01-09," + a + ",Income,3200.00," + i + ",Paycheck,January payroll,\n"
           "2026-01-10," + a + ",Transfer,-500.00,Transfer,Move to savings,Monthly reserve," + b;
}

} // namespace fenlark::imports
