pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui

// One transaction of the ledger: the selection dot in bulk mode, the title block (title,
// question marker, account, tags), the category column and the amount. It reports where it was
// clicked; the page decides what a click means.
Item {
    id: root

    required property string title
    required property bool isPending
    required property string accountName
    required property var tags // [{id, name, color}]
    required property string extraTagText
    required property var pills // [{id, name, icon, text, fill, border, dot}]
    required property bool isSplit
    required property bool isTransfer
    required property bool isLinked
    required property string amountText
    required property bool isInflow
    required property string chipAccessibleName
    required property string splitAccessibleName
    required property real categoryWidth
    required property real amountWidth
    required property real trailingGap
    required property bool accountInline
    property bool isBulkMode: false
    property bool isSelected: false
    property bool hasOpenQuestion: false
    // The row the arrow keys stand on, while the ledger has the keyboard.
    property bool isKeyboardCurrent: false
    property string accessibleTitle: ""
    property string transferChipHelp: ""
    // Where the row's category picker opens.
    readonly property Item categoryChip: chip
    readonly property var noPill: ({id: "", name: "", icon: "", text: "transparent", fill: "transparent", border: "transparent",
                                     dot: "transparent"})

    signal titleClicked
    signal rowClicked
    signal chipClicked(real x, real y)

    implicitHeight: content.implicitHeight + 2 * LedgerMetrics.rowPaddingV
    implicitWidth: 600

    Rectangle {
        objectName: "transactionRowBackground"
        anchors.fill: parent
        anchors.leftMargin: -LedgerMetrics.rowPaddingH
        anchors.rightMargin: -LedgerMetrics.rowPaddingH
        radius: LedgerMetrics.rowRadius
        color: root.isSelected ? Theme.desktop.highlightFill : (rowHover.hovered ? Theme.desktop.accentSoft : "transparent")
        border.width: root.isSelected ? Kit.hairlineWidth : 0
        border.color: Theme.shell.activeBorder

        HoverHandler {
            id: rowHover
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.rowClicked()
        }

        Rectangle {
            objectName: "transactionRowKeyboardRing"
            visible: root.isKeyboardCurrent
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: LedgerMetrics.keyboardRingWidth
            border.color: Theme.accent
        }
    }

    Row {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: LedgerMetrics.ledgerRowSpacing

        Item {
            id: dotSlot

            visible: root.isBulkMode
            width: LedgerMetrics.selectionRing
            height: LedgerMetrics.selectionRing
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.isLinked ? LedgerMetrics.linkedDotOpacity : 1
            Accessible.ignored: true

            Rectangle {
                anchors.fill: parent
                visible: root.isSelected
                radius: width / 2
                color: "transparent"
                border.width: LedgerMetrics.selectionRingWidth
                border.color: Qt.alpha(Theme.accent, LedgerMetrics.selectionRingOpacity)
            }

            Rectangle {
                anchors.centerIn: parent
                width: LedgerMetrics.selectionDot
                height: width
                radius: width / 2
                color: root.isSelected ? Theme.accent : "transparent"
                border.width: Kit.hairlineWidth
                // The hairline is too faint to find an unselected circle by, in dark above all.
                border.color: root.isSelected ? Theme.accent : Theme.desktop.textMuted
            }
        }

        Item {
            id: titleBlock

            objectName: "transactionRowTitleBlock"
            width: content.width - trailing.width - LedgerMetrics.rowContentSpacing
                   - (dotSlot.visible ? dotSlot.width + content.spacing : 0)
            height: titleColumn.implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: root.accessibleTitle

            MouseArea {
                anchors.fill: parent
                onClicked: root.titleClicked()
            }

            Column {
                id: titleColumn

                width: parent.width

                Row {
                    width: parent.width

                    Text {
                        id: titleText

                        objectName: "transactionRowTitle"
                        width: Math.min(implicitWidth, parent.width - (questionIcon.visible ? questionIcon.width + LedgerMetrics.rowQuestionGap : 0))
                        text: root.title + " "
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font: root.isPending ? Theme.textFontSized(Theme.Body, LedgerMetrics.rowTitleSize, Font.Medium, false, true)
                                                 : Theme.manrope(LedgerMetrics.rowTitleSize, Font.Medium)
                    }

                    LucideIcon {
                        id: questionIcon

                        visible: root.hasOpenQuestion
                        anchors.baseline: titleText.baseline
                        anchors.baselineOffset: -height + 2
                        name: "message-circle-question-mark"
                        size: LedgerMetrics.rowQuestionIcon
                        color: Theme.accent
                    }

                    Item {
                        visible: root.hasOpenQuestion
                        width: LedgerMetrics.rowQuestionGap
                        height: 1
                    }

                    Text {
                        // A Row leaves a zero-width child where it was (x 0), so a payee that takes
                        // the whole width would have the account drawn over its start.
                        objectName: "transactionRowInlineAccount"
                        visible: root.accountInline && width > 0
                        anchors.baseline: titleText.baseline
                        width: Math.max(0, Math.min(implicitWidth, parent.width - titleText.width
                                                    - (questionIcon.visible ? questionIcon.width + LedgerMetrics.rowQuestionGap : 0)))
                        text: root.accountName
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: Theme.desktop.textMuted
                        font: Theme.manrope(LedgerMetrics.rowAccountSize, Font.Normal)
                    }
                }

                Text {
                    visible: !root.accountInline
                    width: parent.width
                    text: root.accountName
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.desktop.textMuted
                    font: Theme.manrope(LedgerMetrics.rowAccountSize, Font.Normal)
                }

                Item {
                    visible: root.tags.length > 0
                    width: parent.width
                    height: tagsRow.implicitHeight + LedgerMetrics.rowTagsTopPadding

                    Row {
                        id: tagsRow

                        y: LedgerMetrics.rowTagsTopPadding
                        spacing: LedgerMetrics.tagSpacing

                        Repeater {
                            model: root.tags

                            delegate: TransactionTagChip {
                                required property var modelData

                                tag: modelData
                            }
                        }

                        Rectangle {
                            visible: root.extraTagText !== ""
                            implicitWidth: extraText.implicitWidth + 2 * LedgerMetrics.tagPaddingH
                            implicitHeight: extraText.implicitHeight + 2 * LedgerMetrics.tagPaddingV
                            width: implicitWidth
                            height: implicitHeight
                            radius: height / 2
                            color: "transparent"
                            border.width: Kit.hairlineWidth
                            border.color: Theme.hairline

                            Text {
                                id: extraText

                                anchors.centerIn: parent
                                text: root.extraTagText
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.manrope(LedgerMetrics.tagSize, Font.Medium)
                            }
                        }
                    }
                }
            }
        }

        Row {
            id: trailing

            anchors.verticalCenter: parent.verticalCenter
            spacing: root.trailingGap

            Item {
                id: categoryColumn

                width: root.categoryWidth
                height: Math.max(chip.visible ? chip.height : 0, badges.visible ? badges.implicitHeight : 0)
                anchors.verticalCenter: parent.verticalCenter

                CategoryChip {
                    id: chip

                    objectName: "transactionCategoryChip"

                    readonly property bool pickable: !root.isSplit && !root.isTransfer

                    visible: !root.isSplit && root.pills.length > 0
                    width: Math.min(implicitWidth, categoryColumn.width)
                    pill: root.pills.length > 0 ? root.pills[0] : root.noPill
                    opacity: root.isTransfer ? LedgerMetrics.transferChipOpacity
                                                 : (root.isBulkMode ? LedgerMetrics.bulkChipOpacity : 1)
                    Accessible.role: pickable ? Accessible.Button : Accessible.StaticText
                    Accessible.name: pickable ? root.chipAccessibleName : ""
                    // The window's one shared tooltip: rows are many, a tooltip each would cost.
                    Controls.ToolTip.visible: root.isTransfer && chipHover.hovered
                    Controls.ToolTip.text: root.transferChipHelp

                    HoverHandler {
                        id: chipHover
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: chip.pickable
                        onClicked: (mouse) => root.chipClicked(mouse.x, mouse.y)
                    }
                }

                Flow {
                    id: badges

                    visible: root.isSplit
                    width: categoryColumn.width
                    spacing: LedgerMetrics.badgeSpacing
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.splitAccessibleName

                    Repeater {
                        model: root.isSplit ? root.pills : []

                        delegate: CategoryChip {
                            required property var modelData

                            pill: modelData
                            isBadge: true
                        }
                    }
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(implicitWidth, root.amountWidth)
                horizontalAlignment: Text.AlignRight
                text: root.amountText
                textFormat: Text.PlainText
                color: root.isInflow ? Theme.desktop.positive : Theme.textPrimary
                font: Theme.displayFontSized(Theme.Title2, LedgerMetrics.rowAmountSize / LedgerMetrics.displayDrawnScale,
                                             Font.DemiBold, true)
            }
        }
    }
}
