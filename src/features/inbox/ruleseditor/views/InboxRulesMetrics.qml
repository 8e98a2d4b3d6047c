pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), font sizes and opacities of the rules editor, its preview and list, and its
// controls, so that no view carries its own numbers.
QtObject {
    // page
    readonly property real maxWidth: 1200
    readonly property real insetH: 24
    readonly property real insetTop: 16
    readonly property real insetBottom: 112
    readonly property real introSize: 14
    readonly property real introLineSpacing: 4
    readonly property real introMaxWidth: 672
    readonly property real introBottom: 16
    readonly property real formBesideGap: 32
    readonly property real stackedGap: 24
    readonly property real stackedPreviewTop: 20
    readonly property real dividerWidth: 1
    readonly property real sectionsGap: 40

    // eyebrows and texts
    readonly property real eyebrowSize: 11
    readonly property real eyebrowTracking: 1.6
    readonly property real stepTitleSize: 14
    readonly property real helpSize: 12
    readonly property real helpLineSpacing: 3
    readonly property real messageSize: 13
    readonly property real columnSpacing: 16
    readonly property real stepSpacing: 8
    readonly property real valueStepSpacing: 6
    readonly property real messageTop: 8

    // value field
    readonly property real fieldHeight: 54
    readonly property real fieldPaddingH: 16
    readonly property real fieldRadius: 16
    readonly property real fieldTextSize: 17
    readonly property real fieldBorder: 1
    readonly property real focusRingWidth: 4
    readonly property real focusRingGap: 2
    readonly property real focusRingOpacity: 0.35

    // category chooser
    readonly property real chooserHeight: 48
    readonly property real chooserSpacing: 12
    readonly property real chooserTextSize: 15
    readonly property real chooserGlyphSize: 22
    readonly property real chooserChevronSize: 16
    readonly property real pickerWidth: 288
    readonly property real pickerGap: 4
    readonly property real pickerRadius: 16

    // apply-to-history row
    readonly property real applyRowSpacing: 16
    readonly property real applyTextSpacing: 3
    readonly property real switchTop: 2

    // preview results
    readonly property real resultsGapSmall: 4
    readonly property real resultsGap: 8
    readonly property real sampleSpacing: 12
    readonly property real samplePaddingV: 10
    readonly property real sampleNameSize: 15
    readonly property real sampleMetaSize: 12
    readonly property real sampleAmountSize: 15
    readonly property real warningIconSize: 14
    readonly property real warningIconDrop: 1
    readonly property real warningSpacing: 8
    readonly property real dimmedOpacity: 0.6
    readonly property real strikeWidth: 1

    // rules list
    readonly property real listHeaderSize: 12
    readonly property real listHeaderTracking: 1.4
    readonly property real listHeaderTop: 22
    readonly property real listHeaderBottom: 4
    readonly property real groupLineTop: 12
    readonly property real groupLineBottom: 4
    readonly property real groupLineSize: 12
    readonly property real rowPaddingV: 10
    readonly property real rowMinHeight: 52
    readonly property real rowTitleSize: 15
    readonly property real rowMetaSize: 12
    readonly property real rowTextSpacing: 3
    readonly property real positionSize: 13
    readonly property real positionDisc: 36
    readonly property real explainerTop: 22
    readonly property real explainerNoteTop: 16

    // controls
    readonly property real stepNumberSize: 36
    readonly property real stepNumberFontSize: 14
    readonly property real stepNumberFillOpacity: 0.14
    readonly property real switchWidth: 48
    readonly property real switchHeight: 28
    readonly property real switchKnob: 22
    readonly property real switchKnobOff: 3
    readonly property real switchKnobOn: 23
    readonly property int switchDuration: 150 * Kit.motionScale
    readonly property real segmentedInset: 3
    readonly property real segmentedRadius: 15
    readonly property real inboxRulesSegmentHeight: 40
    readonly property real inboxRulesSegmentTextSize: 13
    readonly property real saveHeight: 48
    readonly property real saveRadius: 16
    readonly property real saveTextSize: 15
    readonly property real saveSpinnerSpacing: 8
    readonly property real disabledSaveOpacity: 0.45
    readonly property real deleteSize: 36
    readonly property real deleteIconSize: 16
    readonly property real deleteRadius: 12
    readonly property real deletingOpacity: 0.5
    readonly property int tooltipDelay: 600
}
