#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::inbox {

// A list for a view whose rows are fixed sets of values named by one role table, the first role
// being the row's identity. A new list removes the rows that left, inserts the ones that came and
// changes only the values that differ, so that the views of the rows that stay keep their own
// state (an open editor, focus); a list that reorders the rows that stay replaces them all.
// Main thread only.
class InboxKeyedRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the queue's models.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    using Row = std::vector<QVariant>; // one value per role, in the table's order

    explicit InboxKeyedRows(std::vector<QByteArray> roles, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void apply(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return m_rows; }
    // The named role's value in `row`; invalid for an unknown row or name.
    QVariant value(int row, const QByteArray &role) const;
    // The row whose identity is `key`; -1 when there is none.
    int rowOf(const QVariant &key) const;

Q_SIGNALS:
    void countChanged();

private:
    void changeValues(int row, Row values);

    std::vector<QByteArray> m_roles;
    std::vector<Row> m_rows;
};

} // namespace fenlark::inbox
