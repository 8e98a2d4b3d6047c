/*
 * Turns transactions into cell texts in the constructor and into CSV text on demand. The
 * constructor builds all the cells and the file name at once, so the transactions and the tag
 * lookup are not needed after it returns. rows() holds the bare texts; guarding and quoting happen
 * later, in csvLine(), which csvText() calls for each row.
 */
#include "features/transactions/rules/TransactionsCsvExport.h"

#include "backend/records/BudgetTransaction.h"
#include "backend/records/QtText.h"
#include "ui/text/SpreadsheetSafeCell.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstdint>

namespace fenlark::transactions {

namespace {

QString quoted(const QString &cell)
{
    // Each cell is quoted whether it needs it or not, so commas and line breaks stay inside it; an
    // inner quote is doubled, so a"b becomes "a""b".
    QString escaped = cell;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString guarded(const QString &cell)
{
    return quoted(ui::spreadsheetSafeCell(cell));
}

QString tagsCell(const records::BudgetTransaction &transaction, const TransactionsCsvExport::TagNames &storeTags)
{
    QStringList names;
    // The transaction's own tags win. The store is asked only when there are none, and an empty
    // function counts as no store, which leaves the cell empty.
    if (!transaction.tags.empty()) {
        for (const auto &tag : transaction.tags)
            names.append(records::qstr(tag->name));
    } else if (storeTags) {
        for (const std::string &name : storeTags(transaction.id))
            names.append(records::qstr(name));
    }
    return names.join(QStringLiteral("; "));
}

} // namespace

TransactionsCsvExport::TransactionsCsvExport(const std::vector<const records::BudgetTransaction *> &transactions,
                                             const TagNames &storeTags, const QDateTime &now)
    : m_fileName(fileNameFor(now))
{
    m_rows.reserve(transactions.size());
    for (const records::BudgetTransaction *transaction : transactions) {
        m_rows.push_back({records::qstr(transaction->date), records::qstr(transaction->description), records::qstr(transaction->account->name),
                          records::qstr(transaction->category->name), tagsCell(*transaction, storeTags), amountText(transaction->amount),
                          records::qstr(transaction->type)});
    }
}

QString TransactionsCsvExport::csvText() const
{
    QStringList lines;
    lines.reserve(qsizetype(m_rows.size()) + 1);
    lines.append(QStringLiteral("Date,Description,Account,Category,Tags,Amount,Type"));
    for (const Row &row : m_rows)
        lines.append(csvLine(row));
    return lines.join(QLatin1Char('\n'));
}

QString TransactionsCsvExport::csvLine(const Row &row)
{
    // The amount is quoted but skips the guard, so -42 stays "-42".
    return QStringList{guarded(row.date),     guarded(row.description), guarded(row.account), guarded(row.category),
                       guarded(row.tags),     quoted(row.amount),       guarded(row.type)}
        .join(QLatin1Char(','));
}

QString TransactionsCsvExport::amountText(double amount)
{
    // Infinity and NaN give an empty cell.
    if (!std::isfinite(amount))
        return {};
    // The bound is 2^63: below it the cast to a 64-bit integer is defined, while larger whole
    // numbers take the general path.
    if (std::trunc(amount) == amount && std::fabs(amount) < 9223372036854775808.0) {
        const auto whole = static_cast<std::int64_t>(amount); // -0.0 becomes 0
        return QString::number(whole);
    }
    return QString::number(amount, 'g', QLocale::FloatingPointShortest);
}

QString TransactionsCsvExport::fileNameFor(const QDateTime &now)
{
    return QStringLiteral("transactions-") + now.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"))
         + QStringLiteral(".csv");
}

} // namespace fenlark::transactions
