#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::transactionforms {

// A small list of rows for a form's inline lists (categories, link candidates), each row its
// values in the order of the model's roles, the first role its key. Setting new rows removes,
// inserts and updates only the rows that changed, so a narrower search drops rows rather than
// rebuilding the list.
class KeyedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

public:
    using Row = QList<QVariant>;

    // `roles` names the values of a row; the first is its key, unique within the list.
    explicit KeyedRowsModel(QList<QByteArray> roles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return m_rows; }
    // The value of `role` in row `row`; an invalid value out of range.
    QVariant value(int row, const QByteArray &role) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<QByteArray> m_roles;
    std::vector<Row> m_rows;
};

} // namespace fenlark::transactionforms
