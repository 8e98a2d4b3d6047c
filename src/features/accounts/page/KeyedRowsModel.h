#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::accounts {

// A list of rows for a view, each a fixed set of values named by one role table; the first
// role is the row's identity. A new list with the same identities in the same order changes
// only the rows whose values differ; any other new list replaces the rows. Main thread only.
class KeyedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The accounts page makes its lists.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    using Row = std::vector<QVariant>; // one value per role, in the table's order

    // `roles`: the names QML reads, identity first.
    KeyedRowsModel(std::vector<QByteArray> roles, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void apply(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return m_rows; }
    // The value of the named role in row `row`; invalid for an unknown row or name.
    QVariant value(int row, const QByteArray &role) const;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<QByteArray> m_roles;
    std::vector<Row> m_rows;
};

} // namespace fenlark::accounts
