pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A one-line entry of the sign-in sheet, with its label shown inside while empty.
T.TextField {
    id: field

    property string label: ""

    implicitWidth: WelcomeMetrics.sheetWidth
    implicitHeight: WelcomeMetrics.fieldHeight
    leftPadding: WelcomeMetrics.fieldPaddingH
    rightPadding: WelcomeMetrics.fieldPaddingH
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.textPrimary
    selectionColor: Qt.alpha(Theme.accent, WelcomeMetrics.cardStrokeOpacity * 2)
    selectedTextColor: Theme.textPrimary
    font: Theme.textFont(Theme.Body)
    selectByMouse: true
    Accessible.name: label

    background: Rectangle {
        radius: WelcomeMetrics.fieldRadius
        color: Theme.surface
        border.width: Kit.hairlineWidth
        border.color: field.activeFocus ? Theme.accent : Theme.hairline

        Text {
            x: field.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.length === 0 && field.preeditText.length === 0
            text: field.label
            textFormat: Text.PlainText
            color: Qt.alpha(Theme.textSecondary, WelcomeMetrics.scrollBarOpacity * 2)
            font: field.font
        }
    }
}
