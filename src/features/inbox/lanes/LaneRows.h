#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::inbox::lanes {

// The rows of one lane list, each a fixed set of values named by one role table whose first role
// is the row's identity. A new list that keeps the identities in order changes only the values
// that differ; one that only drops rows removes them; any other list replaces the rows. Main
// thread only.
class LaneRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inbox lanes make their lists.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    using Row = std::vector<QVariant>; // one value per role, in the table's order

    explicit LaneRows(std::vector<QByteArray> roles, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void apply(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return m_rows; }
    // The named role's value in `row`; invalid for an unknown row or name.
    QVariant value(int row, const QByteArray &role) const;
    // The identities of the rows, in order.
    QStringList keys() const;

Q_SIGNALS:
    void countChanged();

private:
    bool removeDropped(const std::vector<Row> &rows);
    void updateValues(std::vector<Row> rows);

    std::vector<QByteArray> m_roles;
    std::vector<Row> m_rows;
};

} // namespace fenlark::inbox::lanes
