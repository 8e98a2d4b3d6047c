pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The recurring page: one scrolling column of the hero, the pointer to the Inbox's detections,
// the filter bar and the main area (tiles, list or calendar, or the empty note), then the paused,
// archived and ended series; or the loading and failure states. It draws what its model decides
// and hands the rows' actions back to it.
PageScroll {
    id: page

    required property RecurringPageModel model

    objectName: "recurring-hub"
    maxWidth: RecurringMetrics.maxContentWidth
    sideInset: RecurringMetrics.pageSideInset
    topInset: RecurringMetrics.pageTopInset
    bottomInset: RecurringMetrics.pageBottomInset

    Item {
        objectName: "recurring-loading"
        visible: page.model.state === RecurringPageModel.Loading
        width: page.columnWidth
        height: spinner.height + 2 * RecurringMetrics.stateVerticalPadding
        Accessible.role: Accessible.Indicator
        Accessible.name: qsTr("Loading recurring")

        KitSpinner {
            id: spinner

            anchors.centerIn: parent
            Accessible.ignored: true
        }
    }

    Column {
        objectName: "recurring-failure"
        visible: page.model.state === RecurringPageModel.Failed
        width: page.columnWidth
        topPadding: RecurringMetrics.stateVerticalPadding
        bottomPadding: RecurringMetrics.stateVerticalPadding
        spacing: RecurringMetrics.failureSpacing

        Text {
            objectName: "recurring-failure-message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.model.loadErrorMessage
            textFormat: Text.PlainText
            color: Theme.page.tertiaryText
            font: Theme.manrope(RecurringMetrics.stateTextSize, Font.Normal)
        }

        PageLinkButton {
            objectName: "recurring-retry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Try again")
            size: RecurringMetrics.retrySize
            weight: Font.ExtraBold
            onClicked: page.model.retry()
        }
    }

    Column {
        objectName: "recurring-content"
        visible: page.model.state === RecurringPageModel.Loaded
        width: page.columnWidth

        RecurringHero {
            width: page.columnWidth
            model: page.model.hero
        }

        Item {
            visible: page.model.showsDetections
            width: page.columnWidth
            height: RecurringMetrics.detectionsTopPadding
        }

        PageRow {
            objectName: "recurring-detections-pointer"
            visible: page.model.showsDetections
            width: page.columnWidth
            interactive: true
            title: page.model.detectionsTitle
            subtitle: qsTr("Confirm them there to start tracking.")
            chevron: true
            onActivated: page.model.openInbox()
            leading: PageRowIcon {
                lucide: "clipboard-check"
                tone: PageTone.Positive
            }
        }

        Item {
            width: page.columnWidth
            height: RecurringMetrics.filterBarTopPadding
        }

        RecurringFilterBar {
            width: page.columnWidth
            model: page.model
        }

        Item {
            visible: page.model.mainArea === RecurringPageModel.Calendar
            width: page.columnWidth
            height: RecurringMetrics.calendarTopPadding
        }

        // Only the main area shown is made: the calendar, the tiles and the list each hold
        // hundreds of objects.
        Item {
            objectName: "recurring-calendar-slot"
            visible: page.model.mainArea === RecurringPageModel.Calendar
            width: page.columnWidth
            height: childrenRect.height

            OptionalChild {
                active: page.model.mainArea === RecurringPageModel.Calendar

                RecurringCalendar {
                    width: page.columnWidth
                    model: page.model.calendar
                }
            }
        }

        Item {
            objectName: "recurring-treemap-slot"
            visible: page.model.mainArea === RecurringPageModel.Treemap
            width: page.columnWidth
            height: childrenRect.height

            OptionalChild {
                active: page.model.mainArea === RecurringPageModel.Treemap

                RecurringTreemapSection {
                    width: page.columnWidth
                    model: page.model.treemapSection
                    onScopePicked: (scope) => page.model.setScope(scope)
                    onTileSelected: (seriesId) => page.model.selectTile(seriesId)
                    onListRequested: page.model.viewChoice = RecurringPageModel.ListChoice
                    onLinkRequested: (seriesId) => page.model.openLinkPanel(seriesId)
                    onEditRequested: (seriesId) => page.model.openEditPanel(seriesId)
                    onStopRequested: (seriesId) => page.model.askToStop(seriesId)
                }
            }
        }

        Item {
            objectName: "recurring-list-slot"
            visible: page.model.mainArea === RecurringPageModel.List
            width: page.columnWidth
            height: childrenRect.height

            OptionalChild {
                active: page.model.mainArea === RecurringPageModel.List

                RecurringListSection {
                    width: page.columnWidth
                    height: implicitHeight
                    model: page.model.listSection
                    onLinkRequested: (seriesId) => page.model.openLinkPanel(seriesId)
                    onEditRequested: (seriesId) => page.model.openEditPanel(seriesId)
                    onStopRequested: (seriesId) => page.model.askToStop(seriesId)
                }
            }
        }

        Text {
            objectName: "recurring-empty"
            visible: page.model.mainArea === RecurringPageModel.Empty
            width: page.columnWidth
            leftPadding: RecurringMetrics.emptyHorizontalPadding
            rightPadding: RecurringMetrics.emptyHorizontalPadding
            topPadding: RecurringMetrics.stateVerticalPadding
            bottomPadding: RecurringMetrics.stateVerticalPadding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.model.emptyText
            textFormat: Text.PlainText
            color: Theme.page.tertiaryText
            font: Theme.manrope(RecurringMetrics.stateTextSize, Font.Normal)
        }

        Column {
            objectName: "recurring-ended"
            visible: page.model.showsEnded
            width: page.columnWidth

            RecurringEndedHeader {
                width: page.columnWidth
                title: page.model.endedTitle
                isExpanded: page.model.isEndedExpanded
                onToggled: page.model.toggleEnded()
            }

            Column {
                id: endedRows

                objectName: "recurring-ended-rows-slot"
                visible: page.model.isEndedExpanded
                width: page.columnWidth

                Repeater {
                    model: page.model.endedRows.rows

                    delegate: RecurringSeriesRow {
                        rows: page.model.endedRows
                        width: endedRows.width
                        onLinkRequested: (seriesId) => page.model.openLinkPanel(seriesId)
                        onEditRequested: (seriesId) => page.model.openEditPanel(seriesId)
                        onStopRequested: (seriesId) => page.model.askToStop(seriesId)
                    }
                }
            }
        }
    }
}
