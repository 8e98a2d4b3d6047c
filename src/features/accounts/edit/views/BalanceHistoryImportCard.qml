pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The account form's card that pastes older balances or values: a disclosure with the
// instructions, the text to paste, the import button and the outcome of the last import.
AccountFormCard {
    id: root

    required property BalanceHistoryImporter importer

    objectName: "balance-history-import"

    Item {
        width: root.width
        implicitHeight: column.implicitHeight + 2 * EditAccountMetrics.importPadding

        Column {
            id: column

            x: EditAccountMetrics.importPadding
            y: EditAccountMetrics.importPadding
            width: parent.width - 2 * EditAccountMetrics.importPadding
            spacing: EditAccountMetrics.importSpacing

            Item {
                objectName: "balance-history-toggle"
                width: parent.width
                implicitHeight: label.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: root.importer.title
                Accessible.onPressAction: root.importer.expanded = !root.importer.expanded

                Row {
                    spacing: EditAccountMetrics.inlineSpacing

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-right"
                        size: EditAccountMetrics.checkSize
                        color: Theme.textSecondary
                        rotation: root.importer.expanded ? 90 : 0
                    }

                    Text {
                        id: label

                        text: root.importer.title
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                TapHandler {
                    onTapped: root.importer.expanded = !root.importer.expanded
                }
            }

            Text {
                objectName: "balance-history-instructions"
                visible: root.importer.expanded
                width: parent.width
                text: root.importer.instructions
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2)
            }

            PremiumFieldBox {
                visible: root.importer.expanded
                width: parent.width
                minHeight: EditAccountMetrics.importEditorHeight

                Flickable {
                    id: editorScroller

                    width: parent.width
                    height: EditAccountMetrics.importEditorHeight
                    contentWidth: width
                    contentHeight: editor.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    TextEdit {
                        id: editor

                        objectName: "balance-history-text"
                        width: editorScroller.width
                        // The whole box takes the click, not only the lines typed so far.
                        height: Math.max(implicitHeight, editorScroller.height)
                        topPadding: EditAccountMetrics.importEditorPadding
                        bottomPadding: EditAccountMetrics.importEditorPadding
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        selectByMouse: true
                        color: Theme.textPrimary
                        selectionColor: Theme.accent
                        font: Theme.textFont(Theme.Footnote)
                        text: root.importer.csv
                        Accessible.name: root.importer.editorLabel
                        onTextChanged: root.importer.csv = text
                    }
                }
            }

            WebButton {
                objectName: "balance-history-import-button"
                visible: root.importer.expanded
                title: root.importer.buttonTitle
                isBusy: root.importer.busy
                isDisabled: !root.importer.canImport
                onAction: root.importer.startImport()
            }

            Text {
                objectName: "balance-history-message"
                visible: root.importer.expanded && root.importer.message !== ""
                width: parent.width
                text: root.importer.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Caption2)
            }
        }
    }
}
