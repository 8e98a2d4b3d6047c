#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::transactions {

// The listed transactions as a CSV file: one row of seven cells per transaction, fixed when the
// user asks for it. Every text cell goes through the spreadsheet formula guard, the date too;
// amounts stay plain numbers.
class TransactionsCsvExport
{
public:
    struct Row
    {
        QString date;
        QString description;
        QString account;
        QString category;
        QString tags; // names joined with "; "
        QString amount;
        QString type;
        bool operator==(const Row &) const = default;
    };
    // Tag names the filter store knows for a transaction id, for rows that carry none.
    using TagNames = std::function<std::vector<std::string>(const std::string &transactionId)>;

    TransactionsCsvExport(const std::vector<const records::BudgetTransaction *> &transactions, const TagNames &storeTags,
                          const QDateTime &now);

    const std::vector<Row> &rows() const { return m_rows; }
    // "transactions-2025-01-31.csv", the local day of `now`.
    const QString &fileName() const { return m_fileName; }
    // The header and one line per row, joined by line feeds, no line feed after the last line.
    QString csvText() const;
    // UTF-8 without a byte-order mark.
    QByteArray csvBytes() const { return csvText().toUtf8(); }

    static QString csvLine(const Row &row);
    // 1200, -42, 0 for whole amounts (never -0); otherwise the shortest text that reads back
    // as the same double: 12.5, 19.99.
    static QString amountText(double amount);
    static QString fileNameFor(const QDateTime &now);

private:
    std::vector<Row> m_rows;
    QString m_fileName;
};

} // namespace fenlark::transactions
