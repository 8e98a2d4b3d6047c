#pragma once

#include "ui/kit/ChildLayoutItem.h"

#include <QList>
#include <QRectF>

namespace fenlark::ui::kit {

// Placement of the column grid: items in rows of `columns`, each as wide as a column and as tall
// as the tallest item of its row, rows top to bottom with `spacing` between columns and rows.
namespace columngrid {

// (width − spacing × (columns − 1)) ÷ columns, never below 0; at least one column.
qreal columnWidth(qreal width, int columns, qreal spacing);

struct Placement
{
    QList<QRectF> frames; // one per item, in order
    qreal height = 0;     // no items: 0

    bool operator==(const Placement &) const = default;
};

// `heights` are the items' heights at the column width.
Placement place(const QList<qreal> &heights, int columns, qreal spacing, qreal width);

} // namespace columngrid

// Children in equal-width columns, the children of one row stretched to the row's tallest, so
// cards side by side line up. Each child is given the column width and reports its height at it
// (its implicit height). Without a width of its own it lays out 900 wide.
// The base is named in full: the QML type registrar finds no prototype for a short name.
class ColumnGrid : public fenlark::ui::kit::ChildLayoutItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)

public:
    static constexpr qreal kOpenWidth = 900;

    explicit ColumnGrid(QQuickItem *parent = nullptr);

    int columns() const { return m_columns; }
    void setColumns(int columns);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void columnsChanged();
    void spacingChanged();

protected:
    void updatePolish() override;

private:
    int m_columns = 1;
    qreal m_spacing = 0;
};

} // namespace fenlark::ui::kit
