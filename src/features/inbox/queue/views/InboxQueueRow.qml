pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// One pending transaction of the review queue, under its divider and the hint to pick its group:
// its checkbox (or the space of one), day, title with its badges and account line; then the
// inflow type switch, the category pill, the amount, the split, transfer and confirm buttons; and
// below, while open, the split editor. Every value comes from the section's row; every action
// goes to the section.
Item {
    id: root

    required property InboxQueueSectionModel section
    required property string itemId
    required property bool showsDivider
    required property bool showsGroupHint
    required property string groupHintText
    required property string groupActionText
    required property int selection
    required property bool isSelected
    required property string checkboxLabel
    required property string dateText
    required property string title
    required property bool isPending
    required property var flagBadges
    required property string subtitle
    required property bool showsTypeSwitch
    required property bool isIncomeActive
    required property bool isRefundActive
    required property bool isSplit
    required property real pillWidth
    required property string pillText
    required property bool pillHasCategory
    required property string pillIcon
    required property string pillColor
    required property string pillAccessibleName
    required property bool splitOpen
    required property string amountText
    required property bool amountIsPositive
    required property bool isBusy
    required property string confirmLabel
    required property bool confirmDisabled
    required property InboxSplitEditorModel splitEditor
    // The day column, the same in every row of the section.
    property real dateWidth: InboxQueueMetrics.dateWidth

    readonly property bool isApproving: root.section.values.isApprovingSelection

    implicitHeight: head.height + body.height
    objectName: "review-transaction-row"

    Column {
        id: head

        width: root.width

        PanelHairline {
            isPageRule: true
            width: root.width
            visible: root.showsDivider
        }

        // The hint, the checkbox and the inflow switch are made only where a row shows them: a
        // queue has many rows and few show each.
        OptionalChild {
            active: root.showsGroupHint

            Row {
                objectName: "inbox-queue-group-hint"
                topPadding: InboxQueueMetrics.hintPaddingV
                bottomPadding: InboxQueueMetrics.hintPaddingV
                spacing: InboxQueueMetrics.hintSpacing

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.groupHintText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: InboxPalette.textSecondary
                    font: Theme.manrope(InboxQueueMetrics.hintTextSize, Font.Normal)
                }

                PageLinkButton {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.groupActionText
                    style: PageLinkButton.Style.Info
                    size: InboxQueueMetrics.hintTextSize
                    visible: root.section.canEdit
                    isDisabled: root.isApproving
                    onClicked: root.section.selectGroup(root.itemId)
                }
            }
        }
    }

    Item {
        id: body

        y: head.height
        width: root.width
        height: column.implicitHeight

        HoverHandler {
            id: hover
        }

        Rectangle {
            objectName: "inbox-queue-row-hover"
            x: -InboxQueueMetrics.hoverBleed
            width: root.width + 2 * InboxQueueMetrics.hoverBleed
            height: body.height
            radius: InboxQueueMetrics.hoverRadius
            color: InboxPalette.accentWash
            visible: hover.hovered
        }

        Column {
            id: column

            width: root.width

            Item {
                id: mainLine

                width: column.width
                height: Math.max(leading.implicitHeight, trailing.implicitHeight) + 2 * InboxQueueMetrics.rowPaddingV

                Row {
                    id: leading

                    anchors.verticalCenter: parent.verticalCenter
                    width: mainLine.width - trailing.width - Kit.rowSpacing
                    spacing: Kit.rowSpacing

                    OptionalChild {
                        active: root.selection === InboxQueueSectionModel.Checkbox && root.section.canEdit

                        PageCheckbox {
                            objectName: "inbox-queue-row-checkbox"
                            anchors.verticalCenter: leading.verticalCenter
                            isOn: root.isSelected
                            isDisabled: root.isApproving
                            label: root.checkboxLabel
                            onClicked: root.section.toggleSelection(root.itemId)
                        }
                    }

                    Item {
                        visible: root.selection === InboxQueueSectionModel.Spacer && root.section.canEdit
                        width: InboxQueueMetrics.spacerSize
                        height: InboxQueueMetrics.spacerSize
                    }

                    Text {
                        objectName: "inbox-queue-row-date"
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.dateWidth
                        text: root.dateText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: InboxPalette.textSecondary
                        font: Theme.textFontSized(Theme.Body, InboxQueueMetrics.dateSize, Font.Medium, true)
                    }

                    Column {
                        id: titles

                        readonly property real used: (root.selection === InboxQueueSectionModel.None ? 0
                                                       : InboxQueueMetrics.spacerSize + leading.spacing)
                                                      + root.dateWidth + leading.spacing

                        objectName: "inbox-queue-row-titles"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, leading.width - titles.used)
                        spacing: InboxQueueMetrics.titleGap

                        FlowLayout {
                            width: titles.width
                            spacing: InboxQueueMetrics.flowSpacing
                            lineSpacing: InboxQueueMetrics.flowLineSpacing

                            // The layout gives each piece its implicit size: the title's is capped
                            // at the column, so that a long one ends in an ellipsis.
                            Item {
                                implicitWidth: Math.min(titleText.implicitWidth, titles.width)
                                implicitHeight: titleText.implicitHeight

                                Text {
                                    id: titleText

                                    objectName: "inbox-queue-row-title"
                                    width: parent.width
                                    text: root.title
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    color: InboxPalette.ink
                                    font: Theme.manrope(Kit.titleSize, Font.DemiBold)
                                }
                            }

                            PageBadge {
                                visible: root.isPending
                                text: qsTr("Pending")
                                uppercase: true
                                foreground: InboxPalette.textSecondary
                                background: InboxPalette.chip
                            }

                            Repeater {
                                model: root.flagBadges

                                PageBadge {
                                    required property string modelData

                                    text: modelData
                                    foreground: InboxPalette.flagWarning
                                    background: Qt.alpha(InboxPalette.flagWarning, InboxQueueMetrics.flagWashOpacity)
                                }
                            }
                        }

                        Text {
                            objectName: "inbox-queue-row-subtitle"
                            width: titles.width
                            text: root.subtitle
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: InboxPalette.textSecondary
                            font: Theme.manrope(InboxQueueMetrics.subtitleSize, Font.Normal)
                        }
                    }
                }

                Row {
                    id: trailing

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: InboxQueueMetrics.trailingSpacing

                    OptionalChild {
                        active: root.showsTypeSwitch && root.section.canEdit

                        Rectangle {
                            objectName: "inbox-queue-type-switch"
                            anchors.verticalCenter: trailing.verticalCenter
                            width: segments.implicitWidth + 2 * InboxQueueMetrics.switchInset
                            height: segments.implicitHeight + 2 * InboxQueueMetrics.switchInset
                            radius: InboxQueueMetrics.switchRadius
                            color: InboxPalette.surface
                            border.width: Kit.hairlineWidth
                            border.color: InboxPalette.track
                            Accessible.role: Accessible.Grouping
                            Accessible.name: qsTr("Inflow type")

                            Row {
                                id: segments

                                x: InboxQueueMetrics.switchInset
                                y: InboxQueueMetrics.switchInset

                                InboxTypeSegment {
                                    objectName: "inbox-queue-type-income"
                                    title: qsTr("Income")
                                    isActive: root.isIncomeActive
                                    onClicked: root.section.setType(root.itemId, "Income")
                                }

                                InboxTypeSegment {
                                    objectName: "inbox-queue-type-refund"
                                    title: qsTr("Refund")
                                    isActive: root.isRefundActive
                                    onClicked: root.section.setType(root.itemId, "Refund/Return")
                                }
                            }
                        }
                    }

                    InboxQueueCategoryPill {
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: root.section.canEdit
                        section: root.section
                        itemId: root.itemId
                        isSplit: root.isSplit
                        splitOpen: root.splitOpen
                        pillText: root.pillText
                        hasCategory: root.pillHasCategory
                        categoryIcon: root.pillIcon
                        categoryColor: root.pillColor
                        accessibleName: root.pillAccessibleName
                        pillWidth: root.pillWidth
                    }

                    Text {
                        objectName: "inbox-queue-row-amount"
                        anchors.verticalCenter: parent.verticalCenter
                        width: InboxQueueMetrics.amountWidth
                        horizontalAlignment: Text.AlignRight
                        text: root.amountText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        color: root.amountIsPositive ? InboxPalette.positive : InboxPalette.ink
                        font: Theme.textFontSized(Theme.Body, InboxQueueMetrics.amountSize, Font.DemiBold, true)
                    }

                    PageIconButton {
                        objectName: "inbox-queue-split-button"
                        visible: root.section.canEdit
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "split"
                        label: qsTr("Split across categories")
                        isActive: root.splitOpen
                        onClicked: root.section.toggleSplit(root.itemId)
                    }

                    PageIconButton {
                        objectName: "inbox-queue-transfer-button"
                        visible: root.section.canEdit
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "arrow-left-right"
                        label: qsTr("Mark as transfer")
                        tooltip: qsTr("It's a transfer\nExcludes it from spending & income.")
                        isDisabled: root.isBusy
                        onClicked: root.section.markTransfer(root.itemId)
                    }

                    PageIconButton {
                        iconName: "check"
                        isPrimary: true
                        objectName: "inbox-queue-confirm-button"
                        visible: root.section.canEdit
                        anchors.verticalCenter: parent.verticalCenter
                        label: root.confirmLabel
                        isDisabled: root.confirmDisabled
                        isBusy: root.isBusy
                        onClicked: root.section.confirm(root.itemId)
                    }
                }
            }

            // The editor area, while the split is open.
            OptionalChild {
                active: root.splitOpen && root.splitEditor !== null

                Item {
                    width: column.width
                    implicitHeight: editor.implicitHeight + InboxQueueMetrics.editorInsetTop + InboxQueueMetrics.editorInsetBottom
                    height: implicitHeight

                    Rectangle {
                        width: parent.width
                        height: Kit.hairlineWidth
                        color: InboxPalette.divider
                    }

                    InboxSplitEditor {
                        id: editor

                        x: InboxQueueMetrics.editorInsetLeading
                        y: InboxQueueMetrics.editorInsetTop
                        width: parent.width - InboxQueueMetrics.editorInsetLeading
                        model: root.splitEditor
                    }
                }
            }
        }
    }
}
