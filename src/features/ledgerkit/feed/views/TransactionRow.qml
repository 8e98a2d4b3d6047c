pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.LedgerKit.Feed

// One transaction of a feed, the ledger's or one in another screen or the account panel: in bulk mode the
// selection mark, then the title block (title, question marker, account, note, split breakdown,
// tags), the category pills and the amount. The feed's model decides its density and selection
// mark. It reports where it was clicked; the feed decides what a click means.
Item {
    id: root

    required property int density // TransactionRowLook.Density
    required property int selection // TransactionRowLook.Selection
    required property string title
    required property bool isPending
    required property string accountName // empty: no account
    required property bool accountInline
    required property string note // empty: no note line
    required property string splitBreakdown // empty: no split line
    required property var tags // [{name, color}]
    required property string extraTagText
    required property var pills // [{id, name, icon, text, fill, border, dot}]
    required property bool isSplit
    required property string amountText
    required property bool isInflow
    required property bool isSelectable
    required property bool isSelected
    required property bool hasOpenQuestion
    required property real categoryWidth
    required property real amountWidth
    required property real trailingGap
    property bool isTransfer: false
    // The row the arrow keys stand on, while the ledger has the keyboard.
    property bool isKeyboardCurrent: false
    // The compact row is one button: its spoken label and the pointer over it.
    property string accessibleName: ""
    property int rowCursor: Qt.ArrowCursor
    property string accessibleTitle: ""
    property string chipAccessibleName: ""
    property string splitAccessibleName: ""
    property string amountAccessibleName: ""
    property string transferChipHelp: ""
    // Whether a compact row's category pill is a button of its own (its owner's picker); the
    // ledger's pill is one unless the row is split or a transfer.
    property bool opensCategoryPicker: false
    // Where the row's category picker opens.
    readonly property Item categoryChip: chip
    readonly property bool isLedger: root.density === TransactionRowLook.Ledger
    readonly property var noPill: ({id: "", name: "", icon: "", text: "transparent", fill: "transparent", border: "transparent",
                                     dot: "transparent"})
    readonly property color secondaryColor: root.isLedger ? Theme.desktop.textMuted : Theme.feed.secondary
    readonly property font secondaryFont: root.isLedger ? Theme.manrope(TransactionRowMetrics.rowAccountSize, Font.Normal)
                                                        : Theme.textFont(Theme.Caption2, Font.Normal)

    signal titleClicked
    signal rowClicked
    signal chipClicked(real x, real y)

    implicitHeight: content.implicitHeight
                    + 2 * (root.isLedger ? TransactionRowMetrics.rowPaddingV : TransactionRowMetrics.compactPaddingV)
    implicitWidth: 600
    opacity: root.selection === TransactionRowLook.Circle && !root.isSelectable ? TransactionRowMetrics.dimmedRowOpacity : 1
    Accessible.role: root.isLedger ? Accessible.NoRole : Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.ignored: root.isLedger
    Accessible.selectable: root.selection === TransactionRowLook.Circle
    Accessible.selected: root.isSelected
    Accessible.onPressAction: root.rowClicked()

    Rectangle {
        objectName: "transactionRowBackground"
        anchors.fill: parent
        anchors.leftMargin: root.isLedger ? -TransactionRowMetrics.rowPaddingH : 0
        anchors.rightMargin: root.isLedger ? -TransactionRowMetrics.rowPaddingH : 0
        radius: TransactionRowMetrics.rowRadius
        color: !root.isLedger ? "transparent"
               : root.isSelected ? Theme.desktop.highlightFill : (rowHover.hovered ? Theme.desktop.accentSoft : "transparent")
        border.width: root.isLedger && root.isSelected ? Kit.hairlineWidth : 0
        border.color: Theme.shell.activeBorder

        HoverHandler {
            id: rowHover

            enabled: root.isLedger
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: root.rowCursor
            onClicked: root.rowClicked()
        }

        Rectangle {
            objectName: "transactionRowKeyboardRing"
            visible: root.isKeyboardCurrent
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: TransactionRowMetrics.keyboardRingWidth
            border.color: Theme.accent
        }
    }

    Row {
        id: content

        readonly property real titleGap: root.isLedger ? TransactionRowMetrics.rowContentSpacing : TransactionRowMetrics.compactRowSpacing

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.isLedger ? 0 : TransactionRowMetrics.compactPaddingH
        anchors.rightMargin: root.isLedger ? 0 : TransactionRowMetrics.compactPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.isLedger ? TransactionRowMetrics.ledgerRowSpacing : TransactionRowMetrics.compactRowSpacing

        Item {
            id: dotSlot

            visible: root.selection === TransactionRowLook.Dot
            width: TransactionRowMetrics.selectionRing
            height: TransactionRowMetrics.selectionRing
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.isSelectable ? 1 : TransactionRowMetrics.unselectableDotOpacity
            Accessible.ignored: true

            Rectangle {
                anchors.fill: parent
                visible: root.isSelected
                radius: width / 2
                color: "transparent"
                border.width: TransactionRowMetrics.selectionRingWidth
                border.color: Qt.alpha(Theme.accent, TransactionRowMetrics.selectionRingOpacity)
            }

            Rectangle {
                anchors.centerIn: parent
                width: TransactionRowMetrics.selectionDot
                height: width
                radius: width / 2
                color: root.isSelected ? Theme.accent : "transparent"
                border.width: Kit.hairlineWidth
                // The hairline is too faint to find an unselected circle by, in dark above all.
                border.color: root.isSelected ? Theme.accent : Theme.desktop.textMuted
            }
        }

        KitSymbol {
            id: circle

            objectName: "transaction-feed-circle"
            visible: root.selection === TransactionRowLook.Circle
            anchors.verticalCenter: parent.verticalCenter
            name: root.isSelected ? "circle-check" : "circle"
            size: TransactionRowMetrics.circleSize
            tint: root.isSelected ? Theme.feed.accent : Theme.feed.secondary
            stroke: root.isSelected ? 2 : 0
            opacity: root.isSelected ? 1 : (root.isSelectable ? TransactionRowMetrics.circleOpacity : TransactionRowMetrics.circleDimmedOpacity)
        }

        Item {
            id: titleBlock

            readonly property real markWidth: dotSlot.visible ? dotSlot.width + content.spacing
                                                              : (circle.visible ? circle.width + content.spacing : 0)

            objectName: "transactionRowTitleBlock"
            width: content.width - trailing.width - content.titleGap - titleBlock.markWidth
            height: titleColumn.implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: root.accessibleTitle
            Accessible.ignored: !root.isLedger

            MouseArea {
                anchors.fill: parent
                enabled: root.isLedger
                onClicked: root.titleClicked()
            }

            Column {
                id: titleColumn

                width: parent.width
                spacing: root.isLedger ? 0 : TransactionRowMetrics.compactLineSpacing

                Row {
                    width: parent.width

                    Text {
                        id: titleText

                        objectName: "transactionRowTitle"
                        width: Math.min(implicitWidth, parent.width - (questionIcon.visible ? questionIcon.width + TransactionRowMetrics.rowQuestionGap : 0))
                        // The ledger's inline account follows after a space.
                        text: root.isLedger ? root.title + " " : root.title
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: root.isLedger ? Theme.textPrimary : Theme.feed.ink
                        font: root.isLedger
                              ? (root.isPending ? Theme.textFontSized(Theme.Body, TransactionRowMetrics.rowTitleSize, Font.Medium, false, true)
                                                : Theme.manrope(TransactionRowMetrics.rowTitleSize, Font.Medium))
                              : Theme.textFont(Theme.Footnote, Font.DemiBold, false, root.isPending)
                    }

                    Item {
                        visible: root.hasOpenQuestion && !root.isLedger
                        width: TransactionRowMetrics.rowQuestionGap
                        height: 1
                    }

                    LucideIcon {
                        id: questionIcon

                        objectName: "transactionRowQuestion"
                        visible: root.hasOpenQuestion
                        anchors.baseline: titleText.baseline
                        anchors.baselineOffset: -height + 2
                        name: "message-circle-question-mark"
                        size: root.isLedger ? TransactionRowMetrics.rowQuestionIcon
                                            : Theme.scaledSymbolSize(TransactionRowMetrics.compactQuestionSize)
                        color: root.isLedger ? Theme.accent : Theme.feed.accent
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("Open question")
                        Accessible.ignored: root.isLedger
                    }

                    Item {
                        visible: root.hasOpenQuestion && root.isLedger
                        width: TransactionRowMetrics.rowQuestionGap
                        height: 1
                    }

                    Text {
                        // A Row leaves a zero-width child where it was (x 0), so a payee that takes
                        // the whole width would have the account drawn over its start.
                        objectName: "transactionRowInlineAccount"
                        visible: root.accountInline && width > 0
                        anchors.baseline: titleText.baseline
                        width: Math.max(0, Math.min(implicitWidth, parent.width - titleText.width
                                                    - (questionIcon.visible ? questionIcon.width + TransactionRowMetrics.rowQuestionGap : 0)))
                        text: root.accountName
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: root.secondaryColor
                        font: root.secondaryFont
                    }
                }

                Text {
                    objectName: "transactionRowAccount"
                    visible: !root.accountInline && root.accountName !== ""
                    width: parent.width
                    text: root.accountName
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: root.secondaryColor
                    font: root.secondaryFont
                }

                Text {
                    objectName: "transactionRowNote"
                    visible: root.note !== ""
                    width: parent.width
                    text: root.note
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: root.secondaryColor
                    opacity: TransactionRowMetrics.compactNoteOpacity
                    font: root.secondaryFont
                }

                Row {
                    objectName: "transaction-feed-split"
                    visible: root.splitBreakdown !== ""
                    width: parent.width
                    spacing: TransactionRowMetrics.compactSplitSpacing
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.splitAccessibleName

                    Text {
                        id: splitWord

                        text: qsTr("Split")
                        textFormat: Text.PlainText
                        color: Theme.accentText
                        font: Theme.textFont(Theme.Caption2, Font.DemiBold)
                        Accessible.ignored: true
                    }

                    Text {
                        width: Math.max(0, parent.width - splitWord.width - parent.spacing)
                        text: root.splitBreakdown
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: root.secondaryColor
                        font: root.secondaryFont
                        Accessible.ignored: true
                    }
                }

                Item {
                    visible: root.tags.length > 0
                    width: parent.width
                    height: tagsRow.implicitHeight + tagsRow.y

                    Row {
                        id: tagsRow

                        y: root.isLedger ? TransactionRowMetrics.rowTagsTopPadding : 0
                        spacing: TransactionRowMetrics.tagSpacing

                        Repeater {
                            model: root.tags

                            delegate: TransactionTagChip {
                                required property var modelData

                                tag: modelData
                            }
                        }

                        Rectangle {
                            visible: root.extraTagText !== ""
                            implicitWidth: extraText.implicitWidth + 2 * TransactionRowMetrics.tagPaddingH
                            implicitHeight: extraText.implicitHeight + 2 * TransactionRowMetrics.tagPaddingV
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
                                font: Theme.manrope(TransactionRowMetrics.tagSize, Font.Medium)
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

                    readonly property bool pickable: root.isLedger ? !root.isSplit && !root.isTransfer : root.opensCategoryPicker

                    visible: !root.isSplit && root.pills.length > 0
                    width: Math.min(implicitWidth, categoryColumn.width)
                    pill: root.pills.length > 0 ? root.pills[0] : root.noPill
                    opacity: root.isTransfer ? TransactionRowMetrics.transferChipOpacity
                                             : (root.selection !== TransactionRowLook.None ? TransactionRowMetrics.bulkChipOpacity : 1)
                    Accessible.role: pickable ? Accessible.Button : Accessible.StaticText
                    Accessible.name: pickable ? root.chipAccessibleName : ""
                    Accessible.onPressAction: {
                        if (chip.pickable)
                            root.chipClicked(chip.width / 2, chip.height / 2);
                    }
                    // The window's one shared tooltip: rows are many, a tooltip each would cost.
                    Controls.ToolTip.visible: root.isTransfer && root.transferChipHelp !== "" && chipHover.hovered
                    Controls.ToolTip.text: root.transferChipHelp

                    HoverHandler {
                        id: chipHover

                        enabled: root.isTransfer && root.transferChipHelp !== ""
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: chip.pickable
                        cursorShape: root.rowCursor
                        onClicked: (mouse) => root.chipClicked(mouse.x, mouse.y)
                    }
                }

                Flow {
                    id: badges

                    objectName: "transactionCategoryBadges"
                    visible: root.isSplit
                    width: categoryColumn.width
                    spacing: TransactionRowMetrics.badgeSpacing
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.isLedger ? root.splitAccessibleName : ""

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
                objectName: "transactionRowAmount"
                anchors.verticalCenter: parent.verticalCenter
                width: root.isLedger ? Math.max(implicitWidth, root.amountWidth) : root.amountWidth
                horizontalAlignment: Text.AlignRight
                text: root.amountText
                textFormat: Text.PlainText
                maximumLineCount: 1
                // A compact row's amount box is fixed; a long amount shrinks into it.
                fontSizeMode: root.isLedger ? Text.FixedSize : Text.HorizontalFit
                minimumPointSize: Math.max(1, font.pointSize * TransactionRowMetrics.compactAmountMinimumScale)
                minimumPixelSize: Math.max(1, font.pixelSize * TransactionRowMetrics.compactAmountMinimumScale)
                color: root.isInflow ? (root.isLedger ? Theme.desktop.positive : Theme.positive) : Theme.textPrimary
                font: root.isLedger
                      ? Theme.displayFontSized(Theme.Title2, TransactionRowMetrics.rowAmountSize / TransactionRowMetrics.displayDrawnScale,
                                               Font.DemiBold, true)
                      : Theme.textFont(Theme.Footnote, Font.DemiBold, true)
                Accessible.name: root.amountAccessibleName !== "" ? root.amountAccessibleName : root.amountText
            }
        }
    }
}
