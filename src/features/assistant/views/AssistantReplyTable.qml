pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// A table of a reply, one line per row to fit the panel; a row with a path opens it.
Rectangle {
    id: card

    // The table's model may go before this view, while the panel closes under an answer: each
    // read holds off a missing one.
    required property AssistantTableModel table

    signal open(string path)

    objectName: "intelligenceTable"
    implicitHeight: column.implicitHeight + 2 * AssistantMetrics.cardInsetV
    radius: Kit.cardRadiusLarge
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth

    Column {
        id: column

        x: AssistantMetrics.cardInset
        y: AssistantMetrics.cardInsetV
        width: card.width - 2 * AssistantMetrics.cardInset
        spacing: Kit.spacingLabel

        Column {
            width: parent.width
            spacing: Kit.spacingLine

            Text {
                width: parent.width
                text: card.table?.title ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Footnote, Font.DemiBold)
            }

            Text {
                width: parent.width
                visible: (card.table?.subtitle.length ?? 0) > 0
                text: card.table?.subtitle ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2)
            }
        }

        Text {
            width: parent.width
            visible: !(card.table?.hasRows ?? true)
            topPadding: Kit.spacingList
            bottomPadding: Kit.spacingList
            text: card.table?.emptyText ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }

        Column {
            width: parent.width

            Repeater {
                model: card.table?.rows ?? 0

                Item {
                    id: line

                    required property string primary
                    required property string value
                    required property string detail
                    required property string path
                    required property bool opens
                    required property bool dividerAbove
                    required property string accessibleName

                    width: column.width
                    implicitHeight: texts.implicitHeight + 2 * AssistantMetrics.cardRowInsetV
                    height: implicitHeight
                    Accessible.role: line.opens ? Accessible.Button : Accessible.StaticText
                    Accessible.name: line.accessibleName
                    Accessible.onPressAction: if (line.opens) card.open(line.path)

                    Rectangle {
                        visible: line.dividerAbove
                        width: line.width
                        height: Kit.hairlineWidth
                        color: Theme.hairline
                    }

                    Column {
                        id: texts

                        y: AssistantMetrics.cardRowInsetV
                        width: line.width - (chevron.visible ? chevron.width + Kit.spacingInline : 0)
                        spacing: Kit.spacingLine

                        Item {
                            width: parent.width
                            height: Math.max(primaryText.height, valueText.height)

                            Text {
                                id: primaryText

                                width: parent.width - valueText.width - Kit.spacingGroup
                                text: line.primary
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Caption, Font.Medium)
                            }

                            Text {
                                id: valueText

                                anchors.right: parent.right
                                text: line.value
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Caption, Font.DemiBold, true)
                            }
                        }

                        Text {
                            width: parent.width
                            visible: line.detail.length > 0
                            text: line.detail
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Caption2)
                        }
                    }

                    KitSymbol {
                        id: chevron

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: line.opens
                        name: "chevron-right"
                        size: AssistantMetrics.stepMarkSize
                        tint: Theme.textSecondary
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: line.opens
                        cursorShape: line.opens ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: card.open(line.path)
                    }
                }
            }
        }

        Text {
            width: parent.width
            visible: (card.table?.footnote.length ?? 0) > 0
            text: card.table?.footnote ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption2)
        }
    }
}
