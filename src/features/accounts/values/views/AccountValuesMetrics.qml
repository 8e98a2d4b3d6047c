pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), opacities and the few colours of an account's recorded-values views that the
// accounts palette does not name.
QtObject {
    readonly property bool dark: Theme.dark

    // colours of the panel section
    readonly property color mintTint: dark ? Qt.rgba(66 / 255, 200 / 255, 176 / 255, 0.20) : Qt.rgba(4 / 255, 214 / 255, 161 / 255, 0.12)
    readonly property color accentHover: dark ? Qt.rgba(106 / 255, 171 / 255, 232 / 255, 1) : Qt.rgba(3 / 255, 95 / 255, 174 / 255, 1)
    readonly property color onAccent: dark ? Qt.rgba(7 / 255, 16 / 255, 29 / 255, 1) : "#FFFFFF"

    // panel section
    readonly property real accountValuesSectionSpacing: 10
    readonly property real headerInset: 4
    readonly property real accountValuesTitleSize: 18
    readonly property real titleTracking: -0.4
    readonly property real noteSize: 12
    readonly property real listRadius: 12
    readonly property real listFillOpacity: 0.5
    readonly property real emptyPadding: 12
    // 12-point lines 4 points apart
    readonly property real emptyLineHeight: 1.33
    readonly property real dash: 4
    readonly property real dashGap: 3
    readonly property real placeholderBarWidth: 128
    readonly property real placeholderBarHeight: 20
    readonly property real placeholderBarRadius: 4
    readonly property real placeholderBlockHeight: 40
    readonly property real placeholderBlockRadius: 8
    readonly property real placeholderSpacing: 8
    // one pulse: full to half opacity and back in a second each way
    readonly property real pulseLow: 0.5
    readonly property real pulseSeconds: 2
    readonly property real rowPaddingH: 12
    readonly property real rowPaddingV: 10
    readonly property real dateLineSpacing: 6
    readonly property real dateSize: 14
    readonly property real changeSize: 12
    readonly property real amountSize: 14
    readonly property real tagSize: 10
    readonly property real tagIconSize: 10
    readonly property real tagSpacing: 4
    readonly property real tagPaddingH: 6
    readonly property real tagPaddingV: 2
    readonly property real updateIconSize: 14
    readonly property real updateSpacing: 6
    readonly property real updateSize: 12
    readonly property real updatePaddingH: 12
    readonly property real updateHeight: 32
    readonly property real updateRadius: 12
    readonly property real showAllSize: 12
    readonly property real showAllPaddingV: 8
    readonly property real deleteFrame: 32
    readonly property real deleteIconSize: 14
    readonly property real deleteRadius: 8
    readonly property real deleteDisabledOpacity: 0.3

    // detail screen card
    readonly property real cardSpacing: 14
    readonly property real cardTitleTracking: 1.4
    readonly property real cardButtonPaddingH: 12
    readonly property real cardButtonPaddingV: 7
    readonly property real cardButtonSpacing: 4
    readonly property real cardTextSpacing: 3
    readonly property real cardFailedSpacing: 8
    readonly property real cardPlaceholderHeight: 56
    readonly property real cardPlaceholderRadius: 12
    readonly property real deletingOpacity: 0.45
    readonly property real menuGap: 4
    readonly property real menuPadding: 4
    readonly property real menuRadius: 12

    // record-a-value form
    readonly property real formInset: 20
    readonly property real formSpacing: 22
    readonly property real formFieldSpacing: 6
    readonly property real formAmountSize: 28
    readonly property real formAmountHeight: 56
    readonly property real formDateHeight: 40
    readonly property real formNoticeSpacing: 6
    readonly property real formNoticeIconSize: 14
}
