pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The "Needs review" queue: six pulsing blank rows until the first page arrives, "You're all
// caught up" when nothing waits, else the bulk bar (while any item is ready), the rows with their
// dividers and group hints, and "Load more" while further pages exist.
Item {
    id: root

    required property InboxQueueSectionModel model

    implicitHeight: loading.visible ? loading.implicitHeight : empty.visible ? empty.implicitHeight : list.implicitHeight
    objectName: "inbox-queue-section"

    // The day column fits the longest day of the rows, in the rows' own font.
    TextMetrics {
        id: dateMetrics

        text: root.model.values.widestDateText
        font: Theme.textFontSized(Theme.Body, InboxQueueMetrics.dateSize, Font.Medium, true)
    }

    // The rows' pill narrows in a narrow column.
    Binding {
        target: root.model
        property: "rowWidth"
        value: root.width
    }

    Column {
        id: loading

        objectName: "inbox-queue-loading"
        width: root.width
        visible: root.model.values.phase === InboxQueuePhase.Loading
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Loading")

        PagePulse {
            target: loading
            low: InboxQueueMetrics.placeholderPulseLow
            duration: InboxQueueMetrics.placeholderPulseDuration
        }

        Repeater {
            model: InboxQueueMetrics.placeholderRows

            Column {
                id: blank

                required property int index

                width: loading.width

                Item {
                    width: blank.width
                    height: InboxQueueMetrics.placeholderRowHeight
                }

                PanelHairline {
                    isPageRule: true
                    width: blank.width
                    visible: blank.index < InboxQueueMetrics.placeholderRows - 1
                }
            }
        }
    }

    Column {
        id: empty

        objectName: "inbox-queue-empty"
        width: root.width
        visible: root.model.values.phase === InboxQueuePhase.Empty
        topPadding: InboxQueueMetrics.emptyPaddingV
        bottomPadding: InboxQueueMetrics.emptyPaddingV

        LucideIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "clipboard-check"
            size: InboxQueueMetrics.emptyIconSize
            color: root.model.emptyIconColor(InboxPalette.toneColor(PageTone.Positive), InboxPalette.textPrimary)
            Accessible.ignored: true
        }

        Item {
            width: 1
            height: InboxQueueMetrics.emptyIconGap
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, empty.width - 2 * InboxQueueMetrics.emptyPaddingH)
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("You’re all caught up")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: InboxPalette.textPrimary
            font: Theme.manrope(Kit.emptyTitleSize, Font.DemiBold)
        }

        Item {
            width: 1
            height: InboxQueueMetrics.emptyMessageGap
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(InboxQueueMetrics.emptyMessageMaxWidth, empty.width - 2 * InboxQueueMetrics.emptyPaddingH)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("No synced transactions are waiting on a category. New imports will show up here.")
            textFormat: Text.PlainText
            color: InboxPalette.textSecondary
            font: Theme.manrope(InboxQueueMetrics.emptyMessageSize, Font.Normal)
        }
    }

    Column {
        id: list

        objectName: "inbox-queue-list"
        width: root.width
        visible: root.model.values.phase === InboxQueuePhase.List
        spacing: InboxQueueMetrics.inboxQueueSectionSpacing

        Item {
            id: bulkBar

            objectName: "inbox-queue-bulk-bar"
            visible: root.model.values.showsBulkBar
            width: list.width
            height: Math.max(InboxQueueMetrics.bulkMinHeight, bulkRow.implicitHeight + 2 * InboxQueueMetrics.bulkPaddingV)

            Row {
                id: bulkRow

                anchors.verticalCenter: parent.verticalCenter
                spacing: InboxQueueMetrics.bulkSpacing

                PageCheckbox {
                    objectName: "inbox-queue-select-all"
                    anchors.verticalCenter: parent.verticalCenter
                    isOn: root.model.values.bulkChecked
                    isMixed: root.model.values.bulkMixed
                    isDisabled: root.model.values.isApprovingSelection
                    label: qsTr("Select all ready to approve")
                    onClicked: root.model.selectAllReady()
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "inbox-queue-bulk-emphasis"
                        visible: text !== ""
                        text: root.model.values.bulkEmphasis
                        textFormat: Text.PlainText
                        color: InboxPalette.textPrimary
                        font: Theme.manrope(InboxQueueMetrics.bulkTextSize, Font.DemiBold)
                    }

                    Text {
                        objectName: "inbox-queue-bulk-text"
                        text: root.model.values.bulkText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        color: InboxPalette.textSecondary
                        font: Theme.manrope(InboxQueueMetrics.bulkTextSize, Font.Normal)
                    }
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.values.showsBulkActions
                    spacing: InboxQueueMetrics.bulkButtonSpacing

                    PageButton {
                        objectName: "inbox-queue-clear-selection"
                        anchors.verticalCenter: parent.verticalCenter
                        title: qsTr("Clear selection")
                        buttonHeight: InboxQueueMetrics.bulkGhostHeight
                        onClicked: root.model.clearSelection()
                    }

                    PageButton {
                        isPrimary: true
                        objectName: "inbox-queue-approve"
                        anchors.verticalCenter: parent.verticalCenter
                        title: root.model.values.approveTitle
                        isDisabled: !root.model.values.canApprove
                        onClicked: root.model.approveSelected()
                    }
                }
            }
        }

        Column {
            id: rows

            width: list.width

            Repeater {
                id: rowRepeater

                model: rowStages.rows

                InboxQueueRow {
                    width: rows.width
                    section: root.model
                    dateWidth: Math.max(InboxQueueMetrics.dateWidth, Math.ceil(dateMetrics.advanceWidth))
                }
            }

            // Rows down to the view's bottom first, the rest a few each frame after (a row takes
            // some 5 ms to make; two keep a frame's work short).
            StagedRows {
                id: rowStages

                source: root.model.rows
                repeater: rowRepeater
                rowsPerFrame: 2
            }
        }

        Item {
            visible: root.model.values.showsLoadMore
            width: list.width
            height: loadMore.implicitHeight + InboxQueueMetrics.loadMoreGap

            PageButton {
                id: loadMore

                objectName: "inbox-queue-load-more"
                y: InboxQueueMetrics.loadMoreGap
                title: qsTr("Load more")
                isOutlined: true
                buttonHeight: InboxQueueMetrics.loadMoreHeight
                leftPadding: InboxQueueMetrics.loadMorePaddingH
                textSize: InboxQueueMetrics.loadMoreTextSize
                cornerRadius: InboxQueueMetrics.loadMoreRadius
                inkColor: InboxPalette.ink
                fillColor: loadMore.isHovered ? InboxPalette.surface : "transparent"
                borderColor: InboxPalette.divider
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: root.model.loadMore()
            }
        }
    }
}
