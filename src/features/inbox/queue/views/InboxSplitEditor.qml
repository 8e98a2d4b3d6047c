pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Inbox

// The split editor under a queue row: its header with the information tip and the remaining
// figure, one line per category, and the add button with the line limit.
Column {
    id: root

    required property InboxSplitEditorModel model

    spacing: InboxQueueMetrics.editorSpacing
    objectName: "inbox-split-editor"

    Item {
        width: root.width
        height: Math.max(InboxQueueMetrics.headerMinHeight, header.implicitHeight)

        Row {
            id: header

            anchors.verticalCenter: parent.verticalCenter
            spacing: InboxQueueMetrics.infoGap

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                textFormat: Text.PlainText
                color: InboxPalette.textSecondary
                font: Theme.manrope(InboxQueueMetrics.headerTitleSize, Font.Medium)
            }

            Item {
                objectName: "inbox-split-info"
                anchors.verticalCenter: parent.verticalCenter
                width: InboxQueueMetrics.infoFrame
                height: InboxQueueMetrics.infoFrame
                Accessible.role: Accessible.StaticText
                Accessible.name: root.model.infoAccessibleName
                Accessible.description: root.model.infoText
                Controls.ToolTip.visible: infoHover.hovered
                Controls.ToolTip.text: root.model.infoText

                HoverHandler {
                    id: infoHover
                }

                LucideIcon {
                    anchors.centerIn: parent
                    name: "info"
                    size: InboxQueueMetrics.infoIconSize
                    color: InboxPalette.textSecondary
                    Accessible.ignored: true
                }
            }
        }

        Text {
            objectName: "inbox-split-remaining"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.showsRemaining
            text: root.model.remainingText
            textFormat: Text.PlainText
            color: root.model.isBalanced ? InboxPalette.positive : InboxPalette.textSecondary
            font: Theme.textFontSized(Theme.Body, InboxQueueMetrics.remainingSize, Font.Normal, true)
        }
    }

    Column {
        width: root.width
        spacing: InboxQueueMetrics.linesSpacing

        Repeater {
            model: root.model.lines

            InboxSplitLineRow {
                width: root.width
                editor: root.model
            }
        }
    }

    Item {
        width: root.width
        height: InboxQueueMetrics.addRowHeight

        PageButton {
            objectName: "inbox-split-add"
            anchors.verticalCenter: parent.verticalCenter
            title: root.model.addTitle
            iconName: "plus"
            buttonHeight: InboxQueueMetrics.addRowHeight
            isDisabled: !root.model.canAddLine
            onClicked: root.model.addLine()
        }

        Text {
            objectName: "inbox-split-limit"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.model.canAddLine
            text: root.model.limitNote
            textFormat: Text.PlainText
            color: InboxPalette.textSecondary
            font: Theme.manrope(InboxQueueMetrics.limitNoteSize, Font.Normal)
        }
    }
}
