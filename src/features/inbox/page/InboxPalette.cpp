/*
 * Gives the inbox's QML its colours: create builds the palette over the Theme singleton of the
 * same engine, and toneColor turns a tone number into a theme colour.
 */
#include "features/inbox/page/InboxPalette.h"

#include "ui/Theme.h"
#include "ui/page/PageTone.h"

#include <QQmlEngine>

namespace fenlark::inbox {

InboxPalette::InboxPalette(const ui::Theme &theme, QObject *parent)
    : ui::ThemeColorSet(theme)
{
    setParent(parent);
}

InboxPalette *InboxPalette::create(QQmlEngine *qml, QJSEngine *)
{
    auto *theme = qml->singletonInstance<ui::Theme *>(qmlTypeId("Fenlark.Ui", 1, 0, "Theme"));
    // Without a Theme there is nothing to read colours from, so the engine gets null and a
    // warning.
    if (!theme) {
        qWarning("InboxPalette needs the Fenlark.Ui Theme registered first");
        return nullptr;
    }
    return new InboxPalette(*theme);
}

QColor InboxPalette::toneColor(int tone) const
{
    // Muted and unlisted numbers both leave the switch and share the last return.
    switch (ui::PageTone(tone)) {
    case ui::PageTone::Positive:
        return color(ui::kit::ColorToken::TonePositive);
    case ui::PageTone::Negative:
        return color(ui::kit::ColorToken::ToneNegative);
    case ui::PageTone::Warning:
        return color(ui::kit::ColorToken::ToneWarning);
    case ui::PageTone::Muted:
        break;
    }
    return color(ui::kit::ColorToken::ToneMuted);
}

} // namespace fenlark::inbox
