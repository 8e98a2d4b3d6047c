#pragma once

#include "features/insights/records/CashFlowDashboards.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::insights {

struct PeriodCategoryRow;

// The spending categories of one period ("By category · Week of Jun 2"): the total in the
// header and one row per slice, in the order given, with its share of the total; a row with a
// category opens it. Its own list, so any section can show the categories of a period.
// Main thread only.
class CashFlowPeriodCategoriesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section that shows it")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    // Roles: key (the slice's identity, made unique), title, subtitle, emoji, color (the category's colour
    // text), amount, opens (whether the row opens a category), showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit CashFlowPeriodCategoriesModel(QObject *parent = nullptr);

    void setPeriod(std::vector<CashFlowCategorySlice> categories, QString label);

    QString title() const;
    QString totalText() const;
    listmodel::KeyedListModel *rows() const;

    // "<1" for a share above 0 and below 1, else the share rounded to a whole number, halves
    // away from zero ("0" for a share of 0 or one that is not finite).
    static QString shareText(double share);

    // The row at `row` was chosen: opens its category when it has one.
    Q_INVOKABLE void open(int row);

Q_SIGNALS:
    void changed();
    void categoryOpened(const QString &categoryId);

private:
    std::vector<CashFlowCategorySlice> m_categories;
    QString m_label;
    double m_total = 0;
    listmodel::KeyedList<PeriodCategoryRow> *m_rows;
};

} // namespace fenlark::insights
