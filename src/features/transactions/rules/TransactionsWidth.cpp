#include "features/transactions/rules/TransactionsWidth.h"

#include <algorithm>
#include <cmath>

namespace fenlark::transactions {

WidthBucket bucketForWindowWidth(double width)
{
    if (!(width >= 640))
        return WidthBucket::Compact;
    return width >= 1024 ? WidthBucket::Wide : WidthBucket::Regular;
}

RowLayout rowLayout(WidthBucket bucket)
{
    switch (bucket) {
    case WidthBucket::Compact: return {128, 80, 12, false};
    case WidthBucket::Regular: return {176, 112, 16, true};
    case WidthBucket::Wide: break;
    }
    return {208, 112, 16, true};
}

int searchFieldWidth(double pageWidth)
{
    const double content = std::min(std::isfinite(pageWidth) ? pageWidth : 0.0, 1200.0) - 48;
    const double wanted = std::round(content * 0.4); // halves away from zero
    return static_cast<int>(std::clamp(wanted, 160.0, 360.0));
}

double quantisedPageWidth(double width)
{
    return std::isfinite(width) ? std::round(width / 4) * 4 : 0;
}

RowLayoutModel::RowLayoutModel(QObject *parent)
    : QObject(parent)
    , m_layout(rowLayout(m_bucket))
{
}

void RowLayoutModel::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    Q_EMIT windowWidthChanged();
    const WidthBucket bucket = bucketForWindowWidth(width);
    if (bucket == m_bucket)
        return;
    m_bucket = bucket;
    m_layout = rowLayout(bucket);
    Q_EMIT layoutChanged();
}

} // namespace fenlark::transactions
