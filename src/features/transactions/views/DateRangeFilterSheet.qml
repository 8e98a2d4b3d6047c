pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions
import Fenlark.LedgerKit

// The date range sheet over its presenter's filter dates: quick ranges and the start and end
// days. Every tap writes to `range` at once; "Done" only closes the sheet.
Rectangle {
    id: sheet

    required property DateRangeSheetModel range

    signal dismiss()

    color: Theme.background

    PremiumDetailNavBar {
        id: bar

        width: parent.width
        title: qsTr("Date Range")
        panelDepth: 1
        canClosePanel: true
        onClosePanel: sheet.dismiss()
        leading: [
            TextAction {
                objectName: "dateRangeClear"
                text: qsTr("Clear")
                enabled: sheet.range.hasDateRange
                opacity: enabled ? 1 : Kit.disabledOpacity
                onClicked: sheet.range.clearDates()
            }
        ]
        trailing: [
            TextAction {
                objectName: "dateRangeDone"
                text: qsTr("Done")
                onClicked: sheet.dismiss()
            }
        ]
    }

    Flickable {
        id: scroller

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: sections.implicitHeight + LedgerSheetMetrics.sheetTopInset + LedgerSheetMetrics.sheetBottomInset
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections

            x: LedgerSheetMetrics.sheetInset
            y: LedgerSheetMetrics.sheetTopInset
            width: scroller.width - 2 * LedgerSheetMetrics.sheetInset
            spacing: LedgerSheetMetrics.ledgerSheetSectionSpacing

            Column {
                width: parent.width
                spacing: LedgerSheetMetrics.sectionLabelGap

                PremiumSectionLabel {
                    text: qsTr("Quick Ranges")
                }

                Rectangle {
                    width: parent.width
                    height: chips.implicitHeight + 2 * LedgerSheetMetrics.cardInset
                    radius: LedgerSheetMetrics.ledgerSheetCardRadius
                    color: Theme.surface
                    border.width: Kit.hairlineWidth
                    border.color: Theme.hairline

                    Flow {
                        id: chips

                        x: LedgerSheetMetrics.cardInset
                        y: LedgerSheetMetrics.cardInset
                        width: parent.width - 2 * LedgerSheetMetrics.cardInset
                        spacing: LedgerSheetMetrics.chipSpacing

                        Repeater {
                            model: sheet.range.presets

                            PageButton {
                                id: chip

                                required property var modelData

                                objectName: "datePreset-" + modelData.key
                                title: chip.modelData.label
                                isOutlined: true
                                titleFont: Theme.textFont(Theme.Caption, Font.DemiBold)
                                buttonHeight: chip.implicitContentHeight + 2 * LedgerSheetMetrics.chipInsetV
                                leftPadding: LedgerSheetMetrics.chipInsetH
                                cornerRadius: chip.height / 2
                                inkColor: Theme.textPrimary
                                fillColor: chip.isHovered ? Theme.hoverFill : Theme.surface
                                borderColor: Theme.hairline
                                onClicked: sheet.range.applyPreset(chip.modelData.key)
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: LedgerSheetMetrics.sectionLabelGap

                PremiumSectionLabel {
                    text: qsTr("Custom")
                }

                Rectangle {
                    width: parent.width
                    height: custom.implicitHeight
                    radius: LedgerSheetMetrics.ledgerSheetCardRadius
                    color: Theme.surface
                    border.width: Kit.hairlineWidth
                    border.color: Theme.hairline

                    Column {
                        id: custom

                        width: parent.width

                        DateRangeDateRow {
                            objectName: "dateRangeStartRow"
                            width: parent.width
                            title: qsTr("Start")
                            addText: qsTr("Add start date")
                            clearText: qsTr("Clear start date")
                            date: sheet.range.startDate
                            onAddRequested: sheet.range.addStartDate()
                            onPicked: day => sheet.range.startDate = day
                            onCleared: sheet.range.clearStartDate()
                        }

                        Rectangle {
                            width: parent.width
                            height: Kit.hairlineWidth
                            color: Theme.hairline
                            opacity: LedgerSheetMetrics.dividerOpacity
                        }

                        DateRangeDateRow {
                            objectName: "dateRangeEndRow"
                            width: parent.width
                            title: qsTr("End")
                            addText: qsTr("Add end date")
                            clearText: qsTr("Clear end date")
                            date: sheet.range.endDate
                            onAddRequested: sheet.range.addEndDate()
                            onPicked: day => sheet.range.endDate = day
                            onCleared: sheet.range.clearEndDate()
                        }
                    }
                }
            }
        }
    }
}
