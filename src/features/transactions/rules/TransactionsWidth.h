#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <limits>

// How wide the ledger's rows may be: three buckets of the window's width, and the columns a
// row takes in each. A constant lookup, so a resize within a bucket changes nothing.
namespace fenlark::transactions {

enum class WidthBucket { Compact, Regular, Wide };

struct RowLayout
{
    double categoryWidth = 0;
    double amountWidth = 0;
    double trailingGap = 0;
    bool accountInline = true; // false: the account name gets a line of its own

    bool operator==(const RowLayout &) const = default;
};

// The window's frame width; a width that is not a number counts as compact.
WidthBucket bucketForWindowWidth(double width);
RowLayout rowLayout(WidthBucket bucket);
// The category column of a row whose content is `rowWidth` wide: the bucket follows the window,
// so a side panel can leave the row narrow. The payee keeps its share of the row and the column
// gives way first, down to a chip that shows only its glyph.
double fittedCategoryWidth(const RowLayout &layout, double rowWidth);
// The header's search field for a page width: 40 % of the content, from 160 to 360 points.
int searchFieldWidth(double pageWidth);
// The page width as stored: rounded to a multiple of 4 points.
double quantisedPageWidth(double width);

// The row layout for QML, one object per page; its values change only with the bucket.
class RowLayoutModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged FINAL)
    Q_PROPERTY(int bucket READ bucketIndex NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double categoryWidth READ categoryWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double amountWidth READ amountWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double trailingGap READ trailingGap NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool accountInline READ accountInline NOTIFY layoutChanged FINAL)
    // The rows' content width, and the category column that fits in it.
    Q_PROPERTY(double rowWidth READ rowWidth WRITE setRowWidth NOTIFY rowWidthChanged FINAL)
    Q_PROPERTY(double fittedCategoryWidth READ fittedCategoryWidth NOTIFY fittedCategoryWidthChanged FINAL)

public:
    explicit RowLayoutModel(QObject *parent = nullptr);

    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    WidthBucket bucket() const { return m_bucket; }
    int bucketIndex() const { return static_cast<int>(m_bucket); }
    const RowLayout &layout() const { return m_layout; }
    double categoryWidth() const { return m_layout.categoryWidth; }
    double amountWidth() const { return m_layout.amountWidth; }
    double trailingGap() const { return m_layout.trailingGap; }
    bool accountInline() const { return m_layout.accountInline; }
    double rowWidth() const { return m_rowWidth; }
    void setRowWidth(double width);
    double fittedCategoryWidth() const { return m_fittedCategoryWidth; }

Q_SIGNALS:
    void windowWidthChanged();
    void layoutChanged();
    void rowWidthChanged();
    void fittedCategoryWidthChanged();

private:
    double m_windowWidth = 0;
    WidthBucket m_bucket = WidthBucket::Wide; // until the first width arrives
    RowLayout m_layout;
    double m_rowWidth = std::numeric_limits<double>::infinity(); // until the first width arrives
    double m_fittedCategoryWidth = 0;

    void updateFittedCategoryWidth();
};

} // namespace fenlark::transactions
