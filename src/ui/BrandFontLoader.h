#pragma once

#include <QLatin1StringView>
#include <QStringList>

#include <memory>

class QThread;

namespace fenlark::ui {

// Registers the embedded brand fonts with QFontDatabase. The prepared files carry one family per
// face plus a tabular-digit twin (digits mapped to their `tnum` glyphs at build time), since
// Qt 6.4 cannot turn OpenType features on. Needs a QGuiApplication; call once at start-up.
class BrandFontLoader
{
public:
    static constexpr QLatin1StringView textFamily{"Manrope"};
    static constexpr QLatin1StringView displayFamily{"Space Grotesk"};
    static constexpr QLatin1StringView textTabularFamily{"Manrope Tabular"};
    static constexpr QLatin1StringView displayTabularFamily{"Space Grotesk Tabular"};

    BrandFontLoader();
    ~BrandFontLoader();
    BrandFontLoader(const BrandFontLoader &) = delete;
    BrandFontLoader &operator=(const BrandFontLoader &) = delete;

    // Registers the fonts on a thread of its own, so that the font database is read and the files
    // are parsed while the app builds the rest; load() waits for it. Call before any text is laid
    // out, and call load() before the first is.
    void startLoading();

    // False when no font was found or one failed to register; the rest stay registered and
    // text falls back to the system font. Later calls return the first result.
    bool load();

    // Family names as registered, sorted, without duplicates.
    QStringList families() const { return m_families; }

private:
    void registerFonts();

    std::unique_ptr<QThread> m_loading;
    QStringList m_families;
    bool m_attempted = false;
    bool m_ok = false;
};

} // namespace fenlark::ui
