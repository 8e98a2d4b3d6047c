pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the account edit form and its history importer that the kit does not name.
QtObject {
    readonly property real bodyInset: 18
    readonly property real bodySpacing: 22
    readonly property real editAccountSectionSpacing: 8
    readonly property real headerPaddingH: 20
    readonly property real headerPaddingV: 14
    readonly property real headerTitleSize: 20
    readonly property real rowPadding: 16
    readonly property real editAccountRowSpacing: 6
    readonly property real labelSpacing: 8
    readonly property real inlineSpacing: 10
    readonly property real nameSize: 24
    readonly property real amountSize: 25
    readonly property real amountHeight: 40
    readonly property real amountMinimumScale: 0.6
    readonly property real verticalRuleHeight: 64
    readonly property real optionIconWidth: 24
    readonly property real optionSpacing: 12
    readonly property real optionMinHeight: 46
    readonly property real iconSize: 15
    readonly property real checkSize: 12
    readonly property real institutionPadding: 15
    readonly property real institutionSpacing: 12
    readonly property real institutionTextSpacing: 2
    readonly property real pickerPadding: 12
    readonly property real fieldHeight: 40
    readonly property real visibilitySpacing: 10
    readonly property real visibilityIconBox: 32
    readonly property real visibilityIconSize: 14
    readonly property real visibilityCardPaddingH: 12
    readonly property real visibilityCardPaddingV: 10
    readonly property real visibilityTitleSpacing: 5
    readonly property real visibilityTextSpacing: 2
    readonly property real visibilitySymbolSize: 11
    readonly property real importPadding: 14
    readonly property real importSpacing: 12
    readonly property real importEditorHeight: 120
    readonly property real importEditorPadding: 8
    readonly property real importButtonHeight: 32
}
