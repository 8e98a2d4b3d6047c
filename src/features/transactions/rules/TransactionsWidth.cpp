/*
 * Derives the ledger's widths from two separate measures: the window's width picks a bucket with a
 * fixed layout, and the row's own width may then shrink the category column. RowLayoutModel stores
 * both and works out the fitted width again when the row width or the bucket changes. Its setters
 * return early on an equal value.
 */
#include "features/transactions/rules/TransactionsWidth.h"

#include <algorithm>
#include <cmath>

namespace fenlark::transactions {

WidthBucket bucketForWindowWidth(double width)
{
    // Written as a negation so that NaN, which fails every comparison, lands in Compact; exactly
    // 640 is Regular and exactly 1024 is Wide.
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

double fittedCategoryWidth(const RowLayout &layout, double rowWidth)
{
    // The payee's share, the space between the title block and the trailing columns, a category
    // chip reduced to its glyph and padding, and the least room that still shows a readable name.
    constexpr double kTitleShare = 0.4;
    constexpr double kContentSpacing = 16;
    constexpr double kGlyphOnlyChip = 38;
    constexpr double kShortestName = 32;
    // RowLayoutModel starts with an infinite row width, so the full column applies until a real
    // one is set.
    if (!std::isfinite(rowWidth))
        return layout.categoryWidth;
    // For a compact row of 320 the room is 320 * 0.6 - 16 - 12 - 80 = 84, which is used as it is
    // below 128. At 280 it is 60, less than 38 + 32, so the column drops to 38.
    const double room = rowWidth * (1 - kTitleShare) - kContentSpacing - layout.trailingGap - layout.amountWidth;
    if (room < kGlyphOnlyChip + kShortestName)
        return kGlyphOnlyChip;
    return std::min(room, layout.categoryWidth);
}

int searchFieldWidth(double pageWidth)
{
    const double content = std::min(std::isfinite(pageWidth) ? pageWidth : 0.0, 1200.0) - 48;
    // A page of 1000 gives 952 * 0.4 = 380.8, rounded to 381 and clamped to 360.
    const double wanted = std::round(content * 0.4); // halves away from zero
    return static_cast<int>(std::clamp(wanted, 160.0, 360.0));
}

double quantisedPageWidth(double width)
{
    // 1001 becomes 1000, and 1002 becomes 1004, since 250.5 rounds up to 251.
    return std::isfinite(width) ? std::round(width / 4) * 4 : 0;
}

RowLayoutModel::RowLayoutModel(QObject *parent)
    : QObject(parent)
    , m_layout(rowLayout(m_bucket))
    , m_fittedCategoryWidth(transactions::fittedCategoryWidth(m_layout, m_rowWidth))
{
}

void RowLayoutModel::setRowWidth(double width)
{
    if (width == m_rowWidth)
        return;
    m_rowWidth = width;
    Q_EMIT rowWidthChanged();
    updateFittedCategoryWidth();
}

void RowLayoutModel::updateFittedCategoryWidth()
{
    const double fitted = transactions::fittedCategoryWidth(m_layout, m_rowWidth);
    if (fitted == m_fittedCategoryWidth)
        return;
    m_fittedCategoryWidth = fitted;
    Q_EMIT fittedCategoryWidthChanged();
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
    // Bucket and layout are both replaced before the signal, so a handler reads a matching pair.
    m_bucket = bucket;
    m_layout = rowLayout(bucket);
    Q_EMIT layoutChanged();
    updateFittedCategoryWidth();
}

} // namespace fenlark::transactions
