#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::recurring {

// A list for a view whose rows are fixed sets of values named by one role table, the first role
// being the row's identity: the page's sections and rows, the panels' choices and history. A new
// list with the same identities in the same order changes only the values that differ; any other
// list replaces the rows. Main thread only.
class RecurringKeyedRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The recurring page and panels make their lists.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    using Row = std::vector<QVariant>; // one value per role, in the table's order

    // `roles`: the names QML reads, identity first.
    explicit RecurringKeyedRows(std::vector<QByteArray> roles, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void apply(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return m_rows; }
    // The named role's value in `row`; invalid for an unknown row or name.
    QVariant value(int row, const QByteArray &role) const;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<QByteArray> m_roles;
    std::vector<Row> m_rows;
};

} // namespace fenlark::recurring
