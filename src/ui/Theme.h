#pragma once

#include "ui/controls/ControlColors.h"
#include "ui/controls/SearchFieldColors.h"
#include "ui/controls/ShellColors.h"
#include "ui/kit/BrandColors.h"
#include "ui/kit/BrandFont.h"
#include "ui/kit/ColorToken.h"
#include "ui/kit/DesktopPalette.h"
#include "ui/kit/FeedColors.h"
#include "ui/page/PagePalette.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::ui {

class SystemAppearance;

namespace kit {
class KitMetrics;
} // namespace kit

// The app-wide appearance and the design kit's token object: light or dark, from the user's
// theme preference or, for "system", from the desktop; the colour tokens resolved for it (the
// screens' theme here, the brand colours under `brand`, the desktop palette under `desktop`, the
// controls under `control`, the shell under `shell`, the search field under `search`, the page
// kit under `page`), the one place QML reads the kit's colours from (a feature's own colours are
// its palette, a singleton of its module over these tokens); the brand font builders. Exposed to QML as the singleton Fenlark.Ui/Theme (an instance made by the
// composition root); it is never created from QML.
class Theme : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // Registered by the composition root as the singleton Fenlark.Ui/Theme (see src/ui/CMakeLists.txt).
    Q_PROPERTY(QString preference READ preference WRITE setPreference NOTIFY preferenceChanged FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged FINAL)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY reduceTransparencyChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(fenlark::ui::kit::BrandColors *brand READ brand CONSTANT FINAL)
    Q_PROPERTY(fenlark::ui::kit::DesktopPalette *desktop READ desktop CONSTANT FINAL)
    Q_PROPERTY(fenlark::ui::ControlColors *control READ control CONSTANT FINAL)
    Q_PROPERTY(fenlark::ui::ShellColors *shell READ shell CONSTANT FINAL)
    Q_PROPERTY(fenlark::ui::SearchFieldColors *search READ search CONSTANT FINAL)
    // Announced with the colours, so that a binding through one of the page's tone functions
    // is evaluated again when the scheme changes.
    Q_PROPERTY(fenlark::ui::PagePalette *page READ page NOTIFY colorsChanged FINAL)
    Q_PROPERTY(fenlark::ui::kit::FeedColors *feed READ feed CONSTANT FINAL)

    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor accentSecondary READ accentSecondary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negative READ negative NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverFill READ hoverFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor panelBackground READ panelBackground NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positive READ positive NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor danger READ danger NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor warning READ warning NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor accentSoft READ accentSoft NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightFill READ highlightFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor barBackground READ barBackground NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor chartOther READ chartOther NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QList<QColor> chartSeries READ chartSeries NOTIFY colorsChanged FINAL)

    // Fixed colours of single kit components.
    Q_PROPERTY(QColor editFieldLabel READ editFieldLabel NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor listFilterPillSelectedFill READ listFilterPillSelectedFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor listFilterPillSelectedText READ listFilterPillSelectedText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor confirmLabelOnFill READ confirmLabelOnFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor heroShadow READ heroShadow NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor allocationPlaceholder READ allocationPlaceholder NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor dialogDestructiveFill READ dialogDestructiveFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor dialogDestructiveFillHover READ dialogDestructiveFillHover NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor chipHoverWash READ chipHoverWash NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor draftAppliedGreen READ draftAppliedGreen NOTIFY colorsChanged FINAL)

public:
    enum class Scheme { System, Light, Dark };

    // The type scale of the font builders (same values as kit::BrandFont::TextStyle).
    enum TextStyle {
        LargeTitle = kit::BrandFont::LargeTitle,
        Title = kit::BrandFont::Title,
        Title2 = kit::BrandFont::Title2,
        Title3 = kit::BrandFont::Title3,
        Headline = kit::BrandFont::Headline,
        Subheadline = kit::BrandFont::Subheadline,
        Body = kit::BrandFont::Body,
        Callout = kit::BrandFont::Callout,
        Footnote = kit::BrandFont::Footnote,
        Caption = kit::BrandFont::Caption,
        Caption2 = kit::BrandFont::Caption2,
    };
    Q_ENUM(TextStyle)

    // "light" and "dark" force a scheme; "system", the empty text and anything else follow
    // the desktop.
    static Scheme schemeForPreference(QStringView preference);

    // logicalDpi: see kit::BrandFont; by default the primary screen's.
    explicit Theme(SystemAppearance &system, QObject *parent = nullptr);
    Theme(SystemAppearance &system, qreal logicalDpi, QObject *parent = nullptr);
    ~Theme() override;

    QString preference() const { return m_preference; }
    void setPreference(const QString &preference);

    bool dark() const { return m_dark; }
    bool reduceTransparency() const { return m_reduceTransparency; }
    bool reduceMotion() const { return m_reduceMotion; }

    // Any token, resolved for the current scheme.
    QColor color(kit::ColorToken token) const;

    kit::BrandColors *brand() const { return m_brand.get(); }
    kit::DesktopPalette *desktop() const { return m_desktop.get(); }
    ControlColors *control() const { return m_control.get(); }
    ShellColors *shell() const { return m_shell.get(); }
    SearchFieldColors *search() const { return m_search.get(); }
    PagePalette *page() const { return m_page.get(); }
    kit::FeedColors *feed() const { return m_feed.get(); }
    kit::KitMetrics &metrics() const { return *m_metrics; }
    kit::BrandFont &fonts() { return m_fonts; }

    QColor textPrimary() const { return color(kit::ColorToken::TextPrimary); }
    QColor accent() const { return color(kit::ColorToken::Accent); }
    QColor onAccent() const { return color(kit::ColorToken::OnAccent); }
    QColor textSecondary() const { return color(kit::ColorToken::TextSecondary); }
    QColor accentText() const { return color(kit::ColorToken::AccentText); }
    QColor accentSecondary() const { return color(kit::ColorToken::AccentSecondary); }
    QColor pageBackground() const { return color(kit::ColorToken::PageBackground); }
    QColor negative() const { return color(kit::ColorToken::Negative); }
    QColor hairline() const { return color(kit::ColorToken::Hairline); }
    QColor background() const { return color(kit::ColorToken::Background); }
    QColor surface() const { return color(kit::ColorToken::Surface); }
    QColor hoverFill() const { return color(kit::ColorToken::HoverFill); }
    QColor cardFill() const { return color(kit::ColorToken::CardFill); }
    QColor panelBackground() const { return color(kit::ColorToken::PanelBackground); }
    QColor positive() const { return color(kit::ColorToken::Positive); }
    QColor danger() const { return color(kit::ColorToken::Danger); }
    QColor warning() const { return color(kit::ColorToken::Warning); }
    QColor accentSoft() const { return color(kit::ColorToken::AccentSoft); }
    QColor highlightFill() const { return color(kit::ColorToken::HighlightFill); }
    QColor barBackground() const { return color(kit::ColorToken::BarBackground); }
    QColor chartOther() const { return color(kit::ColorToken::ChartOther); }
    QList<QColor> chartSeries() const;
    QColor editFieldLabel() const { return color(kit::ColorToken::EditFieldLabel); }
    QColor listFilterPillSelectedFill() const { return color(kit::ColorToken::ListFilterPillSelectedFill); }
    QColor listFilterPillSelectedText() const { return color(kit::ColorToken::ListFilterPillSelectedText); }
    QColor confirmLabelOnFill() const { return color(kit::ColorToken::ConfirmLabelOnFill); }
    QColor heroShadow() const { return color(kit::ColorToken::HeroShadow); }
    QColor allocationPlaceholder() const { return color(kit::ColorToken::AllocationPlaceholder); }
    QColor dialogDestructiveFill() const { return color(kit::ColorToken::DialogDestructiveFill); }
    QColor dialogDestructiveFillHover() const { return color(kit::ColorToken::DialogDestructiveFillHover); }
    QColor chipHoverWash() const { return color(kit::ColorToken::ChipHoverWash); }
    QColor draftAppliedGreen() const { return color(kit::ColorToken::DraftAppliedGreen); }

    // Font builders for QML; a weight of -1 takes the style's own (Font.DemiBold etc. otherwise).
    Q_INVOKABLE QFont textFont(int style, int weight = -1, bool monospacedDigit = false, bool italic = false);
    Q_INVOKABLE QFont textFontSized(int style, qreal size, int weight = -1, bool monospacedDigit = false,
                                    bool italic = false);
    Q_INVOKABLE QFont displayFont(int style, int weight = -1, bool monospacedDigit = false);
    Q_INVOKABLE QFont displayFontSized(int style, qreal size, int weight = -1, bool monospacedDigit = false);
    // Manrope drawn at exactly `size`.
    Q_INVOKABLE QFont manrope(qreal size, int weight);
    Q_INVOKABLE QFont customFont(const QString &family, int style, int weight, int minimumAxis, int maximumAxis,
                                 bool monospacedDigit, bool italic);
    // The font with extra letter spacing in points and, optionally, set in capitals.
    Q_INVOKABLE QFont tracked(const QFont &font, qreal spacing, bool uppercase = false) const;
    // A category colour text of six hex digits ('#' and blanks trimmed), else `fallback`.
    Q_INVOKABLE QColor colorFromHex(const QString &text, const QColor &fallback) const;
    // The fixed colour of an asset class (its place in stocks, funds, bonds, cash, crypto, other,
    // unpriced).
    Q_INVOKABLE QColor allocationKindColor(int kind) const;
    // A count as an integer in the user's locale (grouped where the locale groups).
    Q_INVOKABLE QString localeCount(qint64 count) const;
    // The icon provider's address of a Lucide icon in a colour; stroke 0 standard, 1 light, 2 heavy.
    Q_INVOKABLE QString iconSource(const QString &name, const QColor &color, int stroke = 0) const;
    // Size of a symbol that follows the desktop's text size, capped at 1.6 times its base.
    Q_INVOKABLE qreal scaledSymbolSize(qreal baseSize) const;

Q_SIGNALS:
    void preferenceChanged();
    void darkChanged();
    void reduceTransparencyChanged();
    void reduceMotionChanged();
    // Any token may have a new value (scheme or transparency changed).
    void colorsChanged();

private:
    void update();

    SystemAppearance &m_system;
    QString m_preference;
    bool m_dark = false;
    bool m_reduceTransparency = false;
    bool m_reduceMotion = false;
    kit::BrandFont m_fonts;
    std::unique_ptr<kit::BrandColors> m_brand;
    std::unique_ptr<kit::DesktopPalette> m_desktop;
    std::unique_ptr<ControlColors> m_control;
    std::unique_ptr<ShellColors> m_shell;
    std::unique_ptr<SearchFieldColors> m_search;
    std::unique_ptr<PagePalette> m_page;
    std::unique_ptr<kit::FeedColors> m_feed;
    std::unique_ptr<kit::KitMetrics> m_metrics;
};

} // namespace fenlark::ui
