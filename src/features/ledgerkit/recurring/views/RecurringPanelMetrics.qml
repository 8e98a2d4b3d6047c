pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities and timings (milliseconds) of the recurring side panels, so that no
// view carries its own numbers. Each view keeps its own block.
QtObject {
    // Manrope's sizes are drawn at this share of the design size the font builder is given.
    readonly property real drawnScale: 0.82

    // side panel
    readonly property int panelWidth: 520

    // header
    readonly property real headerIconSize: 20
    readonly property real headerTitleSpacing: 2
    readonly property real headerSubtitleSize: 12
    readonly property real headerTitleInset: 4
    readonly property real headerActionSpacing: 4
    readonly property real headerPaddingH: 16
    readonly property real headerPaddingV: 10
    readonly property real headerMinHeight: 56

    // footer
    readonly property real footerSpacing: 8
    readonly property real footerPaddingH: 16
    readonly property real footerPaddingV: 12
    readonly property real footerFillOpacity: 0.92
    readonly property real footerTextSize: 14
    readonly property real primaryButtonHeight: 48
    readonly property real cancelButtonHeight: 44
    readonly property real footerButtonRadius: 12
    readonly property real primaryHoverOpacity: 0.9
    readonly property real primaryDisabledOpacity: 0.5
    readonly property real primaryLabelSpacing: 8

    // edit panel
    readonly property real contentInset: 16
    readonly property real sectionContentSpacing: 8
    readonly property real sectionLabelSize: 11
    readonly property real sectionLabelTracking: 1.1
    readonly property real sectionLabelInset: 4
    readonly property real cardFillOpacity: 0.5
    readonly property real nameSpacing: 8
    readonly property real nameTextSize: 16
    readonly property real namePencilSize: 14
    readonly property real namePencilIdleOpacity: 0.7
    readonly property real nameInsetH: 8
    readonly property real nameInsetV: 4
    readonly property real nameRadius: 8
    readonly property real gridSpacing: 4
    readonly property real gridInset: 12
    readonly property int toggleDuration: 300
    readonly property real historyIconSize: 16
    readonly property real historyLabelSpacing: 8
    readonly property real historyCountSize: 12
    readonly property real historySpinnerPadding: 24
    readonly property real emptyInset: 16
    readonly property real emptyRadius: 12
    readonly property real dash: 3
    readonly property real dashGap: 3
    readonly property real lifecycleSpacing: 8
    readonly property real lifecycleInsetTop: 8
    readonly property real lifecycleTextSize: 12

    // pattern trigger
    readonly property real triggerSpacing: 12
    readonly property real triggerIconSize: 20
    readonly property real triggerTextSpacing: 2
    readonly property real captionSize: 10
    readonly property real captionTracking: 1
    readonly property real triggerValueSize: 14
    readonly property real chevronSize: 16
    readonly property real chevronTurn: 180
    readonly property real triggerPaddingH: 16
    readonly property real triggerPaddingV: 14

    // option button
    readonly property real optionSpacing: 12
    readonly property real optionIconSize: 16
    readonly property real optionTextSize: 14
    readonly property real optionPaddingH: 12
    readonly property real optionPaddingV: 8
    readonly property real optionMinHeight: 44
    readonly property real optionRadius: 12

    // inline number editor
    readonly property real editorSpacing: 8
    readonly property real editorInset: 16
    readonly property real editorValueSize: 18
    readonly property real editorHoverOpacity: 0.8

    // history row
    readonly property real glyphSize: 28
    readonly property real historyTextSpacing: 2
    readonly property real historyTitleSize: 14
    readonly property real historySubtitleSize: 12
    readonly property real historyAmountSize: 14
    readonly property real historyPaddingH: 16
    readonly property real historyPaddingV: 14

    // outline button
    readonly property real outlineTextSize: 14
    readonly property real outlinePaddingH: 16
    readonly property real outlineHeight: 36
}
