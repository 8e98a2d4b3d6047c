#pragma once

#include "ui/kit/BrandFont.h"

#include <QList>

class QSettings;

namespace fenlark::ui {

// The brand fonts a launch's first screen was laid out in, kept in the settings so the next
// launch can load their engines (a font-database match and a face file each) while it waits
// for its views, rather than when its first screen's text is laid out.
class FontMemory
{
public:
    static constexpr const char *settingsKey = "fenlark.startup.fonts";
    // More would outlast the wait they are loaded in.
    static constexpr qsizetype maxFonts = 48;

    // Keeps the fonts the builders were asked for so far, the first asked first, in place of
    // those kept before.
    static void remember(QSettings &settings, const kit::BrandFont &fonts);
    // The fonts kept; entries that do not read as a font are left out.
    static QList<kit::BrandFont::CacheKey> remembered(const QSettings &settings);
    // Builds the key's font and loads its engine on this thread, into this thread's font cache.
    static void load(kit::BrandFont &fonts, const kit::BrandFont::CacheKey &key);
};

} // namespace fenlark::ui
