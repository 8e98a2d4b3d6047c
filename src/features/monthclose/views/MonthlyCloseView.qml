pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// The month close of one account, drawn from its model: the month bar, the notice of a closed
// month that changed since, then the placeholder, the failed load, the bank check's agreement,
// the card that starts the month, or the month's reconciliation with its summary, close button
// and transactions. The rows of this month are the list's own delegates, so a month of
// thousands of rows makes only those on screen.
Rectangle {
    id: view

    required property MonthlyCloseModel model

    readonly property bool showsDetail: view.model.state === MonthCloseState.Open || view.model.state === MonthCloseState.Closed

    signal closeRequested()

    objectName: "monthclose-view"
    color: Theme.pageBackground

    PremiumDetailNavBar {
        id: bar

        width: view.width
        title: qsTr("Close the month")
        panelDepth: 1
        canClosePanel: true
        onClosePanel: view.closeRequested()
        onDismiss: view.closeRequested()
    }

    ListView {
        id: list

        objectName: "monthclose-list"
        y: bar.height
        width: view.width
        height: view.height - bar.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: Kit.spacingInline
        // Rows made ahead of the view are made in the background, and Qt warns when the month's
        // rows go while one is still being made; the month is short enough to make as it shows.
        cacheBuffer: 0
        // The one list, always set: the header stays in place while the month changes.
        model: view.model.thisMonth
        // Above and below the rows, in the list's own content: Qt 6.4 cannot make a bound
        // header or footer component.
        topMargin: top.height
        bottomMargin: below.height

        Column {
            id: top

            parent: list.contentItem
            y: -top.height
            x: Kit.spacingGroup
            width: list.width - 2 * Kit.spacingGroup
            topPadding: Kit.spacingGroup
            bottomPadding: Kit.spacingInline
            spacing: Kit.spacingBlock

            MonthCloseMonthBar {
                anchors.horizontalCenter: parent.horizontalCenter
                model: view.model
            }

            MonthCloseDriftCard {
                width: top.width
                model: view.model
            }

            Rectangle {
                id: placeholder

                objectName: "monthclose-placeholder"
                visible: view.model.state === MonthCloseState.Loading
                width: top.width
                height: MonthCloseMetrics.placeholderHeight
                radius: Kit.cardRadiusLarge
                color: Theme.brand.raisedSurface
                opacity: Theme.reduceMotion ? MonthCloseMetrics.placeholderReducedOpacity : 1

                PagePulse {
                    target: placeholder
                    low: MonthCloseMetrics.pulseLow
                    duration: MonthCloseMetrics.pulseSeconds
                }
            }

            MonthCloseFailedCard {
                visible: view.model.state === MonthCloseState.LoadFailed
                width: top.width
                onRetry: view.model.retry()
            }

            MonthCloseBankCard {
                visible: view.model.state === MonthCloseState.BankAgrees
                width: top.width
            }

            MonthCloseStartCard {
                visible: view.model.state === MonthCloseState.StatementNeeded || view.model.state === MonthCloseState.ReviewDifference
                width: top.width
                model: view.model
            }

            MonthCloseSummaryCard {
                visible: view.model.state === MonthCloseState.Open || view.model.state === MonthCloseState.Closed
                width: top.width
                model: view.model
            }

            MonthCloseSectionTitle {
                visible: view.showsDetail
                text: qsTr("This month")
            }
        }
        // A taller header keeps the top in view; a new month starts at the top.
        Connections {
            target: top
            function onHeightChanged() {
                if (list.contentY < 0)
                    list.contentY = -list.topMargin;
            }
        }
        Connections {
            target: view.model
            function onStateChanged() {
                list.contentY = -list.topMargin;
            }
        }

        delegate: MonthCloseTransactionRow {
            x: Kit.spacingGroup
            width: list.width - 2 * Kit.spacingGroup
            onToggled: id => view.model.toggleCleared(id)
        }
        // Not "bottom": a row made by its repeater would read its own anchor line by that name.
        Column {
            id: below

            parent: list.contentItem
            y: list.originY + list.contentHeight
            x: Kit.spacingGroup
            width: list.width - 2 * Kit.spacingGroup
            topPadding: Kit.spacingInline
            bottomPadding: MonthCloseMetrics.screenBottomInset
            spacing: Kit.spacingInline

            Text {
                visible: view.showsDetail && view.model.thisMonthEmpty
                text: qsTr("No transactions this month.")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Caption)
                color: Theme.brand.inkSecondary
            }

            MonthCloseSectionTitle {
                visible: view.showsDetail && view.model.hasEarlier
                topPadding: Kit.spacingInline
                text: qsTr("From earlier months")
            }

            Repeater {
                model: view.model.earlier

                MonthCloseTransactionRow {
                    width: below.width
                    onToggled: id => view.model.toggleCleared(id)
                }
            }
        }
    }

    PremiumConfirmSheet {
        objectName: "monthclose-alert"
        visible: view.model.statusMessage !== ""
        title: qsTr("Couldn't close the month")
        message: view.model.statusMessage
        showsCancel: false
        actions: [
            PremiumConfirmAction {
                title: qsTr("OK")
                onTriggered: view.model.dismissAlert()
            }
        ]
        onClosed: view.model.dismissAlert()
    }
}
