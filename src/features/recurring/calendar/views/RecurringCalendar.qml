pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The recurring page's month calendar: the month with its previous and next buttons, the caption
// and legend, the Sunday-first grid of the month's UTC days with each day's expected occurrences,
// and the month's list under the money expected in and out — or the month's loading, failure or
// empty text. Everything shown comes from the model; clicks go back to it.
Column {
    id: root

    required property RecurringCalendarModel model

    spacing: RecurringCalendarMetrics.spacing
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Recurring calendar")

    Item {
        id: header

        width: root.width
        height: Math.max(previousButton.implicitHeight, monthTitle.implicitHeight)

        PageButton {
            id: previousButton

            objectName: "recurring-calendar-previous"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            title: "\u2039"
            Accessible.name: qsTr("Previous calendar month")
            buttonHeight: RecurringCalendarMetrics.navHeight
            leftPadding: RecurringCalendarMetrics.navPaddingH
            textSize: RecurringCalendarMetrics.navLabelSize
            cornerRadius: RecurringCalendarMetrics.navRadius
            inkColor: previousButton.isHovered ? Theme.shell.hoverText : Theme.page.ink
            fillColor: previousButton.isHovered ? Theme.shell.hoverFill : "transparent"
            onClicked: root.model.showPreviousMonth()
        }

        Text {
            id: monthTitle

            objectName: "recurring-calendar-title"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, Math.max(0, header.width - previousButton.width - nextButton.width
                - 2 * Kit.headerSpacing))
            text: root.model.monthTitle
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.page.ink
            font: Theme.manrope(Kit.titleSize, Font.DemiBold)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        PageButton {
            id: nextButton

            objectName: "recurring-calendar-next"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            title: "\u203A"
            Accessible.name: qsTr("Next calendar month")
            buttonHeight: RecurringCalendarMetrics.navHeight
            leftPadding: RecurringCalendarMetrics.navPaddingH
            textSize: RecurringCalendarMetrics.navLabelSize
            cornerRadius: RecurringCalendarMetrics.navRadius
            inkColor: nextButton.isHovered ? Theme.shell.hoverText : Theme.page.ink
            fillColor: nextButton.isHovered ? Theme.shell.hoverFill : "transparent"
            onClicked: root.model.showNextMonth()
        }
    }

    Item {
        id: captionRow

        width: root.width
        height: Math.max(caption.height, legend.y + legend.height)

        Text {
            id: caption

            width: Math.max(0, Math.min(implicitWidth, captionRow.width - legend.width - RecurringCalendarMetrics.captionSpacing))
            text: qsTr("Expected dates and amounts. Paused and archived items are excluded.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.page.bodyText
            font: Theme.manrope(RecurringCalendarMetrics.captionSize, Font.Normal)
        }

        Row {
            id: legend

            objectName: "recurring-calendar-legend"
            anchors.right: parent.right
            anchors.baseline: caption.baseline
            baselineOffset: incomeItem.baselineOffset
            spacing: RecurringCalendarMetrics.legendSpacing
            Accessible.ignored: true

            RecurringCalendarLegendItem {
                id: incomeItem

                label: qsTr("Income")
                dotColor: Theme.page.toneFillColor(PageTone.Positive)
            }

            RecurringCalendarLegendItem {
                objectName: "recurring-calendar-legend-not-seen"
                visible: root.model.showsNotSeenLegend
                label: qsTr("Not seen yet")
                dotColor: Theme.page.toneFillColor(PageTone.Warning)
            }
        }
    }

    Column {
        id: grid

        readonly property real columnWidth: Math.max(0, (width - 6 * RecurringCalendarMetrics.gridSpacing) / 7)

        objectName: "recurring-calendar-grid"
        width: root.width
        spacing: RecurringCalendarMetrics.gridSpacing

        Row {
            spacing: RecurringCalendarMetrics.gridSpacing
            Accessible.ignored: true

            Repeater {
                model: root.model.weekdayNames

                Text {
                    required property string modelData

                    width: grid.columnWidth
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textFormat: Text.PlainText
                    color: Theme.page.bodyText
                    font: Theme.tracked(Theme.manrope(RecurringCalendarMetrics.weekdaySize, Font.Bold),
                                        RecurringCalendarMetrics.weekdayTracking, true)
                }
            }
        }

        Repeater {
            objectName: "recurring-calendar-weeks"
            model: root.model.weeks

            Row {
                id: week

                required property string key
                required property var cells

                // The cells of a week are as tall as its tallest.
                readonly property real rowHeight: {
                    let tallest = RecurringCalendarMetrics.cellMinHeight;
                    for (let i = 0; i < cellRepeater.count; ++i) {
                        const item = cellRepeater.itemAt(i) as RecurringCalendarDayCell;
                        if (item)
                            tallest = Math.max(tallest, item.implicitHeight);
                    }
                    return tallest;
                }

                spacing: RecurringCalendarMetrics.gridSpacing

                Repeater {
                    id: cellRepeater

                    model: week.cells

                    RecurringCalendarDayCell {
                        required property var modelData

                        width: grid.columnWidth
                        height: week.rowHeight
                        cellData: modelData
                        onChipClicked: seriesId => root.model.select(seriesId)
                    }
                }
            }
        }
    }

    PageSection {
        objectName: "recurring-calendar-list"
        visible: root.model.state === RecurringCalendarModel.Listed
        width: root.width
        title: root.model.listTitle
        topPadding: RecurringCalendarMetrics.listTopPadding

        trailing: Row {
            id: summary

            objectName: "recurring-calendar-summary"

            Text {
                visible: text !== ""
                text: root.model.summaryInText
                textFormat: Text.PlainText
                color: root.model.summaryInIsPositive ? Theme.page.positive : Theme.page.ink
                font: Theme.displayFontSized(Theme.Title2, PageMetrics.sectionTrailingSize / PageMetrics.displayDrawnScale,
                                             Font.Bold, true)
            }

            Text {
                visible: text !== ""
                text: root.model.summarySeparator
                textFormat: Text.PlainText
                color: Theme.page.ink
                font: Theme.displayFontSized(Theme.Title2, PageMetrics.sectionTrailingSize / PageMetrics.displayDrawnScale,
                                             Font.Bold, true)
            }

            Text {
                visible: text !== ""
                text: root.model.summaryOutText
                textFormat: Text.PlainText
                color: Theme.page.ink
                font: Theme.displayFontSized(Theme.Title2, PageMetrics.sectionTrailingSize / PageMetrics.displayDrawnScale,
                                             Font.Bold, true)
            }
        }

        Repeater {
            model: root.model.rows

            RecurringCalendarListRow {
                objectName: "recurring-calendar-row-" + identity

                required property string identity

                width: root.width
                onActivated: root.model.select(seriesId)
            }
        }
    }

    Text {
        objectName: "recurring-calendar-empty"
        visible: root.model.state === RecurringCalendarModel.Empty
        width: root.width
        topPadding: RecurringCalendarMetrics.messagePaddingV
        bottomPadding: RecurringCalendarMetrics.messagePaddingV
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No expected occurrences this month.")
        textFormat: Text.PlainText
        color: Theme.page.bodyText
        font: Theme.manrope(RecurringCalendarMetrics.messageSize, Font.Normal)
    }

    Column {
        objectName: "recurring-calendar-error"
        visible: root.model.state === RecurringCalendarModel.Failed
        width: root.width
        topPadding: RecurringCalendarMetrics.messagePaddingV
        bottomPadding: RecurringCalendarMetrics.messagePaddingV
        spacing: RecurringCalendarMetrics.errorSpacing

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.errorText
            textFormat: Text.PlainText
            color: Theme.page.bodyText
            font: Theme.manrope(RecurringCalendarMetrics.messageSize, Font.Normal)
        }

        PageLinkButton {
            objectName: "recurring-calendar-retry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Try again")
            size: RecurringCalendarMetrics.retrySize
            weight: Font.ExtraBold
            onClicked: root.model.retry()
        }
    }

    Item {
        objectName: "recurring-calendar-loading"
        visible: root.model.state === RecurringCalendarModel.Loading
        width: root.width
        height: spinner.height + 2 * RecurringCalendarMetrics.messagePaddingV

        KitSpinner {
            id: spinner

            anchors.centerIn: parent
        }
    }
}
