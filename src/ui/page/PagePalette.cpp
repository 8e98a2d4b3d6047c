/*
 * Picks page colours by tone number or by tone name. Both ways end in a ColorToken that `color`
 * looks up, and the negative, warning and muted names go through the tone numbers, so they match
 * what `toneColor` returns.
 */
#include "ui/page/PagePalette.h"

#include "ui/page/PageTone.h"

namespace fenlark::ui {

namespace {

using K = kit::ColorToken;

// The foreground token of each PageTone, in order; its fill follows it in the table.
constexpr K toneToken(int tone)
{
    switch (tone) {
    case int(PageTone::Positive): return K::TonePositive;
    case int(PageTone::Negative): return K::ToneNegative;
    case int(PageTone::Warning): return K::ToneWarning;
    default: return K::ToneMuted;
    }
}

} // namespace

QColor PagePalette::toneColor(int tone) const
{
    return color(toneToken(tone));
}

QColor PagePalette::toneFillColor(int tone) const
{
    // Depends on the order of ColorToken: each tone's fill must come directly after its
    // foreground, so inserting a token between them would change the fill.
    return color(K(int(toneToken(tone)) + 1));
}

QColor PagePalette::namedColor(const QString &name) const
{
    if (name == u"tertiary")
        return color(K::PageTertiaryText);
    if (name == u"link")
        return color(K::PageLink);
    // This name has a token of its own, unlike the three below, which share the tones'
    // foregrounds.
    if (name == u"positive")
        return color(K::PagePositive);
    if (name == u"negative")
        return toneColor(int(PageTone::Negative));
    if (name == u"warning")
        return toneColor(int(PageTone::Warning));
    if (name == u"muted")
        return toneColor(int(PageTone::Muted));
    return color(K::PageInk);
}

} // namespace fenlark::ui
