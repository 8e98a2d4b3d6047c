/*
 * Combines the stored preference with the desktop's appearance into three flags: dark, reduced
 * transparency and reduced motion. Both a new preference and a signal from the desktop go through
 * update(), which compares, stores and then announces what changed. Colours aren't cached: each
 * read resolves its token from the first two flags, so colorsChanged is what makes QML bindings
 * read again. The font, icon and count helpers don't depend on the flags.
 */
#include "ui/Theme.h"

#include "ui/kit/AllocationKindColor.h"

#include "ui/SystemAppearance.h"
#include "ui/kit/BrandColors.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/KitMetrics.h"
#include "ui/kit/DesktopPalette.h"
#include "ui/kit/ScaledSymbol.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace fenlark::ui {

namespace {

// The dots per inch Qt's text uses to turn point sizes into pixels.
qreal screenLogicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Rounded to a whole number, so 95.8 counts as 96; without a screen 96 is assumed.
    return screen ? qreal(qRound(screen->logicalDotsPerInchY())) : 96.0;
}

// Any negative weight counts as not given, not just -1; 0 is passed on as a weight.
std::optional<int> weightOrDefault(int weight)
{
    return weight < 0 ? std::nullopt : std::optional<int>(weight);
}

} // namespace

// The builders pass the style on as a plain int, so both enums must agree in value.
static_assert(int(Theme::Caption2) == int(kit::BrandFont::Caption2));

Theme::Scheme Theme::schemeForPreference(QStringView preference)
{
    // The match is exact and case-sensitive: "Dark" falls through to System.
    if (preference == u"light")
        return Scheme::Light;
    if (preference == u"dark")
        return Scheme::Dark;
    return Scheme::System;
}

Theme::Theme(SystemAppearance &system, QObject *parent)
    : Theme(system, screenLogicalDpi(), parent)
{
}

// The colour objects receive a Theme still under construction: until the body runs, the three
// flags hold their false defaults, whatever the desktop says. `system` is kept by reference and
// must outlive the theme.
Theme::Theme(SystemAppearance &system, qreal logicalDpi, QObject *parent)
    : QObject(parent)
    , m_system(system)
    , m_preference(QStringLiteral("system"))
    , m_fonts(logicalDpi)
    , m_brand(std::make_unique<kit::BrandColors>(*this))
    , m_desktop(std::make_unique<kit::DesktopPalette>(*this))
    , m_control(std::make_unique<ControlColors>(*this))
    , m_shell(std::make_unique<ShellColors>(*this))
    , m_search(std::make_unique<SearchFieldColors>(*this))
    , m_page(std::make_unique<PagePalette>(*this))
    , m_feed(std::make_unique<kit::FeedColors>(*this))
    , m_metrics(std::make_unique<kit::KitMetrics>())
{
    connect(&m_system, &SystemAppearance::darkChanged, this, &Theme::update);
    connect(&m_system, &SystemAppearance::reduceTransparencyChanged, this, &Theme::update);
    connect(&m_system, &SystemAppearance::reduceMotionChanged, this, &Theme::update);
    // The preference starts as "system", so the desktop's value is taken directly, as update()
    // would; no signal is sent for these first values.
    m_dark = m_system.isDark();
    m_reduceTransparency = m_system.reducesTransparency();
    m_reduceMotion = m_system.reducesMotion();
}

// The header only forward-declares KitMetrics; its unique_ptr needs the complete type for
// deletion, so the destructor has to be defined here.
Theme::~Theme() = default;

void Theme::setPreference(const QString &preference)
{
    if (preference == m_preference)
        return;
    // The text is stored as given, even one that names no scheme. Handlers of preferenceChanged
    // still see the old dark(), since update() runs after it.
    m_preference = preference;
    Q_EMIT preferenceChanged();
    update();
}

// Signals only real changes of the outcome. On a light desktop, setting "dark" sends darkChanged
// and colorsChanged; if the desktop then turns dark as well, nothing is sent.
void Theme::update()
{
    bool dark = false;
    switch (schemeForPreference(m_preference)) {
    case Scheme::Light: dark = false; break;
    case Scheme::Dark: dark = true; break;
    case Scheme::System: dark = m_system.isDark(); break;
    }
    const bool reduceTransparency = m_system.reducesTransparency();
    const bool reduceMotion = m_system.reducesMotion();
    const bool darkChanged = dark != m_dark;
    const bool transparencyChanged = reduceTransparency != m_reduceTransparency;
    // Both flags that colours depend on are stored before the first signal, so no handler resolves
    // a token from one new and one old value.
    m_dark = dark;
    m_reduceTransparency = reduceTransparency;
    if (darkChanged)
        Q_EMIT this->darkChanged();
    if (transparencyChanged)
        Q_EMIT reduceTransparencyChanged();
    // Sent once even when both flags changed. Motion is left out because color() doesn't use it.
    if (darkChanged || transparencyChanged)
        Q_EMIT colorsChanged();
    if (reduceMotion != m_reduceMotion) {
        m_reduceMotion = reduceMotion;
        Q_EMIT reduceMotionChanged();
    }
}

QColor Theme::color(kit::ColorToken token) const
{
    return kit::resolveColor(token, m_dark, m_reduceTransparency);
}

QList<QColor> Theme::chartSeries() const
{
    return {color(kit::ColorToken::ChartSeries0), color(kit::ColorToken::ChartSeries1),
            color(kit::ColorToken::ChartSeries2), color(kit::ColorToken::ChartSeries3)};
}

QFont Theme::textFont(int style, int weight, bool monospacedDigit, bool italic)
{
    return m_fonts.text(style, std::nullopt, weightOrDefault(weight), monospacedDigit, italic);
}

QFont Theme::textFontSized(int style, qreal size, int weight, bool monospacedDigit, bool italic)
{
    return m_fonts.text(style, size, weightOrDefault(weight), monospacedDigit, italic);
}

QFont Theme::displayFont(int style, int weight, bool monospacedDigit)
{
    return m_fonts.display(style, std::nullopt, weightOrDefault(weight), monospacedDigit);
}

QFont Theme::displayFontSized(int style, qreal size, int weight, bool monospacedDigit)
{
    return m_fonts.display(style, size, weightOrDefault(weight), monospacedDigit);
}

QFont Theme::manrope(qreal size, int weight)
{
    // Unlike in the other builders, a negative weight isn't turned into "not given" here.
    return m_fonts.manrope(size, weight);
}

QFont Theme::customFont(const QString &family, int style, int weight, int minimumAxis, int maximumAxis,
                        bool monospacedDigit, bool italic)
{
    return m_fonts.custom(family, style, weightOrDefault(weight), minimumAxis, maximumAxis, monospacedDigit, italic);
}

// Works on a copy, leaving the caller's font as it was. With `uppercase` false the font keeps the
// capitalization it came with; with true only the drawing changes, not the text itself.
QFont Theme::tracked(const QFont &font, qreal spacing, bool uppercase) const
{
    QFont result = font;
    result.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    if (uppercase)
        result.setCapitalization(QFont::AllUppercase);
    return result;
}

QColor Theme::colorFromHex(const QString &text, const QColor &fallback) const
{
    return kit::colorFromHex(text).value_or(fallback);
}

QColor Theme::allocationKindColor(int kind) const
{
    return kit::allocationKindColor(kind);
}

QString Theme::localeCount(qint64 count) const
{
    return QLocale().toString(count);
}

QString Theme::iconSource(const QString &name, const QColor &color, int stroke) const
{
    const QLatin1StringView variant = stroke == 1 ? QLatin1StringView(".s19")
                                      : stroke == 2 ? QLatin1StringView(".s22")
                                                    : QLatin1StringView();
    // The provider takes the colour as hex digits without '#', which would start a fragment.
    return QStringLiteral("image://icons/lucide.") + name + variant + QLatin1Char('/')
           + color.name(QColor::HexArgb).mid(1);
}

qreal Theme::scaledSymbolSize(qreal baseSize) const
{
    // Linux desktops have no text-size setting of their own to follow (only the font DPI, which
    // point sizes already carry), so symbols stay at their base.
    return kit::scaledSymbolSize(baseSize, baseSize);
}

} // namespace fenlark::ui
