#pragma once

#include <QFont>
#include <QHash>
#include <QSet>
#include <QLatin1StringView>
#include <QMutex>
#include <QString>

#include <optional>

namespace fenlark::ui::kit {

// The brand type: "Manrope" for text, "Space Grotesk" for display figures. Sizes are design sizes
// drawn at 0.82 times; a weight picks one of the static faces, standing in for the weight axis;
// monospaced digits come from the "… Tabular" twin families. Built fonts are kept in one cache
// for the life of the object (the theme owns the app's one), guarded by a lock so any thread
// may build.
class BrandFont
{
public:
    // Text styles of the type scale; the values are what QML passes.
    enum TextStyle {
        LargeTitle,
        Title,
        Title2,
        Title3,
        Headline,
        Subheadline,
        Body,
        Callout,
        Footnote,
        Caption,
        Caption2,
    };

    struct StyleMetrics
    {
        QLatin1StringView platformStyle;
        qreal baseSize;
        int weight; // QFont::Weight
    };

    struct CacheKey
    {
        QString family;
        double size = 0; // design size, before the factor
        double axisValue = 0;
        QString style;
        bool monospacedDigit = false;
        bool italic = false;

        bool operator==(const CacheKey &) const = default;
    };

    static constexpr qreal designSizeFactor = 0.82;
    static constexpr QLatin1StringView textFamily{"Manrope"};
    static constexpr QLatin1StringView displayFamily{"Space Grotesk"};
    static constexpr int textAxisMinimum = 200;
    static constexpr int textAxisMaximum = 800;
    static constexpr int displayAxisMinimum = 300;
    static constexpr int displayAxisMaximum = 700;

    // A style outside the scale reads as body.
    static StyleMetrics textStyleMetrics(int style);
    // A QFont weight mapped onto the 200 to 800 axis, then clamped to [minimum, maximum].
    static int weightAxisValue(int weight, int minimum, int maximum);

    // logicalDpi converts drawn sizes (points of the design, one per logical pixel) into the
    // point sizes Qt expects; 72 makes the two the same.
    explicit BrandFont(qreal logicalDpi = 72);

    BrandFont(const BrandFont &) = delete;
    BrandFont &operator=(const BrandFont &) = delete;

    QFont text(int style, std::optional<qreal> size = std::nullopt, std::optional<int> weight = std::nullopt,
               bool monospacedDigit = false, bool italic = false);
    QFont display(int style, std::optional<qreal> size = std::nullopt, std::optional<int> weight = std::nullopt,
                  bool monospacedDigit = false);
    QFont custom(const QString &family, int style, std::optional<int> weight, int minimumAxis, int maximumAxis,
                 bool monospacedDigit, bool italic);
    // Manrope drawn at exactly `size`; shares the cache and its keys with text().
    QFont manrope(qreal size, int weight);

    qsizetype cacheSize() const;

    // The keys the builders above were asked for, the first asked first.
    QList<CacheKey> requestedKeys() const;
    // The font of a key, built and cached as the builders do, without counting as asked for:
    // for work done ahead of the builders.
    QFont prepare(const CacheKey &key);

private:
    struct Entry
    {
        QFont font;
        bool requested = false;
    };

    QFont font(const CacheKey &key, bool request);
    QFont build(const CacheKey &key) const;
    // QFontDatabase::hasFamily, whose answer costs a font-database search each time; families
    // found are remembered (fonts are only ever added), families missing are asked again.
    bool hasFamily(const QString &family) const;

    qreal m_logicalDpi;
    mutable QMutex m_lock;
    QHash<CacheKey, Entry> m_cache;
    QList<CacheKey> m_requested;
    mutable QSet<QString> m_families;
};

size_t qHash(const BrandFont::CacheKey &key, size_t seed = 0) noexcept;

} // namespace fenlark::ui::kit
