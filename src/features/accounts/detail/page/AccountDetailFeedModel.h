#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>
#include <vector>

namespace fenlark::accounts::detail {

// One account's loaded transactions as a feed: a header for each month, then a header for each
// day and the day's rows, in the order the pages came (newest first). A page added at the end
// inserts its entries; any other change rebuilds the list. Main thread only.
class AccountDetailFeedModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account detail screen makes its feed.")

public:
    enum class Kind { MonthHeader, DayHeader, Row };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole,
        EntryIdRole,
        LabelRole, // the header's month or day
        TitleRole,
        CategoryRole,
        AmountTextRole,
        IsInflowRole,
        IsPendingRole,
        HasOpenQuestionRole,
    };

    explicit AccountDetailFeedModel(QObject *parent = nullptr);

    void setTransactions(const std::vector<records::BudgetTransaction> &transactions,
                         const std::vector<records::BudgetCategory> &categories);
    void setOpenQuestions(const std::set<std::string> &ids);

    // The transaction of a row entry; null for a header or an index out of range.
    const records::BudgetTransaction *transactionAt(int entry) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry
    {
        Kind kind = Kind::Row;
        QString id;
        QString label;
        QString title;
        QString category;
        QString amountText;
        bool isInflow = false;
        bool isPending = false;
        int transaction = -1;
        bool operator==(const Entry &) const = default;
    };
    static Entry header(Kind kind, QString id, QString label);
    static std::vector<Entry> entriesOf(const std::vector<records::BudgetTransaction> &transactions,
                                        const std::vector<records::BudgetCategory> &categories);

    std::vector<Entry> m_entries;
    std::vector<records::BudgetTransaction> m_transactions;
    std::set<std::string> m_openQuestions;
};

} // namespace fenlark::accounts::detail
