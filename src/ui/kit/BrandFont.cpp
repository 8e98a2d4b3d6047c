/*
 * Builds brand fonts from a style, size and weight and caches them. The public builders reduce
 * their arguments to a CacheKey, font() looks it up or has build() make it, and the first request
 * for each key is noted in order. One mutex guards the cache, the request list and the set of
 * known families, and it is released while a font is being built.
 */
#include "ui/kit/BrandFont.h"

#include <QFontDatabase>
#include <QMutexLocker>

#include <algorithm>

namespace fenlark::ui::kit {

namespace {

// The leading space belongs to the name: "Manrope" becomes "Manrope Tabular".
constexpr QLatin1StringView kTabularSuffix{" Tabular"};

// Qt answers pixel sizes in whole numbers only; point sizes keep the fraction.
qreal pointSizeFor(qreal drawnSize, qreal logicalDpi)
{
    // A point is 1/72 inch, so a drawn size of 13.94 at 96 dpi gives 10.455 points.
    return drawnSize * 72.0 / logicalDpi;
}

} // namespace

BrandFont::StyleMetrics BrandFont::textStyleMetrics(int style)
{
    switch (style) {
    case LargeTitle: return {QLatin1StringView("largeTitle"), 34, QFont::Normal};
    case Title: return {QLatin1StringView("title1"), 28, QFont::Normal};
    case Title2: return {QLatin1StringView("title2"), 22, QFont::Normal};
    case Title3: return {QLatin1StringView("title3"), 20, QFont::Normal};
    case Headline: return {QLatin1StringView("headline"), 17, QFont::DemiBold};
    case Subheadline: return {QLatin1StringView("subheadline"), 15, QFont::Normal};
    case Body: return {QLatin1StringView("body"), 17, QFont::Normal};
    case Callout: return {QLatin1StringView("callout"), 16, QFont::Normal};
    case Footnote: return {QLatin1StringView("footnote"), 13, QFont::Normal};
    case Caption: return {QLatin1StringView("caption1"), 12, QFont::Normal};
    case Caption2: return {QLatin1StringView("caption2"), 11, QFont::Normal};
    default: return {QLatin1StringView("body"), 17, QFont::Normal};
    }
}

int BrandFont::weightAxisValue(int weight, int minimum, int maximum)
{
    // A weight that matches no named step, such as 450, keeps this 400.
    int axis = 400;
    switch (weight) {
    case QFont::Thin:
    case QFont::ExtraLight: axis = 200; break;
    case QFont::Light: axis = 300; break;
    case QFont::Normal: axis = 400; break;
    case QFont::Medium: axis = 500; break;
    case QFont::DemiBold: axis = 600; break;
    case QFont::Bold: axis = 700; break;
    case QFont::ExtraBold:
    case QFont::Black: axis = 800; break;
    default: break;
    }
    // The display range of 300 to 700 turns Black from 800 into 700 and Thin from 200 into 300.
    if (axis < minimum)
        axis = minimum;
    if (axis > maximum)
        axis = maximum;
    return axis;
}

// A dpi of zero or less falls back to 72, which also keeps pointSizeFor from dividing by zero.
BrandFont::BrandFont(qreal logicalDpi)
    : m_logicalDpi(logicalDpi > 0 ? logicalDpi : 72)
{
}

QFont BrandFont::text(int style, std::optional<qreal> size, std::optional<int> weight, bool monospacedDigit, bool italic)
{
    const StyleMetrics metrics = textStyleMetrics(style);
    // The style name is part of the key but does not shape the font, so two styles with equal size
    // and weight still get separate entries.
    return font({QString(textFamily), size.value_or(metrics.baseSize),
                 double(weightAxisValue(weight.value_or(metrics.weight), textAxisMinimum, textAxisMaximum)),
                 QString(metrics.platformStyle), monospacedDigit, italic}, true);
}

QFont BrandFont::display(int style, std::optional<qreal> size, std::optional<int> weight, bool monospacedDigit)
{
    const StyleMetrics metrics = textStyleMetrics(style);
    return font({QString(displayFamily), size.value_or(metrics.baseSize),
                 double(weightAxisValue(weight.value_or(metrics.weight), displayAxisMinimum, displayAxisMaximum)),
                 QString(metrics.platformStyle), monospacedDigit, false}, true);
}

QFont BrandFont::custom(const QString &family, int style, std::optional<int> weight, int minimumAxis, int maximumAxis,
                        bool monospacedDigit, bool italic)
{
    const StyleMetrics metrics = textStyleMetrics(style);
    return font({family, metrics.baseSize,
                 double(weightAxisValue(weight.value_or(metrics.weight), minimumAxis, maximumAxis)),
                 QString(metrics.platformStyle), monospacedDigit, italic}, true);
}

QFont BrandFont::manrope(qreal size, int weight)
{
    // Dividing here cancels the factor applied in build(): 12 is stored as about 14.63 and drawn
    // at 12 again.
    return font({QString(textFamily), size / designSizeFactor,
                 double(weightAxisValue(weight, textAxisMinimum, textAxisMaximum)),
                 QString(textStyleMetrics(Body).platformStyle), false, false}, true);
}

qsizetype BrandFont::cacheSize() const
{
    const QMutexLocker locker(&m_lock);
    return m_cache.size();
}

QFont BrandFont::font(const CacheKey &key, bool request)
{
    {
        // The inner scope must end before build() runs, because hasFamily() takes the same
        // non-recursive mutex and would deadlock.
        const QMutexLocker locker(&m_lock);
        const auto it = m_cache.find(key);
        if (it != m_cache.end()) {
            // An entry made by prepare() is not yet marked, so its first real request adds the key
            // to the list, and later ones do not repeat it.
            if (request && !it->requested) {
                it->requested = true;
                m_requested.append(key);
            }
            return it->font;
        }
    }
    // Built outside the lock; two threads missing the same key both build, the first store wins.
    const QFont built = build(key);
    const QMutexLocker locker(&m_lock);
    // Looked up again because another thread may have stored the key while the lock was released.
    auto it = m_cache.find(key);
    if (it == m_cache.end())
        it = m_cache.insert(key, Entry{built, false});
    Entry &entry = it.value();
    if (request && !entry.requested) {
        entry.requested = true;
        m_requested.append(key);
    }
    return entry.font;
}

QList<BrandFont::CacheKey> BrandFont::requestedKeys() const
{
    const QMutexLocker locker(&m_lock);
    return m_requested;
}

QFont BrandFont::prepare(const CacheKey &key)
{
    return font(key, false);
}

QFont BrandFont::build(const CacheKey &key) const
{
    const qreal pointSize = pointSizeFor(key.size * designSizeFactor, m_logicalDpi);
    QString family = key.family;
    // Without an installed tabular twin the plain family is used, so the digits may then vary in
    // width.
    if (key.monospacedDigit && hasFamily(family + kTabularSuffix))
        family += kTabularSuffix;

    QFont font;
    if (hasFamily(family)) {
        font.setFamilies({family});
        // The axis values use the same numbers as QFont::Weight, 200 to 800, so the cast needs no
        // mapping.
        font.setWeight(static_cast<QFont::Weight>(key.axisValue));
    } else {
        // The system font ignores the requested weight but keeps the size and slant. It is cached
        // under the key like any other result, so font files should be registered before their
        // first request.
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setWeight(QFont::Normal);
    }
    font.setPointSizeF(pointSize);
    // The brand faces have no italics, so the font engine slants the upright face.
    font.setItalic(key.italic);
    return font;
}

bool BrandFont::hasFamily(const QString &family) const
{
    {
        const QMutexLocker locker(&m_lock);
        if (m_families.contains(family))
            return true;
    }
    // The search runs without the lock so that other threads are not held up; two threads adding
    // the same family leave one entry in the set.
    if (!QFontDatabase::hasFamily(family))
        return false;
    const QMutexLocker locker(&m_lock);
    m_families.insert(family);
    return true;
}

// Hashes every field that operator== compares, so a field added to the key belongs here too.
size_t qHash(const BrandFont::CacheKey &key, size_t seed) noexcept
{
    // Adding 0.0 turns -0 into +0, so both land in one bucket as they compare equal.
    return qHashMulti(seed, key.family, key.size + 0.0, key.axisValue + 0.0, key.style, key.monospacedDigit,
                      key.italic);
}

} // namespace fenlark::ui::kit
