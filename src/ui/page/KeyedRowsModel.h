#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::ui {

// A list for a view whose rows are fixed sets of values named by one role table, the first role
// being the row's key, unique within the list. A new list changes only what differs: rows whose
// key went are removed, new keys inserted in place and kept rows updated in the roles that
// changed, so a narrower search drops rows and a new value redraws one row; a list whose kept keys
// come in another order replaces the rows. Main thread only.
class KeyedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages make their lists.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    using Row = std::vector<QVariant>; // one value per role, in the table's order

    // `roles`: the names QML reads, key first.
    explicit KeyedRowsModel(std::vector<QByteArray> roles, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return m_rows; }
    // The named role's value in `row`; invalid for an unknown row or name.
    QVariant value(int row, const QByteArray &role) const;

Q_SIGNALS:
    void countChanged();

private:
    void replace(std::vector<Row> rows);
    void update(std::size_t at, Row row);

    std::vector<QByteArray> m_roles;
    std::vector<Row> m_rows;
};

} // namespace fenlark::ui
