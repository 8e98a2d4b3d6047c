#pragma once

#include "backend/records/BudgetCategory.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::accounts {

struct AccountCategoryRow;

// The dropdown that moves one transaction to another category: the candidates narrowed by a
// search over their names, the current one marked. Made by the account panel for one row.
class AccountCategoryPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account panel makes its pickers.")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY searchChanged FINAL)
    Q_PROPERTY(QString transactionId READ transactionId CONSTANT FINAL)

public:
    // Rows: categoryId, name, icon, dotColor (none when unreadable), selected.
    AccountCategoryPicker(QString transactionId, std::vector<records::BudgetCategory> candidates, QString selectedId,
                          QObject *parent = nullptr);

    const QString &search() const { return m_search; }
    void setSearch(const QString &search);
    listmodel::KeyedListModel *rows() const;
    bool isEmpty() const { return rows()->count() == 0; }
    const QString &transactionId() const { return m_transactionId; }

    // A row pressed: `chosen` with its category's id.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void searchChanged();
    void chosen(const QString &transactionId, const QString &categoryId);

private:
    void refresh();

    QString m_transactionId;
    std::vector<records::BudgetCategory> m_candidates;
    QString m_selectedId;
    QString m_search;
    listmodel::KeyedList<AccountCategoryRow> *m_rows;
};

} // namespace fenlark::accounts
