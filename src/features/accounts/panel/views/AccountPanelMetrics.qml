pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities and timings (milliseconds) of the account side panel's views.
QtObject {
    // header bar
    readonly property real headerMinHeight: 56
    readonly property real headerPaddingH: 16
    readonly property real headerPaddingV: 10
    readonly property real headerControlSpacing: 4
    readonly property real headerTitleSize: 15
    readonly property real headerTitleInset: 4
    readonly property real walletSize: 11
    readonly property real walletPaddingH: 10
    readonly property real walletPaddingV: 4
    readonly property real connectionHeight: 32
    readonly property real connectionPaddingH: 12
    readonly property real connectionFontSize: 12
    readonly property real connectionRadius: 12
    readonly property real menuButtonSize: 28
    readonly property real menuIconSize: 16
    readonly property real menuRadius: 8
    readonly property real menuWidth: 184

    // balance section
    readonly property real balanceInset: 16
    readonly property real balanceBottomInset: 12
    readonly property real identitySpacing: 10
    readonly property real iconDrop: 2
    readonly property real nameSize: 18
    readonly property real subtitleSize: 12
    readonly property real figureSize: 24
    readonly property real figureTracking: -0.6
    readonly property real noteSize: 12
    readonly property real statementGap: 12
    readonly property real loanGap: 8
    readonly property real trendGap: 12

    // trend card
    readonly property real trendPadding: 10
    readonly property real trendRadius: 12
    readonly property real trendFillOpacity: 0.7
    readonly property real chartHeight: 120
    readonly property real chartLineWidth: 2
    readonly property real chartAreaOpacity: 0.14
    readonly property real chartInset: 6
    readonly property real pillGap: 8
    readonly property real pillSpacing: 4
    readonly property real pillSize: 11
    readonly property real accountPanelPillPaddingH: 8
    readonly property real accountPanelPillPaddingV: 4

    // activity
    readonly property real activityInset: 12
    readonly property real activityBottomInset: 16
    readonly property real groupSpacing: 24
    readonly property real valueBlockSpacing: 12
    readonly property real emptyMinHeight: 200
    readonly property real emptySpacing: 4
    readonly property real emptyBodySize: 12
    readonly property real emptyNoteInset: 24
    readonly property int placeholderCount: 8
    readonly property real placeholderHeight: 40
    readonly property real placeholderRadius: 8
    readonly property real placeholderSpacing: 8
    readonly property real placeholderFillOpacity: 0.5
    readonly property real monthSize: 18
    readonly property real monthTracking: -0.4
    readonly property real monthTotalSize: 12
    readonly property real monthInset: 4
    readonly property real monthGap: 10
    readonly property real dayGap: 12
    readonly property real daySize: 10
    readonly property real dayTracking: 1.4
    readonly property real dayOpacity: 0.8
    readonly property real dayInset: 4
    readonly property real dayRowGap: 2
    readonly property real footerSize: 12
    readonly property real footerPaddingV: 12

    // holdings link
    readonly property real linkPaddingH: 12
    readonly property real linkPaddingV: 10
    readonly property real linkSpacing: 8
    readonly property real linkIconSize: 16
    readonly property real linkTextSize: 14
    readonly property real linkRadius: 12
    readonly property real linkFillOpacity: 0.5

    // the month header's total stands this far in from the rows' amounts
    readonly property real rowPadding: 8

    // category picker
    readonly property real pickerWidth: 256
    readonly property real pickerPadding: 8
    readonly property real pickerListPadding: 4
    readonly property real pickerMaxListHeight: 192
    readonly property real pickerRowHeight: 36
    readonly property real pickerRowSpacing: 8
    readonly property real pickerRowPaddingH: 8
    readonly property real pickerRowRadius: 8
    readonly property real pickerIconSize: 24
    readonly property real pickerTextSize: 14
    readonly property real pickerEmptyPaddingV: 6
    readonly property real dropdownGap: 4
    readonly property real dropdownRadius: 12
}
