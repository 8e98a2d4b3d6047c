pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Above a finished reply: "Done", which opens the reply's steps.
Column {
    id: done

    required property var steps
    required property string label
    property bool isOpen: false

    spacing: Kit.spacingLabel

    Row {
        id: toggle

        objectName: "intelligenceDoneSteps"
        spacing: Kit.spacingList
        topPadding: Kit.spacingLine
        bottomPadding: Kit.spacingLine
        Accessible.role: Accessible.Button
        Accessible.name: done.label
        Accessible.description: done.isOpen ? qsTr("Expanded") : qsTr("Collapsed")
        Accessible.onPressAction: done.isOpen = !done.isOpen

        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: AssistantMetrics.stepMarkSize
            tint: Theme.textSecondary
        }

        Text {
            text: qsTr("Done")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption, Font.Medium)
        }

        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: AssistantMetrics.stepMarkSize
            tint: Theme.textSecondary
            rotation: done.isOpen ? 90 : 0

            Behavior on rotation {
                NumberAnimation { duration: Theme.reduceMotion ? 0 : 200; easing.type: Easing.OutQuad }
            }
        }

        TapHandler {
            onTapped: done.isOpen = !done.isOpen
        }
    }

    Column {
        visible: done.isOpen
        spacing: Kit.spacingList

        Repeater {
            model: done.steps

            AssistantStepRow {
                required property string modelData

                label: modelData
            }
        }
    }
}
