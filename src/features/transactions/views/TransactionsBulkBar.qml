pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit

// The floating bar of bulk mode: how many rows are selected, a category to give them, mark
// them as transfers, select or unselect the visible rows, clear, leave bulk mode. It owns no
// data: the page hands it every text and flag.
Item {
    id: root

    required property string countText
    required property string selectedLabel
    required property string categoryName // empty: nothing chosen yet
    property string categoryIcon: ""
    property color categoryDot: "gray"
    required property string updateLabel
    required property string markLabel
    required property bool canUpdate
    required property bool canMark
    property string limitLine: ""
    required property string toggleLabel

    signal pickCategory(Item anchor)
    signal updateCategory
    signal markTransfers
    signal toggleVisible
    signal clearSelection
    signal exitBulk

    implicitWidth: Math.min(LedgerMetrics.barMaxWidth, card.implicitWidth)
    implicitHeight: card.implicitHeight
    objectName: "transactionsBulkBar"

    RoundedShadow {
        x: -margin
        y: -margin + LedgerMetrics.barShadowRadius
        width: card.width + 2 * margin
        height: card.height + 2 * margin
        color: Qt.alpha(Theme.shell.shadow, LedgerMetrics.barShadowOpacity * Theme.shell.shadow.a)
        blurRadius: LedgerMetrics.barShadowRadius
        cornerRadius: LedgerMetrics.barRadius
    }

    // The bar's fill is translucent; an opaque base under it keeps the rows that scroll beneath
    // from showing through its text.
    Rectangle {
        width: card.width
        height: card.height
        radius: LedgerMetrics.barRadius
        color: Theme.surface
    }

    Rectangle {
        id: card

        width: root.width
        implicitWidth: 640
        implicitHeight: column.implicitHeight + 2 * LedgerMetrics.barPadding
        height: implicitHeight
        radius: LedgerMetrics.barRadius
        color: Theme.desktop.barBackground
        border.width: Kit.hairlineWidth
        border.color: Theme.shell.activeBorder

        Column {
            id: column

            x: LedgerMetrics.barPadding
            y: LedgerMetrics.barPadding
            width: card.width - 2 * LedgerMetrics.barPadding

            Item {
                width: parent.width
                height: Math.max(badge.height, exit.height) + LedgerMetrics.barRowSpacing

                Row {
                    anchors.verticalCenter: exit.verticalCenter
                    spacing: LedgerMetrics.barRowSpacing

                    Rectangle {
                        id: badge

                        width: Math.max(LedgerMetrics.barBadgeMin, countLabel.implicitWidth + 2 * LedgerMetrics.barBadgePaddingH)
                        height: LedgerMetrics.barBadgeMin
                        radius: height / 2
                        color: Theme.desktop.highlightFill

                        Text {
                            id: countLabel

                            objectName: "bulkBarCount"
                            anchors.centerIn: parent
                            text: root.countText
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font: Theme.manrope(LedgerMetrics.barSmallSize, Font.DemiBold)
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.selectedLabel
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font: Theme.manrope(LedgerMetrics.barTextSize, Font.Medium)
                    }
                }

                PageButton {
                    id: exit

                    objectName: "bulkBarExit"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    title: qsTr("Exit Bulk")
                    buttonHeight: LedgerMetrics.barExitHeight
                    leftPadding: LedgerMetrics.barGhostPaddingH
                    textSize: LedgerMetrics.barTextSize
                    onClicked: root.exitBulk()
                }
            }

            Row {
                width: parent.width
                spacing: LedgerMetrics.barRowSpacing

                T.AbstractButton {
                    id: categoryButton

                    objectName: "bulkBarCategory"
                    hoverEnabled: true
                    width: Math.max(parent.width - update.width - mark.width - 2 * parent.spacing,
                                    Math.min(LedgerMetrics.barCategoryMinWidth, LedgerMetrics.barCategoryFloorWidth))
                    height: LedgerMetrics.barButtonHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: root.categoryName === "" ? qsTr("Select category") : root.categoryName
                    onClicked: root.pickCategory(categoryButton)

                    background: Rectangle {
                        radius: LedgerMetrics.barButtonRadius
                        color: Theme.cardFill
                        border.width: Kit.hairlineWidth
                        border.color: Theme.hairline
                    }

                    contentItem: Item {
                        Row {
                            x: LedgerMetrics.barCategoryPaddingH
                            width: parent.width - 2 * LedgerMetrics.barCategoryPaddingH
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: LedgerMetrics.chipSpacing

                            CategoryGlyph {
                                visible: root.categoryName !== ""
                                anchors.verticalCenter: parent.verticalCenter
                                icon: root.categoryIcon
                                dot: root.categoryDot
                                size: LedgerMetrics.chipGlyph
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, parent.width - LedgerMetrics.chipGlyph - parent.spacing)
                                text: root.categoryName === "" ? qsTr("Select category") : root.categoryName
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font: Theme.manrope(LedgerMetrics.barTextSize, Font.Medium)
                            }
                        }
                    }
                }

                T.AbstractButton {
                    id: update

                    objectName: "bulkBarUpdate"
                    enabled: root.canUpdate
                    opacity: enabled ? 1 : LedgerMetrics.barDisabledOpacity
                    leftPadding: LedgerMetrics.barButtonPaddingH
                    rightPadding: LedgerMetrics.barButtonPaddingH
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    height: LedgerMetrics.barButtonHeight
                    text: root.updateLabel
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: root.updateCategory()

                    background: Rectangle {
                        radius: LedgerMetrics.barButtonRadius
                        color: Theme.control.primary
                    }

                    contentItem: Text {
                        text: update.text
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.control.primaryForeground
                        font: Theme.manrope(LedgerMetrics.barTextSize, Font.DemiBold)
                    }
                }

                T.AbstractButton {
                    id: mark

                    objectName: "bulkBarMark"
                    enabled: root.canMark
                    opacity: enabled ? 1 : LedgerMetrics.barDisabledOpacity
                    leftPadding: LedgerMetrics.barButtonPaddingH
                    rightPadding: LedgerMetrics.barButtonPaddingH
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    height: LedgerMetrics.barButtonHeight
                    text: root.markLabel
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: root.markTransfers()

                    background: Rectangle {
                        radius: LedgerMetrics.barButtonRadius
                        color: Theme.cardFill
                        border.width: Kit.hairlineWidth
                        border.color: Theme.hairline
                    }

                    contentItem: Row {
                        spacing: LedgerMetrics.chipSpacing

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow-left-right"
                            size: LedgerMetrics.headerIcon
                            color: Theme.textPrimary
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: mark.text
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font: Theme.manrope(LedgerMetrics.barTextSize, Font.DemiBold)
                        }
                    }
                }
            }

            Text {
                objectName: "bulkBarLimit"
                visible: root.limitLine !== ""
                topPadding: LedgerMetrics.barLimitTop
                text: root.limitLine
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.manrope(LedgerMetrics.barSmallSize, Font.Normal)
            }

            Row {
                topPadding: LedgerMetrics.barRowSpacing
                spacing: LedgerMetrics.barRowSpacing

                PageButton {
                    objectName: "bulkBarToggleVisible"
                    title: root.toggleLabel
                    buttonHeight: LedgerMetrics.barGhostHeight
                    leftPadding: LedgerMetrics.barGhostPaddingH
                    textSize: LedgerMetrics.barTextSize
                    onClicked: root.toggleVisible()
                }

                PageButton {
                    objectName: "bulkBarClear"
                    title: qsTr("Clear")
                    buttonHeight: LedgerMetrics.barGhostHeight
                    leftPadding: LedgerMetrics.barGhostPaddingH
                    textSize: LedgerMetrics.barTextSize
                    onClicked: root.clearSelection()
                }
            }
        }
    }
}
