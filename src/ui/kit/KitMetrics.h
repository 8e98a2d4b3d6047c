/*
 * Hands QML a flat set of read-only numbers and a few timing helpers through Qt properties. Sizes,
 * opacities and curve points are fixed and declared CONSTANT, so bindings on them need no change
 * signal. Animation timings are multiplied by `motionScale`, which turns one stored flag into 0 or
 * 1; `setInstantMotion` changes that flag and emits `motionChanged`, which makes bindings read the
 * timings again. Spring calculations are passed on to functions in the `kit` namespace, with the
 * conversion to milliseconds done here.
 */
#pragma once

#include "ui/kit/SpringCurve.h"

#include <QVariantList>
#include <cmath>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// Sizes (points), opacities and timings (milliseconds) of the kit's components, exposed to QML as
// the singleton Fenlark.Ui/Kit so that no view carries its own numbers. Sizes are constant for the
// life of the process; the timings are 0 while motion is instant (the windowed tests set it, so
// nothing they check waits on an animation). The instance belongs to the theme.
class KitMetrics : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // shared
    Q_PROPERTY(qreal hairlineWidth READ hairlineWidth CONSTANT FINAL)
    Q_PROPERTY(qreal disabledOpacity READ disabledOpacity CONSTANT FINAL)
    // 1, or 0 while motion is instant: a feature's own timings are multiplied by it.
    Q_PROPERTY(int motionScale READ motionScale NOTIFY motionChanged FINAL)
    Q_PROPERTY(int hoverDuration READ hoverDuration NOTIFY motionChanged FINAL)
    Q_PROPERTY(int segmentDuration READ segmentDuration NOTIFY motionChanged FINAL)
    Q_PROPERTY(int chartRangeDuration READ chartRangeDuration NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal spinnerSmall READ spinnerSmall CONSTANT FINAL)
    Q_PROPERTY(qreal spinnerMini READ spinnerMini CONSTANT FINAL)
    Q_PROPERTY(qreal symbolBoxScale READ symbolBoxScale CONSTANT FINAL)

    // confirmation sheet
    Q_PROPERTY(qreal confirmSheetWidth READ confirmSheetWidth CONSTANT FINAL)
    Q_PROPERTY(qreal confirmSheetRadius READ confirmSheetRadius CONSTANT FINAL)
    Q_PROPERTY(qreal confirmInitialHeight READ confirmInitialHeight CONSTANT FINAL)
    Q_PROPERTY(qreal confirmSpacing READ confirmSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal confirmButtonSpacing READ confirmButtonSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal confirmButtonTopPadding READ confirmButtonTopPadding CONSTANT FINAL)
    Q_PROPERTY(qreal confirmPadding READ confirmPadding CONSTANT FINAL)
    Q_PROPERTY(qreal confirmExtraTopPadding READ confirmExtraTopPadding CONSTANT FINAL)
    Q_PROPERTY(qreal confirmButtonVerticalPadding READ confirmButtonVerticalPadding CONSTANT FINAL)

    // pills, badges and list headers
    Q_PROPERTY(qreal pillPaddingH READ pillPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal pillPaddingV READ pillPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal pillFillOpacity READ pillFillOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal pillStrokeOpacity READ pillStrokeOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal iconBadgeSymbolSize READ iconBadgeSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal iconBadgeSize READ iconBadgeSize CONSTANT FINAL)
    Q_PROPERTY(qreal iconBadgeRadius READ iconBadgeRadius CONSTANT FINAL)
    Q_PROPERTY(qreal iconBadgeFillOpacity READ iconBadgeFillOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal iconBadgeStrokeOpacity READ iconBadgeStrokeOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal categoryBadgeEmojiScale READ categoryBadgeEmojiScale CONSTANT FINAL)
    Q_PROPERTY(qreal categoryBadgeDotScale READ categoryBadgeDotScale CONSTANT FINAL)
    Q_PROPERTY(qreal categoryBadgeFullEmojiScale READ categoryBadgeFullEmojiScale CONSTANT FINAL)
    Q_PROPERTY(qreal categoryBadgeFullDotScale READ categoryBadgeFullDotScale CONSTANT FINAL)
    Q_PROPERTY(qreal categoryPillSpacing READ categoryPillSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal categoryPillPaddingH READ categoryPillPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal categoryPillPaddingV READ categoryPillPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal categoryPillFillOpacity READ categoryPillFillOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal categoryPillStrokeOpacity READ categoryPillStrokeOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal listSectionTracking READ listSectionTracking CONSTANT FINAL)
    Q_PROPERTY(qreal listSectionSpacerMinimum READ listSectionSpacerMinimum CONSTANT FINAL)
    Q_PROPERTY(qreal listSectionSpacing READ listSectionSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal listSectionTopPadding READ listSectionTopPadding CONSTANT FINAL)
    Q_PROPERTY(qreal listSectionBottomPadding READ listSectionBottomPadding CONSTANT FINAL)
    Q_PROPERTY(qreal listFilterPillSpacing READ listFilterPillSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal listFilterPillPaddingH READ listFilterPillPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal listFilterPillHeight READ listFilterPillHeight CONSTANT FINAL)

    // detail navigation bar
    Q_PROPERTY(qreal detailNavSpacing READ detailNavSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal detailNavTitleSize READ detailNavTitleSize CONSTANT FINAL)
    Q_PROPERTY(qreal detailNavBackSize READ detailNavBackSize CONSTANT FINAL)
    Q_PROPERTY(qreal detailNavBackSymbolSize READ detailNavBackSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal detailNavBackRadius READ detailNavBackRadius CONSTANT FINAL)
    Q_PROPERTY(qreal detailNavPaddingH READ detailNavPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal detailNavPaddingV READ detailNavPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal actionMenuIconSize READ actionMenuIconSize CONSTANT FINAL)
    Q_PROPERTY(qreal actionMenuSize READ actionMenuSize CONSTANT FINAL)
    Q_PROPERTY(qreal actionMenuRadius READ actionMenuRadius CONSTANT FINAL)
    Q_PROPERTY(qreal panelCloseButtonSize READ panelCloseButtonSize CONSTANT FINAL)
    Q_PROPERTY(qreal panelCloseSymbolSize READ panelCloseSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal panelCloseRadius READ panelCloseRadius CONSTANT FINAL)

    // shell background
    Q_PROPERTY(qreal shellAccentOpacity READ shellAccentOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal shellMintOpacity READ shellMintOpacity CONSTANT FINAL)

    // labels and surfaces
    Q_PROPERTY(qreal sectionLabelKerning READ sectionLabelKerning CONSTANT FINAL)
    Q_PROPERTY(qreal errorLabelSpacing READ errorLabelSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal errorLabelSymbolSize READ errorLabelSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal glassIconSymbolSize READ glassIconSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal glassIconSize READ glassIconSize CONSTANT FINAL)

    // form header and footer
    Q_PROPERTY(qreal formHeaderSpacing READ formHeaderSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal formHeaderTitleSpacing READ formHeaderTitleSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal formHeaderPaddingH READ formHeaderPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal formHeaderPaddingV READ formHeaderPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal formFooterSpacing READ formFooterSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal formFooterPaddingH READ formFooterPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal formFooterPaddingV READ formFooterPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal formButtonPaddingV READ formButtonPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal formButtonRadius READ formButtonRadius CONSTANT FINAL)
    Q_PROPERTY(qreal formButtonSpinnerSpacing READ formButtonSpinnerSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal sheetGrabberWidth READ sheetGrabberWidth CONSTANT FINAL)
    Q_PROPERTY(qreal sheetGrabberHeight READ sheetGrabberHeight CONSTANT FINAL)
    Q_PROPERTY(qreal sheetGrabberTopPadding READ sheetGrabberTopPadding CONSTANT FINAL)
    // A wait for the layout to settle, not motion: it stays when motion is instant.
    Q_PROPERTY(int fieldScrollDelay READ fieldScrollDelay CONSTANT FINAL)
    Q_PROPERTY(int fieldScrollDuration READ fieldScrollDuration NOTIFY motionChanged FINAL)

    // form cards, side-panel forms and the screens pushed over them
    Q_PROPERTY(qreal formCardRadius READ formCardRadius CONSTANT FINAL)
    Q_PROPERTY(qreal formCardPadding READ formCardPadding CONSTANT FINAL)
    Q_PROPERTY(qreal formSectionSpacing READ formSectionSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal panelContentInset READ panelContentInset CONSTANT FINAL)
    Q_PROPERTY(qreal sheetContentInset READ sheetContentInset CONSTANT FINAL)
    Q_PROPERTY(qreal sheetHeaderMinHeight READ sheetHeaderMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal sheetHeaderPaddingH READ sheetHeaderPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal sheetHeaderSpacing READ sheetHeaderSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal noticeInset READ noticeInset CONSTANT FINAL)

    // spacing steps, by what they separate
    Q_PROPERTY(qreal spacingLine READ spacingLine CONSTANT FINAL)
    Q_PROPERTY(qreal spacingList READ spacingList CONSTANT FINAL)
    Q_PROPERTY(qreal spacingLabel READ spacingLabel CONSTANT FINAL)
    Q_PROPERTY(qreal spacingInline READ spacingInline CONSTANT FINAL)
    Q_PROPERTY(qreal spacingBadge READ spacingBadge CONSTANT FINAL)
    Q_PROPERTY(qreal spacingGroup READ spacingGroup CONSTANT FINAL)
    Q_PROPERTY(qreal spacingBlock READ spacingBlock CONSTANT FINAL)

    // page sizes several features share: cards, rows, headers, sections, titles, empty states
    Q_PROPERTY(qreal cardRadiusSmall READ cardRadiusSmall CONSTANT FINAL)
    Q_PROPERTY(qreal cardRadius READ cardRadius CONSTANT FINAL)
    Q_PROPERTY(qreal cardRadiusLarge READ cardRadiusLarge CONSTANT FINAL)
    Q_PROPERTY(qreal cardPadding READ cardPadding CONSTANT FINAL)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal headerSpacing READ headerSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal sectionSpacing READ sectionSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal sectionTopPadding READ sectionTopPadding CONSTANT FINAL)
    Q_PROPERTY(qreal titleSize READ titleSize CONSTANT FINAL)
    Q_PROPERTY(qreal emptyTitleSize READ emptyTitleSize CONSTANT FINAL)
    Q_PROPERTY(qreal emptyTextSize READ emptyTextSize CONSTANT FINAL)

    // edit-form labels and chips
    Q_PROPERTY(qreal editFieldLabelSize READ editFieldLabelSize CONSTANT FINAL)
    Q_PROPERTY(qreal editFieldLabelTracking READ editFieldLabelTracking CONSTANT FINAL)
    Q_PROPERTY(qreal editChipSpacing READ editChipSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal editChipSymbolSize READ editChipSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal editChipTitleSize READ editChipTitleSize CONSTANT FINAL)
    Q_PROPERTY(qreal editChipPaddingH READ editChipPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal editChipMinHeight READ editChipMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal editChipRadius READ editChipRadius CONSTANT FINAL)
    Q_PROPERTY(qreal editChipActiveFillOpacity READ editChipActiveFillOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal editChipActiveStrokeOpacity READ editChipActiveStrokeOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal editChipFlowSpacing READ editChipFlowSpacing CONSTANT FINAL)

    // list header, hero card and row style
    Q_PROPERTY(qreal sectionHeaderSize READ sectionHeaderSize CONSTANT FINAL)
    Q_PROPERTY(qreal sectionHeaderTracking READ sectionHeaderTracking CONSTANT FINAL)
    Q_PROPERTY(qreal sectionHeaderSpacing READ sectionHeaderSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal sectionHeaderBottomPadding READ sectionHeaderBottomPadding CONSTANT FINAL)
    Q_PROPERTY(qreal sectionHeaderMinHeight READ sectionHeaderMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal heroPadding READ heroPadding CONSTANT FINAL)
    Q_PROPERTY(qreal heroRadius READ heroRadius CONSTANT FINAL)
    Q_PROPERTY(qreal heroShadowRadiusLight READ heroShadowRadiusLight CONSTANT FINAL)
    Q_PROPERTY(qreal heroShadowOffsetLight READ heroShadowOffsetLight CONSTANT FINAL)
    Q_PROPERTY(qreal heroShadowRadiusDark READ heroShadowRadiusDark CONSTANT FINAL)
    Q_PROPERTY(qreal heroShadowOffsetDark READ heroShadowOffsetDark CONSTANT FINAL)
    Q_PROPERTY(qreal heroHighlightHeight READ heroHighlightHeight CONSTANT FINAL)
    Q_PROPERTY(qreal listRowPaddingV READ listRowPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal listRowPaddingH READ listRowPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal listRowRadius READ listRowRadius CONSTANT FINAL)
    Q_PROPERTY(qreal listRowPressedOpacity READ listRowPressedOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal rowIconSymbolSize READ rowIconSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal rowIconSize READ rowIconSize CONSTANT FINAL)
    Q_PROPERTY(qreal rowIconFillOpacity READ rowIconFillOpacity CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderSpacing READ panelHeaderSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderBackPull READ panelHeaderBackPull CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderTitleSize READ panelHeaderTitleSize CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderSubtitleSize READ panelHeaderSubtitleSize CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderTitleSpacing READ panelHeaderTitleSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderTitleIndent READ panelHeaderTitleIndent CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderExtrasSpacing READ panelHeaderExtrasSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderPaddingH READ panelHeaderPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderPaddingV READ panelHeaderPaddingV CONSTANT FINAL)
    Q_PROPERTY(qreal panelHeaderMinHeight READ panelHeaderMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal panelIconSymbolSize READ panelIconSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal panelIconSize READ panelIconSize CONSTANT FINAL)
    Q_PROPERTY(qreal panelIconRadius READ panelIconRadius CONSTANT FINAL)

    // filter pill, segmented toggle and text action
    Q_PROPERTY(qreal filterPillSpacing READ filterPillSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal filterPillTextSize READ filterPillTextSize CONSTANT FINAL)
    Q_PROPERTY(qreal filterPillCountDesignSize READ filterPillCountDesignSize CONSTANT FINAL)
    Q_PROPERTY(qreal filterPillPaddingH READ filterPillPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal filterPillHeight READ filterPillHeight CONSTANT FINAL)
    Q_PROPERTY(qreal segmentTrackPadding READ segmentTrackPadding CONSTANT FINAL)
    Q_PROPERTY(qreal segmentTrackRadius READ segmentTrackRadius CONSTANT FINAL)
    Q_PROPERTY(qreal segmentBareSpacing READ segmentBareSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal segmentRadius READ segmentRadius CONSTANT FINAL)
    Q_PROPERTY(qreal segmentBareRadius READ segmentBareRadius CONSTANT FINAL)
    Q_PROPERTY(qreal segmentTextSize READ segmentTextSize CONSTANT FINAL)
    Q_PROPERTY(qreal segmentPaddingH READ segmentPaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal segmentBarePaddingH READ segmentBarePaddingH CONSTANT FINAL)
    Q_PROPERTY(qreal segmentHeight READ segmentHeight CONSTANT FINAL)
    Q_PROPERTY(qreal textActionSpacing READ textActionSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal textActionMinHeight READ textActionMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal textActionBusyOpacity READ textActionBusyOpacity CONSTANT FINAL)

    // field box
    Q_PROPERTY(qreal fieldBoxRadius READ fieldBoxRadius CONSTANT FINAL)
    Q_PROPERTY(qreal fieldBoxMinHeight READ fieldBoxMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal fieldBoxTallMinHeight READ fieldBoxTallMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal fieldBoxPaddingH READ fieldBoxPaddingH CONSTANT FINAL)

    // allocation ring
    Q_PROPERTY(qreal ringAspectRatio READ ringAspectRatio CONSTANT FINAL)
    // date picker
    Q_PROPERTY(qreal datePickerDaySize READ datePickerDaySize CONSTANT FINAL)
    Q_PROPERTY(qreal datePickerFieldHeight READ datePickerFieldHeight CONSTANT FINAL)
    Q_PROPERTY(qreal datePickerFieldPadding READ datePickerFieldPadding CONSTANT FINAL)
    Q_PROPERTY(qreal datePickerFieldRadius READ datePickerFieldRadius CONSTANT FINAL)
    Q_PROPERTY(qreal datePickerPopupGap READ datePickerPopupGap CONSTANT FINAL)
    Q_PROPERTY(qreal datePickerPopupPadding READ datePickerPopupPadding CONSTANT FINAL)
    Q_PROPERTY(qreal datePickerSpacing READ datePickerSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal datePickerIconSize READ datePickerIconSize CONSTANT FINAL)
    // Cubic Bézier control points (x1, y1, x2, y2, 1, 1) for QML's easing.bezierCurve.
    Q_PROPERTY(QVariantList easeOut READ easeOut CONSTANT FINAL)
    Q_PROPERTY(QVariantList easeInOut READ easeInOut CONSTANT FINAL)

public:
    using QObject::QObject;

    // Every timing 0 (instant) or as designed; tests make motion instant before any view loads.
    void setInstantMotion(bool instant)
    {
        // An unchanged value returns before the signal, so bindings on the timings are not
        // evaluated again without need.
        if (instant == m_instantMotion)
            return;
        // The flag is stored before the signal goes out, because directly connected handlers read
        // the timings during the emit and must find the new state.
        m_instantMotion = instant;
        Q_EMIT motionChanged();
    }
    // Neither a property nor invokable, so QML can't reach it; QML sees the same state as 0 or 1
    // through `motionScale`.
    bool isInstantMotion() const { return m_instantMotion; }
    // The one place where the flag becomes a number, so the scaled timings switch together. A
    // hover of 150 ms is 150 * 1 = 150 as designed and 150 * 0 = 0 when instant.
    int motionScale() const { return m_instantMotion ? 0 : 1; }

    // A spring as the design gives it (response in seconds, damping fraction): where it is
    // `seconds` after its release, 0 to 1, and how long it runs in milliseconds. A feature
    // multiplies the run by motionScale, as its other timings.
    Q_INVOKABLE qreal springProgress(qreal seconds, qreal response, qreal dampingFraction) const
    {
        // The `kit::` is required: inside the class the bare name finds this member, which hides
        // the namespace function. The braces fill the spring's response and then its damping, so
        // their order matters, and the time goes last although it comes first in this method's own
        // parameters.
        return kit::springProgress({response, dampingFraction}, seconds);
    }
    Q_INVOKABLE int springDuration(qreal response, qreal dampingFraction) const
    {
        // The settle time comes in seconds, is scaled to milliseconds and rounded up, so that the
        // run is not cut short: 0.4321 s is 432.1 ms and becomes 433. The instant flag plays no
        // part here, so a caller that forgets `motionScale` gets the full run.
        return int(std::ceil(kit::springSettleSeconds({response, dampingFraction}) * 1000));
    }

    // The first control point lies on the start, so the motion sets off at once; the second has y
    // = 1, which flattens the curve into its end. Each call builds a new list.
    QVariantList easeOut() const { return {0.0, 0.0, 0.58, 1.0, 1.0, 1.0}; }
    // The control points mirror each other (0.42 = 1 - 0.58 and 0 = 1 - 1), so the curve is
    // symmetric and half the time covers half the way.
    QVariantList easeInOut() const { return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0}; }

    // shared
    static constexpr qreal hairlineWidthValue = 1;
    // Sizes and opacities below follow this pattern: the `Value` constant serves C++ at compile
    // time without an instance, and the getter serves the property. A new number needs the
    // constant, the getter and a Q_PROPERTY line above, and without the last one QML does not see
    // it.
    qreal hairlineWidth() const { return hairlineWidthValue; }
    static constexpr qreal disabledOpacityValue = 0.5;
    // Item opacity in Qt Quick multiplies down the tree, so setting this on both a parent and its
    // child would draw the child at 0.5 * 0.5 = 0.25.
    qreal disabledOpacity() const { return disabledOpacityValue; }
    static constexpr int hoverDurationValue = 150; // ms, ease-out
    // Computed at each read and not stored, so there is no second copy to update when the flag
    // changes.
    int hoverDuration() const { return hoverDurationValue * motionScale(); }
    static constexpr int segmentDurationValue = 200; // ms, ease-out
    // Only the getter is scaled: C++ code that takes `segmentDurationValue` directly gets 200 even
    // while motion is instant.
    int segmentDuration() const { return segmentDurationValue * motionScale(); }
    static constexpr int chartRangeDurationValue = 320; // ms, ease-in-out
    // The longest of the scaled durations in this class, against 150, 200 and 250 ms, so it bounds
    // how long an animation using just one of them runs.
    int chartRangeDuration() const { return chartRangeDurationValue * motionScale(); }
    static constexpr qreal spinnerSmallValue = 16; // spinner of the small control size
    qreal spinnerSmall() const { return spinnerSmallValue; }
    static constexpr qreal spinnerMiniValue = 11; // spinner of the mini control size
    // Not derived from the small spinner: 11 / 16 is about 0.69, and a change to one size leaves
    // the other as it is.
    qreal spinnerMini() const { return spinnerMiniValue; }
    // Lucide draws inside a 24-point grid with a margin, so a symbol meant to be `size` points
    // high gets a box this much larger.
    static constexpr qreal symbolBoxScaleValue = 1.3;
    // A factor and not a size: a symbol of 16 points gets a box of 16 * 1.3 = 20.8. Boxes often
    // come out fractional, so centring one can land between whole points.
    qreal symbolBoxScale() const { return symbolBoxScaleValue; }

    // confirmation sheet
    static constexpr qreal confirmSheetWidthValue = 420; // not fixed by the design; wide enough for two-line titles
    // With `confirmPadding` taken from both sides, 420 - 2 * 20 = 380 points remain for the
    // content. Changing either number moves the point where a title wraps.
    qreal confirmSheetWidth() const { return confirmSheetWidthValue; }
    static constexpr qreal confirmSheetRadiusValue = 12;
    qreal confirmSheetRadius() const { return confirmSheetRadiusValue; }
    static constexpr qreal confirmInitialHeightValue = 240;
    // A fixed number that is not computed from the paddings and spacings around it, so it does not
    // follow when they change.
    qreal confirmInitialHeight() const { return confirmInitialHeightValue; }
    static constexpr qreal confirmSpacingValue = 14;
    qreal confirmSpacing() const { return confirmSpacingValue; }
    static constexpr qreal confirmButtonSpacingValue = 8;
    // Tighter than the 14 of `confirmSpacing`, which makes neighbouring buttons read as one group
    // within the sheet.
    qreal confirmButtonSpacing() const { return confirmButtonSpacingValue; }
    static constexpr qreal confirmButtonTopPaddingValue = 2;
    // Small because it is meant to come on top of another gap: added to the 14 of `confirmSpacing`
    // it makes 16.
    qreal confirmButtonTopPadding() const { return confirmButtonTopPaddingValue; }
    static constexpr qreal confirmPaddingValue = 20;
    qreal confirmPadding() const { return confirmPaddingValue; }
    static constexpr qreal confirmExtraTopPaddingValue = 6;
    // An addition to `confirmPadding`, not a replacement: the two together make 20 + 6 = 26
    // points.
    qreal confirmExtraTopPadding() const { return confirmExtraTopPaddingValue; }
    static constexpr qreal confirmButtonVerticalPaddingValue = 12;
    // Counts above and below, so a button is 24 points higher than its label. `formButtonPaddingV`
    // has the same 12 but is a constant of its own; to keep both kinds of button alike, change the
    // two together.
    qreal confirmButtonVerticalPadding() const { return confirmButtonVerticalPaddingValue; }

    // pills, badges and list headers
    static constexpr qreal pillPaddingHValue = 9;
    // Counts on both sides: with 9 here, a pill is 18 points wider than its content.
    qreal pillPaddingH() const { return pillPaddingHValue; }
    static constexpr qreal pillPaddingVValue = 5;
    // Adds 2 * 5 = 10 points to the content's height, so the pill's height follows its text and is
    // not fixed as in `filterPillHeight`.
    qreal pillPaddingV() const { return pillPaddingVValue; }
    static constexpr qreal pillFillOpacityValue = 0.12;
    // On a scale from 0 (clear) to 1 (opaque): at 0.12 the tint gives 12 percent of the result and
    // the surface behind it 88 percent.
    qreal pillFillOpacity() const { return pillFillOpacityValue; }
    static constexpr qreal pillStrokeOpacityValue = 0.2;
    // Stronger than the fill, 0.2 against 0.12, so that the edge still shows when outline and fill
    // use the same colour.
    qreal pillStrokeOpacity() const { return pillStrokeOpacityValue; }
    static constexpr qreal iconBadgeSymbolSizeValue = 15;
    qreal iconBadgeSymbolSize() const { return iconBadgeSymbolSizeValue; }
    static constexpr qreal iconBadgeSizeValue = 34;
    // The 15-point symbol needs a box of 15 * 1.3 = 19.5, which leaves (34 - 19.5) / 2 = 7.25
    // points on each side of it.
    qreal iconBadgeSize() const { return iconBadgeSizeValue; }
    static constexpr qreal iconBadgeRadiusValue = 10;
    // Less than half of the badge's 34 points, so straight edges remain; a radius of 17 would make
    // it a circle.
    qreal iconBadgeRadius() const { return iconBadgeRadiusValue; }
    static constexpr qreal iconBadgeFillOpacityValue = 0.1;
    qreal iconBadgeFillOpacity() const { return iconBadgeFillOpacityValue; }
    static constexpr qreal iconBadgeStrokeOpacityValue = 0.18;
    // Badge fill and outline, 0.1 and 0.18, are both a little weaker than the pill's 0.12 and 0.2
    // and do not follow changes to them.
    qreal iconBadgeStrokeOpacity() const { return iconBadgeStrokeOpacityValue; }
    static constexpr qreal categoryBadgeEmojiScaleValue = 0.65;
    // A share of the badge's size, not points: a badge of 20 gets an emoji of 20 * 0.65 = 13.
    qreal categoryBadgeEmojiScale() const { return categoryBadgeEmojiScaleValue; }
    static constexpr qreal categoryBadgeDotScaleValue = 0.4;
    // Taken from the badge's size like the emoji factor, not from the emoji: a badge of 20 gets a
    // dot of 8.
    qreal categoryBadgeDotScale() const { return categoryBadgeDotScaleValue; }
    static constexpr qreal categoryBadgeFullEmojiScaleValue = 0.8;
    // Larger than the plain factor of 0.65: at a badge size of 20 it gives 16 instead of 13.
    qreal categoryBadgeFullEmojiScale() const { return categoryBadgeFullEmojiScaleValue; }
    static constexpr qreal categoryBadgeFullDotScaleValue = 0.5;
    // At a badge size of 20 this gives 10 instead of 8. In both pairs the dot is about 0.62 of the
    // emoji, a proportion that is lost if just one factor of a pair is changed.
    qreal categoryBadgeFullDotScale() const { return categoryBadgeFullDotScaleValue; }
    static constexpr qreal categoryPillSpacingValue = 4;
    qreal categoryPillSpacing() const { return categoryPillSpacingValue; }
    static constexpr qreal categoryPillPaddingHValue = 8;
    // One point less than `pillPaddingH`, so around the same content this pill is 2 points
    // narrower.
    qreal categoryPillPaddingH() const { return categoryPillPaddingHValue; }
    static constexpr qreal categoryPillPaddingVValue = 4;
    // One point less than `pillPaddingV` as well, which makes this pill 2 points lower around the
    // same content.
    qreal categoryPillPaddingV() const { return categoryPillPaddingVValue; }
    static constexpr qreal categoryPillFillOpacityValue = 0.12;
    qreal categoryPillFillOpacity() const { return categoryPillFillOpacityValue; }
    static constexpr qreal categoryPillStrokeOpacityValue = 0.22;
    // The fills of the two kinds of pill are equal at 0.12 but the outlines are not, 0.22 here
    // against 0.2, so sharing one set of constants would change how one of them looks.
    qreal categoryPillStrokeOpacity() const { return categoryPillStrokeOpacityValue; }
    static constexpr qreal listSectionTrackingValue = 1.4;
    // Extra space per letter, so it grows with the text: ten letters become about 14 points wider.
    // `sectionHeaderTracking` has the same 1.4 in its own constant.
    qreal listSectionTracking() const { return listSectionTrackingValue; }
    static constexpr qreal listSectionSpacerMinimumValue = 8;
    // A lower bound for a gap that may grow, while `listSectionSpacing`, also 8, is a plain gap.
    // The equal numbers are not linked.
    qreal listSectionSpacerMinimum() const { return listSectionSpacerMinimumValue; }
    static constexpr qreal listSectionSpacingValue = 8; // the stack's default spacing
    qreal listSectionSpacing() const { return listSectionSpacingValue; }
    static constexpr qreal listSectionTopPaddingValue = 22;
    qreal listSectionTopPadding() const { return listSectionTopPaddingValue; }
    static constexpr qreal listSectionBottomPaddingValue = 6;
    // Much less than the 22 points above, so that a heading stands close to the rows it introduces
    // and apart from those before it.
    qreal listSectionBottomPadding() const { return listSectionBottomPaddingValue; }
    static constexpr qreal listFilterPillSpacingValue = 5;
    // One point less than `filterPillSpacing`. Padding and height are equal in the two sets of
    // pill metrics, so this gap is where they differ.
    qreal listFilterPillSpacing() const { return listFilterPillSpacingValue; }
    static constexpr qreal listFilterPillPaddingHValue = 14;
    qreal listFilterPillPaddingH() const { return listFilterPillPaddingHValue; }
    static constexpr qreal listFilterPillHeightValue = 34;
    // A height and not a minimum: larger text does not make the pill higher by itself. Half of it,
    // 17, is the radius that gives fully round ends.
    qreal listFilterPillHeight() const { return listFilterPillHeightValue; }

    // detail navigation bar
    static constexpr qreal detailNavSpacingValue = 10;
    qreal detailNavSpacing() const { return detailNavSpacingValue; }
    static constexpr qreal detailNavTitleSizeValue = 17; // design size
    // A design size need not be the size drawn: `filterPillCountDesignSize` is about 15.85 for
    // text drawn at 13.
    qreal detailNavTitleSize() const { return detailNavTitleSizeValue; }
    static constexpr qreal detailNavBackSizeValue = 28;
    // The 13-point symbol takes a box of 13 * 1.3 = 16.9, which leaves (28 - 16.9) / 2 = 5.55
    // points on each side.
    qreal detailNavBackSize() const { return detailNavBackSizeValue; }
    static constexpr qreal detailNavBackSymbolSizeValue = 13;
    qreal detailNavBackSymbolSize() const { return detailNavBackSymbolSizeValue; }
    static constexpr qreal detailNavBackRadiusValue = 8;
    // Below half of the button's 28 points, so the shape is a rounded square; at 14 it would be a
    // circle.
    qreal detailNavBackRadius() const { return detailNavBackRadiusValue; }
    static constexpr qreal detailNavPaddingHValue = 20;
    // Equal to `formHeaderPaddingH` but not tied to it: the sides of a detail bar and a form
    // header line up only while both are kept at 20.
    qreal detailNavPaddingH() const { return detailNavPaddingHValue; }
    static constexpr qreal detailNavPaddingVValue = 10;
    // Around the 28-point back button this makes a bar of 10 + 28 + 10 = 48 points, the number
    // that `sheetHeaderMinHeight` also has.
    qreal detailNavPaddingV() const { return detailNavPaddingVValue; }
    static constexpr qreal actionMenuIconSizeValue = 16;
    qreal actionMenuIconSize() const { return actionMenuIconSizeValue; }
    static constexpr qreal actionMenuSizeValue = 32;
    // Room for the 16-point icon in its box of 20.8, with (32 - 20.8) / 2 = 5.6 points on each
    // side.
    qreal actionMenuSize() const { return actionMenuSizeValue; }
    static constexpr qreal actionMenuRadiusValue = 8;
    qreal actionMenuRadius() const { return actionMenuRadiusValue; }
    static constexpr qreal panelCloseButtonSizeValue = 32;
    // The close button has the size and radius of the action menu button, 32 and 8, so the two
    // match when they stand side by side. The numbers are repeated, not shared.
    qreal panelCloseButtonSize() const { return panelCloseButtonSizeValue; }
    static constexpr qreal panelCloseSymbolSizeValue = 14;
    // Two points less than the action menu's icon: the box is 14 * 1.3 = 18.2, with 6.9 points on
    // each side of it.
    qreal panelCloseSymbolSize() const { return panelCloseSymbolSizeValue; }
    static constexpr qreal panelCloseRadiusValue = 8;
    qreal panelCloseRadius() const { return panelCloseRadiusValue; }

    // shell background
    static constexpr qreal shellAccentOpacityValue = 0.12;
    qreal shellAccentOpacity() const { return shellAccentOpacityValue; }
    static constexpr qreal shellMintOpacityValue = 0.08;
    // Where this tint and the accent one overlap, ordinary blending leaves 0.88 * 0.92, or about
    // 81 percent, of the background. Raising either makes text on top harder to read.
    qreal shellMintOpacity() const { return shellMintOpacityValue; }

    // labels and surfaces
    static constexpr qreal sectionLabelKerningValue = 0.6;
    // Less than half of the 1.4 used for list headings, so the two kinds of label are not
    // interchangeable even at one text size.
    qreal sectionLabelKerning() const { return sectionLabelKerningValue; }
    static constexpr qreal errorLabelSpacingValue = 4; // icon to text
    // Measured from the symbol's box. The box has a margin of its own around the drawing, so the
    // gap seen is somewhat wider than 4.
    qreal errorLabelSpacing() const { return errorLabelSpacingValue; }
    static constexpr qreal errorLabelSymbolSizeValue = 11;
    qreal errorLabelSymbolSize() const { return errorLabelSymbolSizeValue; }
    static constexpr qreal glassIconSymbolSizeValue = 15;
    qreal glassIconSymbolSize() const { return glassIconSymbolSizeValue; }
    static constexpr qreal glassIconSizeValue = 44;
    // The button is far larger than its symbol: a box of 19.5 leaves (44 - 19.5) / 2 = 12.25
    // points on each side. A smaller symbol therefore does not shrink the area that can be hit.
    qreal glassIconSize() const { return glassIconSizeValue; }

    // form header and footer
    static constexpr qreal formHeaderSpacingValue = 12;
    qreal formHeaderSpacing() const { return formHeaderSpacingValue; }
    static constexpr qreal formHeaderTitleSpacingValue = 2;
    // A title and the line below it belong together, hence 2 here against 12 between the parts of
    // the header.
    qreal formHeaderTitleSpacing() const { return formHeaderTitleSpacingValue; }
    static constexpr qreal formHeaderPaddingHValue = 20;
    // Header, footer and `panelContentInset` each say 20. A form in a side panel keeps one
    // straight edge from top to bottom only while these three agree.
    qreal formHeaderPaddingH() const { return formHeaderPaddingHValue; }
    static constexpr qreal formHeaderPaddingVValue = 10;
    qreal formHeaderPaddingV() const { return formHeaderPaddingVValue; }
    static constexpr qreal formFooterSpacingValue = 8;
    qreal formFooterSpacing() const { return formFooterSpacingValue; }
    static constexpr qreal formFooterPaddingHValue = 20;
    qreal formFooterPaddingH() const { return formFooterPaddingHValue; }
    static constexpr qreal formFooterPaddingVValue = 16;
    // More than the header's 10, so header and footer differ in height even around content of the
    // same height.
    qreal formFooterPaddingV() const { return formFooterPaddingVValue; }
    static constexpr qreal formButtonPaddingVValue = 12;
    // Counts above and below, so the padding alone makes a button 24 points high; a label 20
    // points high makes it 44.
    qreal formButtonPaddingV() const { return formButtonPaddingVValue; }
    static constexpr qreal formButtonRadiusValue = 12;
    // Fits a label of any height, since two radii are 24 points and the vertical padding already
    // supplies 2 * 12 = 24.
    qreal formButtonRadius() const { return formButtonRadiusValue; }
    static constexpr qreal formButtonSpinnerSpacingValue = 8;
    qreal formButtonSpinnerSpacing() const { return formButtonSpinnerSpacingValue; }
    static constexpr qreal sheetGrabberWidthValue = 36;
    qreal sheetGrabberWidth() const { return sheetGrabberWidthValue; }
    static constexpr qreal sheetGrabberHeightValue = 5;
    // Fully round ends need a radius of half the height, 2.5 points.
    qreal sheetGrabberHeight() const { return sheetGrabberHeightValue; }
    static constexpr qreal sheetGrabberTopPaddingValue = 8;
    // From the sheet's edge the grabber takes 8 + 5 = 13 points, which content below it has to
    // allow for.
    qreal sheetGrabberTopPadding() const { return sheetGrabberTopPaddingValue; }
    static constexpr int fieldScrollDelayValue = 50; // ms
    int fieldScrollDelay() const { return fieldScrollDelayValue; }
    static constexpr int fieldScrollDurationValue = 250; // ms, ease-in-out
    // Run after the delay above, a scroll is over 50 + 250 = 300 ms after it is asked for, and
    // after 50 ms while motion is instant.
    int fieldScrollDuration() const { return fieldScrollDurationValue * motionScale(); }

    // edit-form labels and chips
    static constexpr qreal editFieldLabelSizeValue = 10; // design size
    qreal editFieldLabelSize() const { return editFieldLabelSizeValue; }
    static constexpr qreal editFieldLabelTrackingValue = 1;
    // A fixed distance and not a share of the text size: at a 10-point label it is a tenth, and it
    // stays 1 if the size changes.
    qreal editFieldLabelTracking() const { return editFieldLabelTrackingValue; }
    static constexpr qreal editChipSpacingValue = 5;
    qreal editChipSpacing() const { return editChipSpacingValue; }
    static constexpr qreal editChipSymbolSizeValue = 12;
    qreal editChipSymbolSize() const { return editChipSymbolSizeValue; }
    static constexpr qreal editChipTitleSizeValue = 12; // design size
    // The same number as the symbol size, but this one is a design size, so symbol and title need
    // not come out equally large.
    qreal editChipTitleSize() const { return editChipTitleSizeValue; }
    static constexpr qreal editChipPaddingHValue = 12;
    qreal editChipPaddingH() const { return editChipPaddingHValue; }
    static constexpr qreal editChipMinHeightValue = 44;
    // A minimum: a short title is given 44 points all the same, and a taller one may stretch the
    // chip.
    qreal editChipMinHeight() const { return editChipMinHeightValue; }
    static constexpr qreal editChipRadiusValue = 12;
    // Well under half of the 44-point minimum height, so a chip keeps straight sides and does not
    // become a capsule.
    qreal editChipRadius() const { return editChipRadiusValue; }
    static constexpr qreal editChipActiveFillOpacityValue = 0.15;
    qreal editChipActiveFillOpacity() const { return editChipActiveFillOpacityValue; }
    static constexpr qreal editChipActiveStrokeOpacityValue = 0.38;
    // About 2.5 times the fill's 0.15, so the outline does most of the work in marking a chip as
    // active.
    qreal editChipActiveStrokeOpacity() const { return editChipActiveStrokeOpacityValue; }
    static constexpr qreal editChipFlowSpacingValue = 8; // the transaction editor's tag chips
    // `chipflow` takes one spacing for neighbours and rows alike. A FlowLayout needs the value set
    // as both `spacing` and `lineSpacing`, because each of those starts at 0.
    qreal editChipFlowSpacing() const { return editChipFlowSpacingValue; }

    // list header, hero card and row style
    static constexpr qreal sectionHeaderSizeValue = 12;
    qreal sectionHeaderSize() const { return sectionHeaderSizeValue; }
    static constexpr qreal sectionHeaderTrackingValue = 1.4;
    qreal sectionHeaderTracking() const { return sectionHeaderTrackingValue; }
    static constexpr qreal sectionHeaderSpacingValue = 12;
    qreal sectionHeaderSpacing() const { return sectionHeaderSpacingValue; }
    static constexpr qreal sectionHeaderBottomPaddingValue = 4;
    // Smaller than the header's 12-point inner spacing, which keeps the list close under its
    // heading.
    qreal sectionHeaderBottomPadding() const { return sectionHeaderBottomPaddingValue; }
    static constexpr qreal sectionHeaderMinHeightValue = 32;
    // Equal to `textActionMinHeight`, so a header keeps its height with or without a text action
    // in it for as long as both stay at 32.
    qreal sectionHeaderMinHeight() const { return sectionHeaderMinHeightValue; }
    static constexpr qreal heroPaddingValue = 24;
    qreal heroPadding() const { return heroPaddingValue; }
    static constexpr qreal heroRadiusValue = 26;
    // Slightly more than the padding of 24. The content's corner at (24, 24) still lies well
    // inside the arc, whose centre is at (26, 26), so the rounding does not cut into it.
    qreal heroRadius() const { return heroRadiusValue; }
    static constexpr qreal heroShadowRadiusLightValue = 9;
    qreal heroShadowRadiusLight() const { return heroShadowRadiusLightValue; }
    static constexpr qreal heroShadowOffsetLightValue = 10;
    // Larger than the light shadow's radius of 9, so the shadow falls mainly below the card and
    // does not surround it evenly.
    qreal heroShadowOffsetLight() const { return heroShadowOffsetLightValue; }
    static constexpr qreal heroShadowRadiusDarkValue = 13;
    qreal heroShadowRadiusDark() const { return heroShadowRadiusDarkValue; }
    static constexpr qreal heroShadowOffsetDarkValue = 16;
    // Dark keeps the relation of the light pair, an offset above the radius (16 against 13), with
    // both numbers larger. Change radius and offset together to keep the shadow's direction.
    qreal heroShadowOffsetDark() const { return heroShadowOffsetDarkValue; }
    static constexpr qreal heroHighlightHeightValue = 2;
    // Twice the hairline width, and not computed from it.
    qreal heroHighlightHeight() const { return heroHighlightHeightValue; }
    static constexpr qreal listRowPaddingVValue = 10;
    // Around a 36-point row icon this gives a row of 10 + 36 + 10 = 56 points, which equals
    // `panelHeaderMinHeight`.
    qreal listRowPaddingV() const { return listRowPaddingVValue; }
    static constexpr qreal listRowPaddingHValue = 12;
    qreal listRowPaddingH() const { return listRowPaddingHValue; }
    static constexpr qreal listRowRadiusValue = 14;
    qreal listRowRadius() const { return listRowRadiusValue; }
    static constexpr qreal listRowPressedOpacityValue = 0.85;
    // Applied to a whole row it dims text, icon and fill together by 15 percent. It multiplies
    // with `disabledOpacity`: 0.85 * 0.5 = 0.425.
    qreal listRowPressedOpacity() const { return listRowPressedOpacityValue; }
    static constexpr qreal rowIconSymbolSizeValue = 14;
    qreal rowIconSymbolSize() const { return rowIconSymbolSizeValue; }
    static constexpr qreal rowIconSizeValue = 36;
    // A 14-point symbol in its box of 18.2 leaves (36 - 18.2) / 2 = 8.9 points on each side.
    qreal rowIconSize() const { return rowIconSizeValue; }
    static constexpr qreal rowIconFillOpacityValue = 0.14;
    // Stronger than the 0.1 of `iconBadgeFillOpacity`, and separate from it, so the two icon
    // backgrounds are adjusted one at a time.
    qreal rowIconFillOpacity() const { return rowIconFillOpacityValue; }
    static constexpr qreal panelHeaderSpacingValue = 8;
    qreal panelHeaderSpacing() const { return panelHeaderSpacingValue; }
    static constexpr qreal panelHeaderBackPullValue = 4;
    // A positive distance that the layout has to subtract: with a side padding of 16, a back
    // button pulled by it starts at 16 - 4 = 12 points from the edge.
    qreal panelHeaderBackPull() const { return panelHeaderBackPullValue; }
    static constexpr qreal panelHeaderTitleSizeValue = 15;
    qreal panelHeaderTitleSize() const { return panelHeaderTitleSizeValue; }
    static constexpr qreal panelHeaderSubtitleSizeValue = 12;
    // Three points below the title's 15; the difference in size is what ranks the two lines.
    qreal panelHeaderSubtitleSize() const { return panelHeaderSubtitleSizeValue; }
    static constexpr qreal panelHeaderTitleSpacingValue = 2;
    qreal panelHeaderTitleSpacing() const { return panelHeaderTitleSpacingValue; }
    static constexpr qreal panelHeaderTitleIndentValue = 4;
    // Equal to `panelHeaderBackPull` in the other direction, so a title indented by it starts at
    // 16 + 4 = 20 points when counted from the side padding.
    qreal panelHeaderTitleIndent() const { return panelHeaderTitleIndentValue; }
    static constexpr qreal panelHeaderExtrasSpacingValue = 4;
    qreal panelHeaderExtrasSpacing() const { return panelHeaderExtrasSpacingValue; }
    static constexpr qreal panelHeaderPaddingHValue = 16;
    qreal panelHeaderPaddingH() const { return panelHeaderPaddingHValue; }
    static constexpr qreal panelHeaderPaddingVValue = 10;
    qreal panelHeaderPaddingV() const { return panelHeaderPaddingVValue; }
    static constexpr qreal panelHeaderMinHeightValue = 56;
    // A 32-point button with 10 points above and below needs 52, so the minimum decides. Content
    // higher than 36 points passes 56 and makes the header grow.
    qreal panelHeaderMinHeight() const { return panelHeaderMinHeightValue; }
    static constexpr qreal panelIconSymbolSizeValue = 12;
    qreal panelIconSymbolSize() const { return panelIconSymbolSizeValue; }
    static constexpr qreal panelIconSizeValue = 32;
    // The 12-point symbol takes a box of 15.6, which leaves (32 - 15.6) / 2 = 8.2 points on each
    // side.
    qreal panelIconSize() const { return panelIconSizeValue; }
    static constexpr qreal panelIconRadiusValue = 8;
    // Equal to the radius of the action menu and close buttons, which are also 32 points; a new
    // radius for one of them has to be entered for each.
    qreal panelIconRadius() const { return panelIconRadiusValue; }

    // filter pill, segmented toggle and text action
    static constexpr qreal filterPillSpacingValue = 6;
    qreal filterPillSpacing() const { return filterPillSpacingValue; }
    static constexpr qreal filterPillTextSizeValue = 13;
    qreal filterPillTextSize() const { return filterPillTextSizeValue; }
    static constexpr qreal filterPillCountDesignSizeValue = 13 / 0.82; // drawn at 13
    // About 15.85. Dividing beforehand cancels a later scaling by 0.82, so the count is drawn at
    // 13 like `filterPillTextSize`. The 13 is written out and not taken from that constant, so a
    // new text size has to be entered in both places.
    qreal filterPillCountDesignSize() const { return filterPillCountDesignSizeValue; }
    static constexpr qreal filterPillPaddingHValue = 14;
    qreal filterPillPaddingH() const { return filterPillPaddingHValue; }
    static constexpr qreal filterPillHeightValue = 34;
    // Text of 13 points leaves about 10 points above and below; the height stays at 34 whatever
    // the text needs.
    qreal filterPillHeight() const { return filterPillHeightValue; }
    static constexpr qreal segmentTrackPaddingValue = 3;
    qreal segmentTrackPadding() const { return segmentTrackPaddingValue; }
    static constexpr qreal segmentTrackRadiusValue = 15;
    // The sum of the segment's radius and the track's padding, 12 + 3 = 15, which gives both
    // corners the same centre and an even border between them. If one of the three changes,
    // another has to follow.
    qreal segmentTrackRadius() const { return segmentTrackRadiusValue; }
    static constexpr qreal segmentBareSpacingValue = 2;
    // The gap between segments that have no track; the track's own padding of 3 is a separate
    // number.
    qreal segmentBareSpacing() const { return segmentBareSpacingValue; }
    static constexpr qreal segmentRadiusValue = 12;
    qreal segmentRadius() const { return segmentRadiusValue; }
    static constexpr qreal segmentBareRadiusValue = 15;
    // Half of the segment height of 30, so a bare segment has fully round ends. That it equals the
    // track's radius comes from a different sum, so the two should not be merged.
    qreal segmentBareRadius() const { return segmentBareRadiusValue; }
    static constexpr qreal segmentTextSizeValue = 12;
    qreal segmentTextSize() const { return segmentTextSizeValue; }
    static constexpr qreal segmentPaddingHValue = 12;
    qreal segmentPaddingH() const { return segmentPaddingHValue; }
    static constexpr qreal segmentBarePaddingHValue = 8;
    // Four points less than with a track, which makes a bare segment 8 points narrower around the
    // same label.
    qreal segmentBarePaddingH() const { return segmentBarePaddingHValue; }
    static constexpr qreal segmentHeightValue = 30;
    // A track around it is 3 + 30 + 3 = 36 points high. Changing this number also asks for a new
    // `segmentBareRadius`, which is not computed from it.
    qreal segmentHeight() const { return segmentHeightValue; }
    static constexpr qreal textActionSpacingValue = 6;
    qreal textActionSpacing() const { return textActionSpacingValue; }
    static constexpr qreal textActionMinHeightValue = 32;
    // A minimum that gives a short text a usable area to hit without changing how large the text
    // is drawn.
    qreal textActionMinHeight() const { return textActionMinHeightValue; }
    static constexpr qreal textActionBusyOpacityValue = 0.6;
    // Just above the 0.5 of `disabledOpacity`, so a busy action looks a little stronger than a
    // disabled one. The gap is small, and lowering this number would blur it.
    qreal textActionBusyOpacity() const { return textActionBusyOpacityValue; }

    // field box
    static constexpr qreal fieldBoxRadiusValue = 12;
    qreal fieldBoxRadius() const { return fieldBoxRadiusValue; }
    static constexpr qreal fieldBoxMinHeightValue = 40;
    // A minimum, so a field with several lines can grow; 40 applies as long as the content needs
    // less.
    qreal fieldBoxMinHeight() const { return fieldBoxMinHeightValue; }
    static constexpr qreal fieldBoxTallMinHeightValue = 56; // the account value field
    // Replaces the normal minimum and is not added to it: a tall box starts at 56 points, 16 more
    // than the usual 40.
    qreal fieldBoxTallMinHeight() const { return fieldBoxTallMinHeightValue; }
    static constexpr qreal fieldBoxPaddingHValue = 12;
    // Taken from both sides, it leaves the text 24 points less than the box's width.
    qreal fieldBoxPaddingH() const { return fieldBoxPaddingHValue; }

    // allocation ring
    static constexpr qreal ringAspectRatioValue = 320.0 / 212.0; // width over height
    // The literals have decimals because 320 / 212 in integers would be 1; the result here is
    // about 1.51. A height is the width divided by it, so 320 points give 212 and 160 give 106.
    qreal ringAspectRatio() const { return ringAspectRatioValue; }

    // date picker
    static constexpr qreal datePickerDaySizeValue = 32;
    // A week of seven columns takes 7 * 32 = 224 points before any gaps, so one more point here
    // widens the calendar by 7.
    qreal datePickerDaySize() const { return datePickerDaySizeValue; }
    static constexpr qreal datePickerFieldHeightValue = 28;
    qreal datePickerFieldHeight() const { return datePickerFieldHeightValue; }
    static constexpr qreal datePickerFieldPaddingValue = 10;
    qreal datePickerFieldPadding() const { return datePickerFieldPaddingValue; }
    static constexpr qreal datePickerFieldRadiusValue = 8;
    // Less than half of the field's 28 points, so its sides stay straight; 14 would give round
    // ends.
    qreal datePickerFieldRadius() const { return datePickerFieldRadiusValue; }
    static constexpr qreal datePickerPopupGapValue = 6;
    // Distance between field and popup. `datePickerSpacing` is also 6 but is a number of its own,
    // so either can change without the other.
    qreal datePickerPopupGap() const { return datePickerPopupGapValue; }
    static constexpr qreal datePickerPopupPaddingValue = 10;
    // Added on both sides of seven 32-point columns it makes 224 + 20 = 244 points, the least
    // width a popup needs without column gaps.
    qreal datePickerPopupPadding() const { return datePickerPopupPaddingValue; }
    static constexpr qreal datePickerSpacingValue = 6;
    qreal datePickerSpacing() const { return datePickerSpacingValue; }
    static constexpr qreal datePickerIconSizeValue = 14;
    // In its box of 18.2 points the icon fits the 28-point field with 4.9 points to spare above
    // and below.
    qreal datePickerIconSize() const { return datePickerIconSizeValue; }

    // form cards, side-panel forms and the screens pushed over them
    static constexpr qreal formCardRadiusValue = 16;
    qreal formCardRadius() const { return formCardRadiusValue; }
    static constexpr qreal formCardPaddingValue = 14;
    // Two points less than `cardPadding`, while the radius equals `cardRadius`. Form cards
    // therefore can't take over the page cards' metrics without shifting their content.
    qreal formCardPadding() const { return formCardPaddingValue; }
    static constexpr qreal formSectionSpacingValue = 18; // between the sections of a form
    qreal formSectionSpacing() const { return formSectionSpacingValue; }
    static constexpr qreal panelContentInsetValue = 20; // a side panel's form from the panel's edges
    // Inside a form card the content then begins 20 + 14 = 34 points from the panel's edge.
    qreal panelContentInset() const { return panelContentInsetValue; }
    static constexpr qreal sheetContentInsetValue = 18; // a screen pushed over a form, from its edges
    // Two points less than in a side panel, so content in a card begins 18 + 14 = 32 points from
    // the edge.
    qreal sheetContentInset() const { return sheetContentInsetValue; }
    static constexpr qreal sheetHeaderMinHeightValue = 48;
    // A minimum, so headers with and without buttons get the same height as long as their content
    // stays within 48 points.
    qreal sheetHeaderMinHeight() const { return sheetHeaderMinHeightValue; }
    static constexpr qreal sheetHeaderPaddingHValue = 20;
    // The screen's body is inset by 18 and its header by 20, so a header's text starts 2 points
    // further in than the cards below it.
    qreal sheetHeaderPaddingH() const { return sheetHeaderPaddingHValue; }
    static constexpr qreal sheetHeaderSpacingValue = 12;
    qreal sheetHeaderSpacing() const { return sheetHeaderSpacingValue; }
    static constexpr qreal noticeInsetValue = 12; // the text of a tinted notice from its edges
    qreal noticeInset() const { return noticeInsetValue; }

    // spacing steps, by what they separate
    static constexpr qreal spacingLineValue = 2; // a title over its subtitle
    // The first of seven steps, 2, 4, 6, 8, 10, 12 and 16. They are plain constants with no common
    // factor in the code, so changing one leaves the rest alone and can upset their order.
    qreal spacingLine() const { return spacingLineValue; }
    static constexpr qreal spacingListValue = 4; // the rows of an inline list
    qreal spacingList() const { return spacingListValue; }
    static constexpr qreal spacingLabelValue = 6; // a section label over its fields
    qreal spacingLabel() const { return spacingLabelValue; }
    static constexpr qreal spacingInlineValue = 8; // items side by side: a symbol and its text, buttons
    // Equal to `headerSpacing`, which is about a header's title and controls; choose by what is
    // being separated, so that a later change reaches the right places.
    qreal spacingInline() const { return spacingInlineValue; }
    static constexpr qreal spacingBadgeValue = 10; // a row's leading badge and its text
    // Two points less than `rowSpacing`, which also covers a row's badge and text. Swapping one
    // for the other moves the text of a row.
    qreal spacingBadge() const { return spacingBadgeValue; }
    static constexpr qreal spacingGroupValue = 12; // the groups of a card or sheet
    qreal spacingGroup() const { return spacingGroupValue; }
    static constexpr qreal spacingBlockValue = 16; // the blocks of a panel
    // The steps go up by 2 as far as 12 and then jump to 16; there is no step of 14.
    qreal spacingBlock() const { return spacingBlockValue; }

    // page sizes several features share; a feature's own metrics never reuse these names
    static constexpr qreal cardRadiusSmallValue = 12; // a card in a list or a placeholder card
    qreal cardRadiusSmall() const { return cardRadiusSmallValue; }
    static constexpr qreal cardRadiusValue = 16; // a page's or a panel's card
    // The radius equals `cardPadding`, so the corner of the content falls exactly on the centre of
    // the card's corner arc, at (16, 16).
    qreal cardRadius() const { return cardRadiusValue; }
    static constexpr qreal cardRadiusLargeValue = 18; // a detail or form card
    // Larger than `cardPadding` by 2; with that padding the content's corner is at (16, 16) and
    // still well within the arc around (18, 18).
    qreal cardRadiusLarge() const { return cardRadiusLargeValue; }
    static constexpr qreal cardPaddingValue = 16; // a card's content from its edges
    // Taken from both sides, it leaves the content 32 points less than the card's width.
    qreal cardPadding() const { return cardPaddingValue; }
    static constexpr qreal rowSpacingValue = 12; // a row's badge, text and trailing items
    qreal rowSpacing() const { return rowSpacingValue; }
    static constexpr qreal headerSpacingValue = 8; // a header's title and its controls
    qreal headerSpacing() const { return headerSpacingValue; }
    static constexpr qreal sectionSpacingValue = 20; // the blocks of a sheet or panel section
    qreal sectionSpacing() const { return sectionSpacingValue; }
    static constexpr qreal sectionTopPaddingValue = 22; // above a page section
    // Equal to `listSectionTopPadding`. Page sections and list sections begin at the same distance
    // only while both are 22.
    qreal sectionTopPadding() const { return sectionTopPaddingValue; }
    static constexpr qreal titleSizeValue = 14; // a row's or a small header's title
    qreal titleSize() const { return titleSizeValue; }
    static constexpr qreal emptyTitleSizeValue = 14;
    qreal emptyTitleSize() const { return emptyTitleSizeValue; }
    static constexpr qreal emptyTextSizeValue = 14;
    // The same 14 as `emptyTitleSize`, so size does not tell title and text apart; that is left to
    // weight, colour or position.
    qreal emptyTextSize() const { return emptyTextSizeValue; }

Q_SIGNALS:
    // Shared by `motionScale` and the four scaled durations, since one flag moves them all.
    // `springDuration` is a method and has no signal, so a binding that calls it updates with the
    // flag only if it also reads `motionScale`.
    void motionChanged();

private:
    // Starts as false, so timings are as designed until `setInstantMotion(true)` is called. It is
    // written in that one setter, which keeps value and signal together.
    bool m_instantMotion = false;
};

} // namespace fenlark::ui::kit
