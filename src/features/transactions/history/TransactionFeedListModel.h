#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QAbstractItemModel;

namespace fenlark::records {
struct BudgetCategory;
struct BudgetTransaction;
} // namespace fenlark::records

namespace fenlark::transactions {

// The feed embedded by the account detail and the category detail: month and day headers and
// rows, each with every text, tint and flag its view draws decided here. The owner hands in its
// transactions and its selection; taps and rows coming on screen come back as requests.
class TransactionFeedListModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *items READ itemsObject CONSTANT FINAL)
    Q_PROPERTY(bool isBulkMode READ isBulkMode WRITE setBulkMode NOTIFY isBulkModeChanged FINAL)
    Q_PROPERTY(QStringList selectedIds READ selectedIds WRITE setSelectedIds NOTIFY selectedIdsChanged FINAL)
    Q_PROPERTY(QStringList openQuestionIds READ openQuestionIds WRITE setOpenQuestionIds NOTIFY openQuestionIdsChanged FINAL)
    // Whether the list is at least 420 wide: the category column is then 150 wide, else 96.
    Q_PROPERTY(bool hasWideCategoryColumn READ hasWideCategoryColumn NOTIFY hasWideCategoryColumnChanged FINAL)
    Q_PROPERTY(qreal categoryColumnWidth READ categoryColumnWidth NOTIFY hasWideCategoryColumnChanged FINAL)
    Q_PROPERTY(qreal categoryNameWidth READ categoryNameWidth NOTIFY hasWideCategoryColumnChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged FINAL)

public:
    // Which colour a row's category pill falls back to, by the transaction's type.
    enum Tint { TintAccent, TintIncome, TintExpense, TintRefund, TintTransfer, TintCardPayment };
    Q_ENUM(Tint)
    enum ItemKind { MonthHeader, DayHeader, Row };
    Q_ENUM(ItemKind)

    static constexpr qreal kWideListWidth = 420;

    explicit TransactionFeedListModel(QObject *parent = nullptr);
    ~TransactionFeedListModel() override;

    void setTransactions(std::vector<records::BudgetTransaction> transactions,
                         const std::vector<records::BudgetCategory> &categories);

    QAbstractItemModel *itemsModel() const;
    QObject *itemsObject() const;
    bool isBulkMode() const { return m_isBulkMode; }
    void setBulkMode(bool bulk);
    QStringList selectedIds() const { return m_selectedIds; }
    void setSelectedIds(const QStringList &ids);
    QStringList openQuestionIds() const { return m_openQuestionIds; }
    void setOpenQuestionIds(const QStringList &ids);
    bool hasWideCategoryColumn() const { return m_isWide; }
    qreal categoryColumnWidth() const { return m_isWide ? 150 : 96; }
    qreal categoryNameWidth() const { return m_isWide ? 116 : 62; }
    bool isEmpty() const;

    static Tint tintForType(const QString &type);

    // The list's width as laid out.
    Q_INVOKABLE void setListWidth(qreal width);
    // A tap on an entry: opens the row, or toggles its selection in bulk mode.
    Q_INVOKABLE void activate(int index);
    Q_INVOKABLE void rowAppeared(int index);

Q_SIGNALS:
    void openRequested(const QString &transactionId);
    void toggleSelectionRequested(const QString &transactionId);
    void rowShown(const QString &transactionId);
    void isBulkModeChanged();
    void selectedIdsChanged();
    void openQuestionIdsChanged();
    void hasWideCategoryColumnChanged();
    void isEmptyChanged();

private:
    void rebuild();
    const records::BudgetTransaction *rowTransaction(int index) const;

    bool m_isBulkMode = false;
    bool m_isWide = false;
    QStringList m_selectedIds;
    QStringList m_openQuestionIds;
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace fenlark::transactions
